/*
 * Holds the table that ties each sound file's name to the way it is made, and derives a repeatable
 * random seed from such a name. The rows are built on the first call of soundCatalogue and shared,
 * read-only, from then on. For a synthesised row, renderEffect seeds its generator with seedFor,
 * runs the row's recipe and finishes the result according to its use; a remark carries words and a
 * delivery instead. The file name is therefore both the output name and the source of the sound's
 * random details.
 */
#include "tools/assetgen/sound/src/catalogue.h"

#include "tools/assetgen/sound/src/recipes/recipes.h"

#include <cctype>

namespace assetgen::sound {

namespace {

namespace r = recipes;

// A sound that ends by itself: finish trims its silent tail and fades the end, so the recipe may
// ring on longer than needed. The name is kept as a view, not a copy, so pass a string literal
// here and in the two helpers below; a temporary string would leave the row pointing at freed
// memory.
SoundEntry once(std::string_view file, Recipe recipe) {
    return {file, Use::Once, recipe};
}
// Same row as above but for the use, which makes finish skip trimming and fading. The recipe
// itself must make its end run into its start, because only the level is changed afterwards.
SoundEntry loop(std::string_view file, Recipe recipe) {
    return {file, Use::Loop, recipe};
}
// The null pointer fills the recipe's place, so that the words land in the fourth field and the
// delivery in the fifth. renderEffect throws on such a row, so remarks have to take the speech
// path. Leaving out the delivery gives the default one.
SoundEntry says(std::string_view file, std::string_view words, Delivery delivery = {}) {
    return {file, Use::Remark, nullptr, words, delivery};
}

// Row order matters: it follows the game's sound table, so a new row in the middle would shift all
// those after it. Go by the recipe, not the name, to learn what a file holds: "crow 2.wav" to
// "crow 5.wav" are rocket launcher noises, and only "Crow 1.wav" is the bird. Renaming a
// synthesised row, other than in case, changes its seed and with it the random details. The last
// row differs from "Rifle fire.wav" only in case, so where file names ignore case both rows mean
// one file, and equal seed, recipe and use give it equal content.
std::vector<SoundEntry> build() {
    return {
        once("Shotgun pump open.wav", r::shotgunPumpOpen),
        once("Shotgun pump close.wav", r::shotgunPumpClose),
        once("Shotgun fire.wav", r::shotgunFire),
        once("Shotgun reload.wav", r::shotgunShellIn),
        once("Slug impact.wav", r::slugImpact),
        once("crow 2.wav", r::rocketRaise),
        once("crow 3.wav", r::rocketLower),
        once("crow 4.wav", r::rocketLaunch),
        once("crow 5.wav", r::rocketBlast),
        once("revolver reloading.wav", r::revolverReloading),
        once("revolver fire.wav", r::revolverFire),
        once("revolver cocking.wav", r::revolverCocking),
        once("revolver decocking.wav", r::revolverDecocking),
        once("Arrow released.wav", r::bowRelease),
        once("Drawing arrow.wav", r::bowDraw),
        once("Arrow hits tree.wav", r::arrowHitsTree),
        once("Rifle fire.wav", r::rifleFire),
        once("Rifle reload.wav", r::rifleBolt),
        once("black powder ignite.wav", r::blackPowderIgnite),
        once("black powder fire.wav", r::blackPowderFire),
        once("black powder reload.wav", r::blackPowderReload),
        once("Button Down.wav", r::buttonDown),
        once("Button Focus.wav", r::buttonFocus),
        once("nightingale 3.wav", r::nightingale),
        once("Black Bird 1.wav", r::blackbird),
        once("Robin 5.wav", r::robin),
        once("Chipmunk 1.wav", r::chipmunk),
        once("Crow 1.wav", r::crow),
        once("Eagle 1.wav", r::eagle),
        once("Blue Jay 1.wav", r::blueJay),
        once("Skylark 2.wav", r::skylark),
        once("Meadowlark 1.wav", r::meadowlark),
        once("Grasshopper 1.wav", r::grasshopper),
        once("House Sparrow 1.wav", r::houseSparrow),
        once("Woodpecker 1.wav", r::woodpecker),
        once("Hawk 1.wav", r::hawk),
        once("cyote2.wav", r::coyote),
        loop("Wind 2.wav", r::alpineWindLoop),
        once("Distant Rifle fire.wav", r::distantRifleFire),
        loop("Stream 1.wav", r::streamLoop),
        loop("Wind 1.wav", r::forestWindLoop),
        loop("Rain 1.wav", r::rainLoop),
        once("Thunder Clap 1.wav", r::thunder),
        once("Bear predator call.wav", r::predatorCall),
        once("Elk Bull call.wav", r::elkBullCall),
        once("Elk Cow call.wav", r::elkCowCall),
        once("Moose cow call.wav", r::mooseCowCall),
        once("Bear grunt 1.wav", r::bearGrunt),
        once("Bear grunt 2.wav", r::bearHuffs),
        once("Elk bull bugling 1.wav", r::elkBugle),
        once("Elk bull bugling 2.wav", r::elkBugleHigh),
        once("Moose bull grunting.wav", r::mooseGrunt),
        loop("Ram running.wav", r::ramRunningLoop),
        loop("Ram walking.wav", r::ramWalkingLoop),
        says("bit on the small side.wav", "Bit on the small side."),
        says("not a bad looking elk.wav", "Not a bad-looking elk."),
        says("not a bad looking bear.wav", "Not a bad-looking bear."),
        says("not a bad looking ram.wav", "Not a bad-looking ram."),
        says("not a bad looking moose.wav", "Not a bad-looking moose."),
        says("theres a top notch trophy bear.wav", "There's a top-notch trophy bear!"),
        says("theres a top notch trophy elk.wav", "There's a top-notch trophy elk!"),
        says("theres a top notch trophy moose.wav", "There's a top-notch trophy moose!"),
        says("theres a top notch trophy ram.wav", "There's a top-notch trophy ram!"),
        says("boone and crocket here i come.wav", "Boone and Crockett, here I come!"),
        says("pope and young here i come.wav", "Pope and Young, here I come!"),
        says("thats a real monster there.wav", "That's a real monster there!"),
        says("theres a hit.wav", "There's a hit!"),
        says("i got him.wav", "I got him!"),
        says("what a shot.wav", "What a shot!"),
        says("oh no.wav", "Oh no!"),
        says("i cant believe it.wav", "I can't believe it!"),
        says("nice shootin tex.wav", "Nice shootin', Tex!"),
        says("cant find a thing.wav", "Can't find a thing."),
        says("not my lucky day.wav", "Not my lucky day."),
        says("where are they at.wav", "Where are they at?"),
        says("lets go find some big game.wav", "Let's go find some big game!"),
        says("Colorado great place for hunting.wav", "Colorado. Great place for hunting!"),
        says("great day for hunting.wav", "Great day for hunting!"),
        says("so many game animals.wav", "So many game animals!"),
        says("great looking trophy.wav", "Great-looking trophy!"),
        says("not a bad looking animal.wav", "Not a bad-looking animal."),
        says("too small for trophy room.wav", "Too small for trophy room."),
        says("theres a good shot.wav", "There's a good shot!"),
        says("thatd be a kill for sure.wav", "That'd be a kill for sure!"),
        says("not quite there yet.wav", "Not quite there yet."),
        says("id better keep practicing.wav", "I'd better keep practicing."),
        says("if a tree falls down.wav", "If a tree falls down..."),
        says("weathers turning nasty.wav", "Weather's turning nasty."),
        says("it would start to rain.wav", "It would start to rain."),
        says("snow so lovely and light.wav", "Snow, so lovely and light."),
        says("the woods are lovely.wav", "The woods are lovely..."),
        says("oh yeah baby.wav", "Oh yeah, baby!"),
        says("come to papa.wav", "Come to papa!"),
        // A villain's laugh: lower and slower than the hunter's speaking voice,
        // ringing round a hall.
        says("evil laugh.wav", "Muahahahaha! Hahahaha!",
             {.pitch = 0.8, .pace = 1.25, .echo = 0.14}),
        says("boom theres a hit.wav", "Boom! There's a hit!"),
        says("thats gotta hurt.wav", "That's gotta hurt!"),
        says("wont have to fire up the grill.wav", "Won't have to fire up the grill!"),
        says("I think I wounded him.wav", "I think I wounded him."),
        says("I think I got him.wav", "I think I got him!"),
        says("If you call them.wav", "If you call them..."),
        says("there he is.wav", "There he is!"),
        says("i hope youre happy.wav", "I hope you're happy."),
        says("real hunter wouldnt cheat.wav", "Real hunter wouldn't cheat!"),
        once("Attractant scent.wav", r::attractantScent),
        says("Oh you wimp.wav", "Oh, you wimp!"),
        // Played by the splash screen under its own, lower-case name.
        once("rifle fire.wav", r::rifleFire),
    };
}

} // namespace

// The local static is built once, even if several threads make the first call together, and lives
// until the program ends. Callers may keep the reference and read it without a lock, as nothing
// changes the rows afterwards.
const std::vector<SoundEntry>& soundCatalogue() {
    static const std::vector<SoundEntry> entries = build();
    return entries;
}

// Hashes the name byte by byte, so the seed depends on nothing but its letters and their order.
// Changing either constant or the lowering of case would give nearly every synthesised sound new
// random details.
std::uint64_t seedFor(std::string_view file) {
    std::uint64_t hash = 0xCBF29CE484222325ull; // FNV-1a
    for (char c : file) {
        // The inner cast is needed because tolower is undefined for negative values other than
        // EOF, which a plain char above 127 can be. The outer one keeps the result to a single
        // byte, so no sign bits spread into the upper part of the hash. 'R' (0x52) goes in as 'r'
        // (0x72).
        hash ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
        // The product is meant to overflow: unsigned arithmetic wraps at 64 bits, the same on
        // every machine. The multiplication has to follow the exclusive or, as swapping them gives
        // a different hash.
        hash *= 0x100000001B3ull;
    }
    return hash;
}

} // namespace assetgen::sound
