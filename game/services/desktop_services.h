#pragma once
// GDesktopServices: what the game asks of the desktop around it: a
// screenshot of the visible page saved into the pictures folder, and the help
// document opened in a viewer of the desktop's choosing. The game holds one,
// made by its subsystems (GSubsystems::CreateDesktopServices).

class GDesktopServices {
public:
    virtual ~GDesktopServices() = default;

    virtual void TakeScreenshot() = 0;
    // Opens the help document; CloseHelp tells the viewer it is no longer needed.
    virtual void OpenHelp() = 0;
    virtual void CloseHelp() = 0;
};

class GNoDesktopServices : public GDesktopServices {
public:
    void TakeScreenshot() override {}
    void OpenHelp() override {}
    void CloseHelp() override {}
};
