#include "game/services/game_desktop_services.h"

#include "engine/graphics/bmp_writer.h"
#include "game/screenshot.h"
#include "game/tamber_game.h"
#include "plat/display_present.h"
#include "plat/files.h"
#include "plat/message_box.h"
#include "plat/window.h"

#include <filesystem>

void GGameDesktopServices::TakeScreenshot() {
    // The visible page with the palette it is shown with, faded or not.
    const auto capture = plat::CaptureScreen();
    if (!capture || capture->width <= 0 || capture->height <= 0) {
        return;
    }
    const std::vector<std::uint8_t> bytes =
        EncodeBmp8(capture->pixels.data(), capture->width, capture->width, capture->height,
                   std::span<const plat::PaletteEntry, 256>(capture->palette));
    // A screenshot that cannot be written is dropped without a word.
    WriteScreenshot(ScreenshotFolder(), bytes);
}

void GGameDesktopServices::OpenHelp() {
    // The help document lies in the data directory, the current directory.
    std::error_code error;
    const std::filesystem::path help =
        std::filesystem::absolute(plat::FindGameFile("kvrn.html").value_or("kvrn.html"), error);
    if (!openDocument || openDocument(help)) {
        return;
    }
    // Nothing could open it: say which file to open, and come back, since
    // no viewer will take the foreground.
    plat::MessageBox(nullptr,
                     "Nothing on this computer could open the help. Open the file " +
                         help.string() + " with a web browser.",
                     GTamberGame::MessageBoxCaption, plat::mb::Ok | plat::mb::IconInformation);
    if (game.mainWindow) {
        game.mainWindow->ShowWindow(plat::sw::Restore);
    }
}

void GGameDesktopServices::CloseHelp() {
    // The desktop's viewer is a program of its own: the player may keep
    // reading after the game ends, so there is nothing to close.
}
