#pragma once
// GDialog: a dialog on the game display. It is a child window drawn entirely
// by the game: an off-screen surface of the window's size holds its face
// (face colour, optional bevel, tiled background picture), a viewport maps
// that surface onto the window's place on the screen, and its controls
// (buttons, edit fields) are child windows that draw themselves on top.
// Keyboard focus moves through the controls in the order they were added;
// DoModal runs a message loop until Enter, Escape, a click on control 1 or 2,
// deactivation of the program or the quit message ends it.

#include "engine/base/wnd.h"

#include <cstdint>
#include <memory>
#include <vector>

class GGraphics;
class GSurface;
class GViewport;

class GDialog : public GWnd {
public:
    // Modal results.
    static constexpr int resultNone = 0;
    static constexpr int resultOk = 1;
    static constexpr int resultCancel = 2;
    static constexpr int resultQuit = 3;

    static constexpr const char* windowName = "GDialog Window";

    GDialog();
    ~GDialog() override;

    using GWnd::Create;
    // Makes the hidden child window at rect (parent coordinates) with the
    // given control id, a surface of its size and a viewport onto the
    // display's back page. False, changing nothing, without display or
    // parent or with an empty rectangle, and when the window cannot be made.
    bool Create(GGraphics* display, plat::Window* parent, const plat::Rect* rect, int id,
                bool framed);

    // Appends a control (tab order) and puts the focus on the first control.
    void AddControl(plat::Window* control);
    // Takes a control out of the list (its owner deletes it).
    void RemoveControl(plat::Window* control);

    // Moves data into the controls (save 0) or back out of them (save 1).
    virtual std::int32_t ExchangeData(std::int32_t save);
    // Shows the dialog and runs its messages until it ends; the result.
    virtual int DoModal();

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    // The picture tiled inside the dialog; the subclass owns it.
    void SetBackground(GSurface* picture) { background = picture; }

    GGraphics* Display() const { return display; }
    GSurface* Surface() const { return surface.get(); }
    GSurface* Background() const { return background; }
    GViewport* Viewport() const { return viewport.get(); }
    const std::vector<plat::Window*>& Controls() const { return controls; }
    // The control that has the dialog's focus, or null.
    plat::Window* FocusedControl() const;
    bool IsFramed() const { return framed; }
    bool IsRunning() const { return running; }
    int Result() const { return result; }
    bool ShiftHeld() const { return shift; }

protected:
    // Paints the dialog and its controls now.
    void Paint();
    // Ends a running loop with this result.
    void EndModal(int value) {
        running = false;
        result = value;
    }

private:
    void KillFocusOfButton(plat::WParam gainer);
    void MoveFocus(bool backwards);
    void OnSetFocusNotice(int id);
    void OnHide();

    GGraphics* display = nullptr;
    std::unique_ptr<GSurface> surface;
    GSurface* background = nullptr;
    std::unique_ptr<GViewport> viewport;
    std::vector<plat::Window*> controls;
    int focus = -1; // index into controls
    bool shift = false;
    bool running = false;
    bool framed = false;
    int result = resultNone;
};
