#pragma once
// Writes the whole sound directory.

#include <filesystem>
#include <functional>

namespace assetgen::sound {

// Writes one share of the spoken remarks: of the remarks in catalogue order,
// those whose place modulo `shares` is `share` (all of them by default).
// Each remark comes out the same whichever share writes it, byte for byte.
void writeRemarks(const std::filesystem::path& directory, int share = 0, int shares = 1);

// How the remarks are spread: `write(share)` is called for each of `shares`
// shares at once, on threads of their own, and must write that share
// (writeRemarks in a process of its own: the speech synthesiser keeps one
// voice per process, so shares cannot share a process). Without `write` the
// remarks are written here, in one share.
struct RemarkShares {
    int shares = 1;
    std::function<void(int share)> write;
};

// Creates `directory` if needed and writes every sound of the catalogue into
// it. Speech and synthesis run side by side. Throws on the first failure.
void generateSounds(const std::filesystem::path& directory, const RemarkShares& remarks = {});

} // namespace assetgen::sound
