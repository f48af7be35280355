/*
 * Renders the catalogue into wave files, with effects on the calling thread and remarks on a
 * second one, which may spread them further over one thread per share. Failures are carried back
 * across the threads as exception pointers and rethrown only after all threads have been joined.
 * An exception that escaped a thread, or a thread destroyed before its join, would end the
 * program.
 */
#include "tools/assetgen/sound/src/generate.h"

#include "tools/assetgen/sound/src/catalogue.h"
#include "tools/assetgen/sound/src/finish.h"
#include "tools/assetgen/sound/src/output/wave_file.h"
#include "tools/assetgen/sound/src/speech/narrator.h"

#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace assetgen::sound {

namespace {

void writeEffects(const std::filesystem::path& directory) {
    for (const SoundEntry& entry : soundCatalogue())
        if (entry.use != Use::Remark)
            writeWave(directory / entry.file, renderEffect(entry));
}

// Runs the shares of the remarks side by side, one thread waiting on each.
void writeRemarkShares(const std::filesystem::path& directory, const RemarkShares& remarks) {
    if (!remarks.write || remarks.shares <= 1) {
        writeRemarks(directory);
        return;
    }
    // One slot per share, sized before any thread starts, so that each thread writes only its own
    // element and no lock is needed. The lowest failed share is the one reported.
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(remarks.shares));
    std::vector<std::thread> threads;
    for (int share = 0; share < remarks.shares; ++share)
        threads.emplace_back([&, share] {
            try {
                remarks.write(share);
            } catch (...) {
                failures[static_cast<std::size_t>(share)] = std::current_exception();
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace

void writeRemarks(const std::filesystem::path& directory, int share, int shares) {
    std::filesystem::create_directories(directory);
    Narrator narrator;
    int index = 0;
    for (const SoundEntry& entry : soundCatalogue()) {
        if (entry.use != Use::Remark)
            continue;
        // The count advances for remarks only. With 3 shares, share 0 takes remarks 0, 3, 6 and
        // share 1 takes 1, 4, 7, so together the shares cover each remark exactly once.
        if (index++ % shares != share)
            continue;
        // The synthesiser draws the noise of its voice from the C library's
        // generator: seeded for each remark, a remark comes out the same
        // whichever process writes it, and whatever it wrote before.
        std::srand(static_cast<unsigned>(seedFor(entry.file)));
        Signal s = narrator.say(std::string(entry.words), entry.delivery);
        finish(s, Use::Remark);
        writeWave(directory / entry.file, s);
    }
}

void generateSounds(const std::filesystem::path& directory, const RemarkShares& remarks) {
    std::filesystem::create_directories(directory);
    std::exception_ptr speechFailure;
    std::thread speech([&] {
        try {
            writeRemarkShares(directory, remarks);
        } catch (...) {
            speechFailure = std::current_exception();
        }
    });
    std::exception_ptr effectsFailure;
    try {
        writeEffects(directory);
    } catch (...) {
        // Held back until the speech thread is joined; if both sides fail, this failure is the one
        // thrown.
        effectsFailure = std::current_exception();
    }
    speech.join();
    if (effectsFailure)
        std::rethrow_exception(effectsFailure);
    if (speechFailure)
        std::rethrow_exception(speechFailure);
}

} // namespace assetgen::sound
