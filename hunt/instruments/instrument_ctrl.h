#pragma once
// GInstrumentCtrl: a small child window of the control bar showing one
// picture (the compass, the wind gauge). When its value changes it draws
// itself at once onto the back buffer and copies that part straight to the
// visible page, without waiting for the frame's flip.

#include "engine/base/wnd.h"

#include <memory>
#include <string_view>

class GGraphics;
class GSprite;

class GInstrumentCtrl : public GWnd {
public:
    // The value shown when nothing is known yet (no direction, calm).
    static constexpr int kNone = 8;

    // Takes the picture (already bound to its viewport), shows the picture
    // for no value and creates the hidden child window over it.
    bool CreateInstrument(GGraphics* graphics, std::unique_ptr<GSprite> picture,
                          plat::Window* parent, int id, std::string_view windowName);
    // Draws the picture straight onto the visible page; false without a
    // viewport (nothing drawn).
    bool Redraw();

    int Value() const { return value; }
    GSprite* Picture() const { return sprite.get(); }
    const plat::Rect& Rect() const { return rect; }

protected:
    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;
    // Shows the picture for the value; true when it could.
    virtual bool ShowValue(int v) = 0;

    GGraphics* graphics = nullptr;
    int value = kNone;
    std::unique_ptr<GSprite> sprite;
    plat::Rect rect{};
};

// The compass: the compass octant the hunter faces, 0 east to 7 south-east
// anticlockwise; 8 shows no direction.
class GCompassCtrl : public GInstrumentCtrl {
public:
    bool Create(GGraphics* graphics, std::unique_ptr<GSprite> picture, plat::Window* parent,
                int id);
    void SetHeading(int heading);
    // The frame id of the compass picture for a heading, or -1.
    static int FrameIdFor(int heading);

protected:
    bool ShowValue(int v) override;
};

// The wind gauge: where the wind blows relative to the hunter's facing; 8 is
// calm.
class GWindCtrl : public GInstrumentCtrl {
public:
    bool Create(GGraphics* graphics, std::unique_ptr<GSprite> picture, plat::Window* parent,
                int id);
    void SetWind(int wind);
    // The frame index of the wind picture for a relative wind, or -1.
    static int FrameIndexFor(int wind);

protected:
    bool ShowValue(int v) override;
};
