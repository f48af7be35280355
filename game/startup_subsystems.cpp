// Start-up: the system information, the splash, the display device, the
// sound system and the control sprite file with the lodge buttons.

#include "game/startup_subsystems.h"

#include "animals/animal_world.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/image.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/sound/dx_sound.h"
#include "engine/ui/button.h"
#include "engine/ui/button_states.h"
#include "engine/ui/game_cursor.h"
#include "game/animal_host.h"
#include "game/screen_geometry.h"
#include "game/services/game_desktop_services.h"
#include "game/services/game_typed_codes.h"
#include "game/services/sound_system_sounds.h"
#include "game/sound_table.h"
#include "game/system_info.h"
#include "game/tamber_game.h"
#include "game/world_host.h"
#include "ids/sounds.h"
#include "plat/audio_player.h"
#include "plat/backend.h"
#include "plat/display.h"
#include "plat/palette_entry.h"
#include "plat/process.h"
#include "plat/window.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// The logical screen the splash is drawn in, on black.
constexpr int kScreenWidth = screen_geometry::kWidth;
// InitGraphics asks for a display of this same size, so the splash and the game share one page
// size.
constexpr int kScreenHeight = screen_geometry::kHeight;

// The error_code form does not throw: if the directory cannot be read, the result is an empty
// string and the callers' paths start at their backslash.
std::string CurrentDirectory() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

} // namespace

// The opener is a public member and may be replaced, but CreateDesktopServices hands over a copy.
// A change made after that call does not reach the services already created.
GStartupSubsystems::GStartupSubsystems() : openDocument(plat::OpenWithDesktop) {}
// Defined here rather than in the header, where the world and host classes are only declared:
// their unique_ptr members need the complete types to delete them.
GStartupSubsystems::~GStartupSubsystems() = default;

// The sounds keep a reference to the game, so the game must outlive them. The same holds for the
// typed codes and the desktop services below.
std::unique_ptr<GGameSounds> GStartupSubsystems::CreateSounds(GTamberGame& game) {
    return std::make_unique<GSoundSystemSounds>(game);
}

std::unique_ptr<GTypedCodesInput> GStartupSubsystems::CreateTypedCodes(GTamberGame& game) {
    return std::make_unique<GGameTypedCodes>(game);
}

std::unique_ptr<GDesktopServices> GStartupSubsystems::CreateDesktopServices(GTamberGame& game) {
    return std::make_unique<GGameDesktopServices>(game, openDocument);
}

// Works on each axis by itself: a picture 640 wide in an area 800 wide starts at 80, while one 800
// wide in an area of 640 starts at 0 instead of -80, and so runs over the right edge only.
plat::Point GStartupSubsystems::SplashPosition(int clientWidth, int clientHeight, int imageWidth,
                                               int imageHeight) {
    return plat::Point{clientWidth >= imageWidth ? (clientWidth - imageWidth) / 2 : 0,
                       clientHeight >= imageHeight ? (clientHeight - imageHeight) / 2 : 0};
}

// Must run before InitGraphics, which connects the viewports to the notifiers of the first two
// lists without checking that the lists exist.
void GStartupSubsystems::CreateSpriteLists(GTamberGame& game) {
    game.backgroundSprites.reset(new GSpriteList);
    game.overlaySprites.reset(new GSpriteList);
    game.sceneSprites.reset(new GSpriteMap);
}

void GStartupSubsystems::GatherSystemInfo(GTamberGame& game) {
    game.system.reset(new GSystem);
    game.system->Gather();
}

