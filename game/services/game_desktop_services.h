#pragma once
// GGameDesktopServices: screenshots of the visible page into the pictures
// folder, and the help document (kvrn.html in the data directory) opened with
// a document opener, the desktop's by default.

#include "game/services/desktop_services.h"

#include <filesystem>
#include <functional>

class GTamberGame;

class GGameDesktopServices : public GDesktopServices {
public:
    using DocumentOpener = std::function<bool(const std::filesystem::path&)>;
    GGameDesktopServices(GTamberGame& game, DocumentOpener openDocument)
        : game(game), openDocument(std::move(openDocument)) {}

    void TakeScreenshot() override;
    void OpenHelp() override;
    void CloseHelp() override;

private:
    GTamberGame& game;
    DocumentOpener openDocument;
};
