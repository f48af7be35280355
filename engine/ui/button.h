#pragma once
// GButton: a push button drawn as a sprite with one frame per visual state
// (disabled, focused, normal, pressed; see button_states.h). Mouse and keys
// move it between states; each state change redraws only its rectangle,
// straight onto the visible page, and may play a sound. It reports focus,
// loss of focus and clicks to its owner or parent with the notify message.
//
// The owner attaches the sprite to the surface and viewport it is drawn
// through before Create; the button's window rectangle is the sprite's.

#include "engine/base/wnd.h"
#include "engine/ui/button_states.h"
#include "plat/messages.h"

#include <array>
#include <cstdint>
#include <memory>

class GDXSound;
class GGraphics;
class GSprite;

class GButton : public GWnd {
public:
    static constexpr const char* windowName = "GButton Window";

    GButton();
    GButton(GGraphics* display, int states, std::unique_ptr<GSprite> sprite, plat::Window* parent,
            int id, GDXSound* sounds, bool groupStart);
    ~GButton() override;

    using GWnd::Create;
    // Takes the sprite and makes the hidden child window at its rectangle.
    // False without states or sprite, or when the window cannot be made.
    virtual bool Create(GGraphics* display, int states, std::unique_ptr<GSprite> sprite,
                        plat::Window* parent, int id, GDXSound* sounds, bool groupStart);
    // Shows the requested state (as far as the sprite has a frame for it) and
    // plays the sound of the requested state; 0 without a sprite.
    virtual std::int32_t SetState(int requested);
    // The sound played on entering a state (0: none); false for state 0.
    bool SetSound(int state, std::int32_t soundId);
    // Whether (x, y), in the button's own coordinates, hits it.
    bool HitTest(int x, int y) const;
    // Draws the current frame now (nothing while the state is 0).
    void Draw();

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    int State() const { return state; }
    int States() const { return states; }
    GSprite* Sprite() const { return sprite.get(); }
    GGraphics* Display() const { return display; }
    const plat::Rect& SpriteRect() const { return rect; }
    bool IsPressed() const { return pressed; }
    bool IsHover() const { return hover; }
    bool PixelHit() const { return pixelHit; }
    // Hit anywhere in the rectangle (false) or only on opaque pixels (true).
    void SetPixelHit(bool on) { pixelHit = on; }
    std::int32_t SoundId(int slot) const { return soundIds[static_cast<std::size_t>(slot)]; }
    GDXSound* Sounds() const { return sounds; }

protected:
    // Sends a notification (plat::notify code) to the owner or parent.
    void Notify(int code);
    bool Disabled() const { return state == button_state::Disabled; }

    int state = button_state::None;
    int states = 0;
    std::unique_ptr<GSprite> sprite;
    GGraphics* display = nullptr;
    plat::Rect rect{};
    bool pressed = false;
    bool hover = false;
    bool pixelHit = true;
    plat::NotifyHeader notice{};
    GDXSound* sounds = nullptr;
    std::array<std::int32_t, 4> soundIds{};
};