// Runs before the display device and the sound system are set up, so picture and sound go through
// the platform layer directly. A picture that fails to load is skipped, and the shot is played all
// the same.
void GStartupSubsystems::ShowSplash(GTamberGame& game) {
    // UpdateNow and EraseNow have the window repainted within this call, before the picture is
    // presented, so a later repaint does not wipe it out.
    if (plat::Window* main = game.MainWnd()) {
        main->RedrawWindow(nullptr, plat::rdw::Invalidate | plat::rdw::Erase |
                                        plat::rdw::UpdateNow | plat::rdw::EraseNow);
    }
    const std::string directory = CurrentDirectory();
    game.splashImage.reset(new GImage);
    // The display mode is not taken yet: the picture goes straight to the
    // window, centred on black, with its own colours.
    // The picture lies below the current directory; game file names are
    // looked up relative to it.
    if (game.splashImage->Load("\\Images\\splash.bmp")) {
        GImage& image = *game.splashImage;
        const plat::Point at =
            SplashPosition(kScreenWidth, kScreenHeight, image.Width(), image.Height());
        plat::Surface page(kScreenWidth, kScreenHeight);
        page.Fill(nullptr, 0);
        plat::DrawContext dc{&page};
        image.Draw(&dc, at.x, at.y, 0);
        // Both tables start zeroed, so entries beyond the count the picture returns stay black.
        // The loop is bounded by the count and by the table size, whichever is smaller.
        std::array<GColour, plat::kPaletteSize> colours{};
        const int count = image.GetColours(0, plat::kPaletteSize, colours.data());
        std::array<plat::PaletteEntry, plat::kPaletteSize> palette{};
        for (int i = 0; i < count && i < plat::kPaletteSize; ++i) {
            palette[static_cast<std::size_t>(i)] = {colours[static_cast<std::size_t>(i)].red,
                                                    colours[static_cast<std::size_t>(i)].green,
                                                    colours[static_cast<std::size_t>(i)].blue, 0};
        }
        const std::uint8_t* pixels = page.Pixels();
        plat::PresentFrame(pixels, page.Pitch(), kScreenWidth, kScreenHeight, palette.data());
    }
    // Played by the platform's file player, as game.sound does not exist until InitSound, which
    // stops this player first.
    plat::PlaySoundFile(directory + "\\sound\\rifle fire.wav");
}

// Writes errorCode only on failure. The device is then left in game.graphics, and StepInitialise
// drops it and shows the text for the code.
bool GStartupSubsystems::InitGraphics(GTamberGame& game, int& errorCode) {
    game.graphics.reset(new GGraphics);
    GGraphics& graphics = *game.graphics;
    if (!graphics.Initialize(game.MainWnd(), kScreenWidth, kScreenHeight,
                             screen_geometry::kBitsPerPixel)) {
        errorCode = graphics.LastError();
        return false;
    }
    // From here on every window class of the game shows the game's cursor.
    LoadGameCursor();
    game.fullViewport.reset(new GViewport(&graphics));
    const plat::Rect upper = screen_geometry::kUpperView;
    game.upperViewport.reset(
        new GViewport(&graphics, graphics.Primary(), graphics.Back(), &upper, 0, 0));
    // Connects each viewport to its sprite list: the full view to the background sprites, the
    // upper view to the overlay sprites.
    game.fullViewport->SetNotifier(game.backgroundSprites->Notifier());
    game.upperViewport->SetNotifier(game.overlaySprites->Notifier());
    if (!game.graphicsInfo) {
        game.graphicsInfo.reset(new GGraphicsInfo);
    }
    // These are borrowed pointers into objects the game owns. Whoever replaces a list or viewport
    // must set the matching field again, or the graphics will be left with a dangling pointer.
    game.graphicsInfo->backgroundSprites = game.backgroundSprites.get();
    game.graphicsInfo->overlaySprites = game.overlaySprites.get();
    game.graphicsInfo->fullViewport = game.fullViewport.get();
    game.graphicsInfo->upperViewport = game.upperViewport.get();
    graphics.SetInfo(game.graphicsInfo.get());
    game.Publish();
    // Set last, when the viewports and the graphics information are in place, so the flag is never
    // seen over a half-built display.
    game.graphicsReady = 1;
    return true;
}

