#pragma once
// GHuntCodes: the typed codes of the hunting view, "QZOCTAL", "QZTIMPANIS",
// "QZCOBBLER", "QZMAPLES" and "QZJACKDAWS". They share their first two
// letters; the third picks the code being typed. A letter that does not
// continue the code sets the count back to 0 and is not tried again as the
// start of a new one.

#include <array>
#include <cstdint>
#include <string_view>

class GHuntCodes {
public:
    enum Code { Exposure = 0, Launcher = 1, Weather = 2, Sway = 3, Colours = 4 };
    static constexpr std::array<std::string_view, 5> kCodes = {"QZOCTAL", "QZTIMPANIS", "QZCOBBLER",
                                                               "QZMAPLES", "QZJACKDAWS"};

    // Takes one typed character; the code completed by it, or -1. The launcher
    // code completes only while launcherAllowed; otherwise its count stays at
    // its length and the next character only sets it back to 0.
    int Feed(int character, bool launcherAllowed);

    std::uint32_t Matched() const { return matched; }
    std::uint32_t Candidate() const { return candidate; }

private:
    std::uint32_t matched = 0;
    std::uint32_t candidate = 0;
};
