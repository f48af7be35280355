#pragma once
// GInstallDlg: the front end's window contents and its mouse rules. The window
// itself (a desktop window of 408 x 455 client pixels) only forwards mouse
// events here and shows the canvas.

#include "install/frontend/canvas.h"
#include "install/frontend/dib.h"
#include "install/frontend/game_lookup.h"

#include <functional>
#include <string>

struct ClientRect {
    int left, top, right, bottom; // right and bottom excluded
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class GInstallDlg {
public:
    static constexpr int kWidth = 408;
    static constexpr int kHeight = 455;

    enum Button { None = 0, First = 1, ReadMe = 2, Exit = 3 };

    struct Services {
        AppPathsAnswer appPaths;
        std::string sourceDirectory;
        std::function<bool(const std::string&)> fileExists;
        // Starts a program in a working directory; false when it could not start.
        std::function<bool(const std::string& program, const std::string& workingDirectory)> start;
        // Opens the read-me (its full path) in the desktop's text viewer; false
        // when nothing could open it.
        std::function<bool(const std::string& readMe)> openReadMe;
        // Shows a message box.
        std::function<void(const std::string& text)> tell;
    };

    explicit GInstallDlg(Services services);

    // Loads the pictures and decides what the first button does.
    void OnInitDialog();
    void OnPaint(Canvas& canvas) const;
    // Draws straight onto the canvas, as the highlight and the strip change.
    void OnMouseMove(int x, int y, Canvas& canvas);
    void OnLButtonDown(int x, int y);
    // True when the front end must close.
    bool OnLButtonUp(int x, int y);

    bool Installed() const { return installed; }
    const LaunchPlan& Plan() const { return plan; }
    const CDIBPal& Palette() const { return palette; }

private:
    struct Picture {
        const CDIB* normal = nullptr;
        const CDIB* highlighted = nullptr;
        ClientRect rect{};
        int x = 0, y = 0;
    };
    Button ButtonAt(int x, int y) const;
    void Highlight(const Picture& picture, const CDIB* strip, Canvas& canvas);

    Services services;
    Button pressed = None;
    bool installed = false;
    bool stripReset = true;
    CDIB background;
    CDIBPal palette;
    // The highlighted button, or the neutral area after the strip was reset.
    std::optional<Picture> highlight;
    CDIB setupNormal, setupHighlighted, playNormal, playHighlighted, readMeNormal,
        readMeHighlighted, exitNormal, exitHighlighted;
    CDIB stripNeutral, stripSetup, stripPlay, stripReadMe, stripExit;
    Picture firstButton, readMeButton, exitButton;
    const CDIB* strip = &stripNeutral;
    LaunchPlan plan;
};