// Needs no display, but must come before InitControls, whose buttons are given game.sound. On
// failure the object stays in game.sound for the caller to drop.
bool GStartupSubsystems::InitSound(GTamberGame& game) {
    plat::StopSoundFile();
    game.sound.reset(new GDXSound);
    game.sound->SetDirectory(CurrentDirectory() + "\\sound");
    std::vector<GSoundEntry> rows(SoundTable().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].id = SoundTable()[i].id;
        // strncpy adds no terminator when the name fills the space it is given, so one byte is
        // held back and set to zero by hand. A longer name is cut off rather than written past the
        // row.
        std::strncpy(rows[i].fileName, SoundTable()[i].fileName, sizeof rows[i].fileName - 1);
        rows[i].fileName[sizeof rows[i].fileName - 1] = '\0';
    }
    if (!game.sound->Create(rows.data(), static_cast<int>(rows.size()),
                            GDXSound::kGameCapabilities)) {
        return false;
    }
    // The button sounds, the lodge's nightingale and the four greetings.
    constexpr std::array<SoundId, 7> lodgeSounds = {sound_id::ButtonDown,
                                                    sound_id::ButtonFocus,
                                                    sound_id::Nightingale3,
                                                    sound_id::LetsGoFindSomeBigGame,
                                                    sound_id::ColoradoGreatPlaceForHunting,
                                                    sound_id::GreatDayForHunting,
                                                    sound_id::SoManyGameAnimals};
    // The table above only names the sounds. These seven are loaded now because the lodge needs
    // them first; others are loaded when they are wanted, as Speak does for the trophy remarks.
    game.sound->LoadSounds(lodgeSounds.data(), static_cast<int>(lodgeSounds.size()));
    game.sound->Enable(true);
    return true;
}

// Needs the graphics, the full viewport and the sound system from the two steps before it. When
// the sprite file or the surface fails, what was made here is released again, so the members are
// null after a failure.
bool GStartupSubsystems::InitControls(GTamberGame& game) {
    game.controlSprites.reset(new GSpriteMap);
    if (!game.controlSprites->Load("control.spf")) {
        game.controlSprites.reset();
        return false;
    }
    if (!game.controlSurface) {
        game.controlSurface.reset(new GSurface);
        if (!game.controlSurface->CreateFromSpriteMap(game.graphics.get(),
                                                      game.controlSprites.get())) {
            game.controlSprites.reset();
            game.controlSurface.reset();
            return false;
        }
    }
    // Matched to kLodgeButtons by position. The array takes its length from that table, but the
    // order is not checked: swapping two rows in one place only would put a button into the wrong
    // member.
    GOwned<GButton>* fields[std::size(kLodgeButtons)] = {&game.huntButton, &game.creditsSignButton,
                                                         &game.trophyButton, &game.helpButton,
                                                         &game.quitButton};
    for (std::size_t i = 0; i < std::size(kLodgeButtons); ++i) {
        const LodgeButtonPlace& place = kLodgeButtons[i];
        auto sprite = std::make_unique<GSprite>(place.x, place.y, 0, game.controlSurface.get(),
                                                place.id, game.controlSprites.get());
        // Done while the sprite is still held here: the button takes it over in the next
        // statement, and the local pointer is null from then on.
        sprite->AttachTo(game.graphics->Primary(), game.fullViewport.get());
        auto* button =
            new GButton(game.graphics.get(), button_state::Normal | button_state::Focused,
                        std::move(sprite), game.MainWnd(), place.id, game.sound.get(), false);
        // The member owns the button; lodgeButtons below receives the same plain pointer for going
        // through the buttons in order. Resetting a member alone would leave a dangling entry in
        // that list.
        fields[i]->reset(button);
        // Both sounds are among those InitSound has already loaded.
        button->SetSound(button_state::Pressed, sound_id::ButtonDown);
        button->SetSound(button_state::Focused, sound_id::ButtonFocus);
        game.lodgeButtons.push_back(button);
    }
    return true;
}
