/*
 * Checks that the sound catalogue is consistent, that effects render repeatably from it, and that
 * the narrator's speech has a sensible length. Entries are looked up by exact file name and passed
 * to renderEffect, whose results are compared sample for sample. Remarks take the other path: they
 * carry words instead of a recipe, and renderEffect refuses them. The narrator is tested directly,
 * by comparing the durations of one phrase at different paces.
 */
#include "tools/assetgen/sound/src/catalogue.h"
#include "tools/assetgen/sound/src/finish.h"
#include "tools/assetgen/sound/src/speech/narrator.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace assetgen::sound {
namespace {

// The match is case-sensitive, which matters because "rifle fire.wav" and "Rifle fire.wav" are
// separate entries. An unknown name throws, so a misspelt name cannot pick another sound.
const SoundEntry& entryNamed(std::string_view file) {
    for (const SoundEntry& e : soundCatalogue())
        if (e.file == file)
            return e;
    throw std::out_of_range(std::string(file));
}

TEST(Catalogue, EveryEntryIsMadeOneWayAndNamedOnce) {
    std::set<std::string_view> names;
    for (const SoundEntry& e : soundCatalogue()) {
        // insert reports false in second when the name was already in the set.
        EXPECT_TRUE(names.insert(e.file).second) << "twice: " << e.file;
        if (e.use == Use::Remark)
            EXPECT_TRUE(e.recipe == nullptr && !e.words.empty()) << e.file;
        else
            EXPECT_TRUE(e.recipe != nullptr && e.words.empty()) << e.file;
    }
}

TEST(Catalogue, RenderingIsDeterministicAndSoundsDiffer) {
    const Signal first = renderEffect(entryNamed("Rifle reload.wav"));
    EXPECT_EQ(first, renderEffect(entryNamed("Rifle reload.wav")));
    // Same recipe, other seed: a different take.
    const Signal thunder = renderEffect(entryNamed("Thunder Clap 1.wav"));
    // Rendered again after another effect, so state carried over between calls would show up here.
    EXPECT_EQ(thunder, renderEffect(entryNamed("Thunder Clap 1.wav")));
    EXPECT_NE(first, thunder);
}

TEST(Catalogue, SplashShotIsTheRifleShotsRecording) {
    // The two spellings must yield one seed; without that, two renderings would be different
    // takes.
    EXPECT_EQ(seedFor("rifle fire.wav"), seedFor("Rifle fire.wav"));
    EXPECT_NE(seedFor("Wind 1.wav"), seedFor("Wind 2.wav"));
    EXPECT_EQ(renderEffect(entryNamed("rifle fire.wav")),
              renderEffect(entryNamed("Rifle fire.wav")));
}

TEST(Catalogue, RemarksCannotBeRenderedAsEffects) {
    EXPECT_THROW(renderEffect(entryNamed("there he is.wav")), std::logic_error);
}

TEST(Narrator, SpeaksAndHonoursTheDelivery) {
    Narrator narrator;
    const Signal plain = narrator.say("There he is!");
    EXPECT_GT(durationOf(plain), 0.4);
    EXPECT_LT(durationOf(plain), 2.0);
    // Leading and trailing silence is trimmed to the short margin.
    EXPECT_GT(peakOf(Signal(plain.begin(), plain.begin() + samplesFor(0.08))),
              0.02 * peakOf(plain));
    // Pitch is held at 1.0 in both calls so that only pace differs. A larger pace means slower
    // speech: 1.5 should last roughly half as long again, and 1.3 leaves some tolerance.
    const Signal natural = narrator.say("There he is!", {.pitch = 1.0, .pace = 1.0});
    const Signal slow = narrator.say("There he is!", {.pitch = 1.0, .pace = 1.5});
    EXPECT_GT(durationOf(slow), 1.3 * durationOf(natural));
    // The remarks' own delivery is a little slower than the voice's natural
    // pace, so that the words stay apart, but not dragged.
    EXPECT_GT(durationOf(plain), 1.05 * durationOf(natural));
    EXPECT_LT(durationOf(plain), 1.25 * durationOf(natural));
}

} // namespace
} // namespace assetgen::sound
