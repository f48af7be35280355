/*
 * Recognises typed words one key at a time and turns a completed one into hunt settings. Feed
 * keeps its progress in the matcher, while FeedCreditsCode works on a counter owned by the caller.
 * ApplyKeyCode takes the index that Feed returns, so the word table and the key_code constants
 * must stay in the same order.
 */
#include "game/typed_codes.h"

#include "engine/hunt/hunt_settings.h"

#include <array>

namespace {
constexpr std::array<std::string_view, key_code::Count> kWords = {
    "QZWREN", "QZCLAMP", "QZMIDNIGHT", "QZFOXGLOVERS", "QZLUCK", "QZPLANKTON"};
} // namespace

std::string_view KeyCodeWord(int code) {
    return kWords.at(static_cast<std::size_t>(code));
}

int UpperCaseKey(int key) {
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

int GKeyCodeMatcher::Feed(int key) {
    const int c = UpperCaseKey(key);
    // After QZ, an M selects code 2. If no word has the letter, selected stays as it was and the
    // comparison below fails.
    if (counter == 2) {
        // The third letter chooses the code; the last one wins a tie.
        for (int code = 0; code < key_code::Count; ++code) {
            if (kWords[static_cast<std::size_t>(code)][2] == c) {
                selected = code;
            }
        }
    }
    const std::string_view word = kWords[static_cast<std::size_t>(selected)];
    // A mismatch drops the key itself too: QZQZWREN completes nothing, since the second Q only
    // resets the counter.
    if (c != static_cast<unsigned char>(word[static_cast<std::size_t>(counter)])) {
        Reset();
        return -1;
    }
    if (++counter < static_cast<int>(word.size())) {
        return -1;
    }
    // selected may keep its old value, because all words share the first two letters and the third
    // chooses again.
    counter = 0;
    return selected;
}

GKeyCodeMatcher& KeyCodeMatcher() {
    static GKeyCodeMatcher matcher;
    return matcher;
}

void ApplyKeyCode(int code, GHuntSettings& settings) {
    settings.cheated = 1;
    switch (code) {
    case key_code::BearOnly:
    case key_code::RamOnly:
    case key_code::ElkOnly:
    case key_code::MooseOnly:
        // Species 0 bear, 1 ram, 2 elk, 3 moose, as the codes are numbered.
        settings.speciesOverride = code;
        break;
    case key_code::DoubleAnimals:
        settings.doubleAnimals = 1;
        break;
    case key_code::LargestAnimals:
        settings.largestAnimals = 1;
        break;
    default:
        break;
    }
}

bool FeedCreditsCode(std::int32_t& counter, int character) {
    // The range test comes first, as it guards the index into the word.
    if (counter < 0 || counter >= static_cast<std::int32_t>(kCreditsCodeWord.size()) ||
        UpperCaseKey(character) !=
            static_cast<unsigned char>(kCreditsCodeWord[static_cast<std::size_t>(counter)])) {
        counter = 0;
        return false;
    }
    if (++counter < static_cast<std::int32_t>(kCreditsCodeWord.size())) {
        return false;
    }
    counter = 0;
    return true;
}
