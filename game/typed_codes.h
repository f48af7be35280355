#pragma once
// The typed codes: words the player types on the lodge or the credits screen
// to change a hunt. Every code starts with the same two letters and the third
// tells them apart. Matching is strict: a letter that breaks an attempt is
// dropped, never taken as the first letter of a new one.

#include <cstdint>
#include <string_view>

class GHuntSettings;

// The key-press codes, in the order the matcher numbers them.
namespace key_code {
inline constexpr int BearOnly = 0;
inline constexpr int RamOnly = 1;
inline constexpr int ElkOnly = 2;
inline constexpr int MooseOnly = 3;
inline constexpr int DoubleAnimals = 4;
inline constexpr int LargestAnimals = 5;
inline constexpr int Count = 6;
} // namespace key_code

// The word of a key-press code.
std::string_view KeyCodeWord(int code);

// The word typed on the credits screen for the other credits picture.
inline constexpr std::string_view kCreditsCodeWord = "QZMARVELS";

// Upper case for the ASCII letters; every other value unchanged.
int UpperCaseKey(int key);

// The matcher of the key presses that reach the main window. One exists for
// the whole program (KeyCodeMatcher()).
class GKeyCodeMatcher {
public:
    // Takes one key; the code completed by it, or -1.
    int Feed(int key);
    void Reset() { counter = 0, selected = 0; }
    int Counter() const { return counter; }

private:
    int counter = 0;
    int selected = 0;
};

GKeyCodeMatcher& KeyCodeMatcher();

// What a completed key-press code does to the hunt settings.
void ApplyKeyCode(int code, GHuntSettings& settings);

// One character of the credits code against the progress counter; true when
// it completed the word (the counter is then 0 again).
bool FeedCreditsCode(std::int32_t& counter, int character);
