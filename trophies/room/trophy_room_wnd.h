#pragma once
// GTrophyRoomWnd: the trophy room. The best bear, elk, moose and ram taken so
// far hang on the painted wall as mounts, each with its card; the trophy just
// taken has its card in red the first time the room is painted. Two buttons:
// leave (back to the lodge) and clear, which asks first.
//
// The room is handed the devices it draws with and the profile store its
// records live in; the game reaches it through the trophy room screen's
// operations and answers its few requests through the host.

#include "engine/base/wnd.h"
#include "engine/screen/trophy_room_screen.h"
#include "trophies/records/trophy_records.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class ProfileStore;
class Random;
} // namespace plat
class GAnimalWorld;
class GButton;
class GDXSound;
class GGraphics;
class GImage;
class GPalette;
class GSprite;
class GSpriteMap;
class GSurface;
class GViewport;

struct GTrophyRoomDevices {
    GGraphics* graphics = nullptr;
    GDXSound* sound = nullptr;
    GSurface* controlSurface = nullptr;
    GSpriteMap* controlSprites = nullptr;
    GViewport* fullViewport = nullptr;
    plat::Window* parent = nullptr;
    plat::ProfileStore* profile = nullptr;
    plat::Random* random = nullptr;
};

class GTrophyRoomHost {
public:
    virtual ~GTrophyRoomHost() = default;
    // What the room draws with; asked when the room is made.
    virtual GTrophyRoomDevices RoomDevices() = 0;
    // The leave button or Escape: back to the lodge.
    virtual void RequestLodge() = 0;
    virtual void ClearScreen() = 0;
    // F10 and the like, for the main window's handler.
    virtual void ForwardToMainWindow(std::uint32_t message, plat::WParam wParam,
                                     plat::LParam lParam) = 0;
    virtual std::string HunterName() const = 0;
    // Seconds since 1970.
    virtual std::int64_t Now() const = 0;
};

class GTrophyRoomWnd : public GWnd, public GTrophyRoomScreen {
public:
    static constexpr int kLeaveId = 3;
    static constexpr int kClearId = 5;
    static constexpr int kWallResource = 146;
    static constexpr int kMountSet = 59;

    explicit GTrophyRoomWnd(GTrophyRoomHost& host);
    ~GTrophyRoomWnd() override;

    bool Enter() override;
    void Leave() override;
    void DrawFrame() override {}
    plat::Window* Window() override { return this; }
    bool OfferKill(GAnimal& kill) override;
    void SetButtons(int state, bool show) override;

    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    // Paints the wall, the cards and the mounts onto the back page.
    void PaintRoom();
    // Asks, and empties the room when the answer is OK.
    void ClearRoom();

    GTrophyRecords* Records() { return records.get(); }
    GButton* LeaveButton() const { return leaveButton.get(); }
    GButton* ClearButton() const { return clearButton.get(); }
    const std::string& LastSpecies() const { return lastSpecies; }
    std::size_t MountCount() const { return mounts.size(); }
    bool Active() const { return active; }
    static bool ConfirmOpen() { return confirmOpen; }

protected:
    bool Create() override;

private:
    void RequestLeave();
    void DrawButtons();
    void ReleaseMounts();

    GTrophyRoomHost& host;
    GTrophyRoomDevices devices;
    std::unique_ptr<GTrophyRecords> records;
    std::unique_ptr<GAnimalWorld> animals; // builds the stored trophies
    std::unique_ptr<GButton> leaveButton;
    std::unique_ptr<GButton> clearButton;
    bool active = false;
    std::unique_ptr<GImage> picture;
    std::unique_ptr<GSurface> wallSurface;
    std::unique_ptr<GPalette> palette;
    std::vector<std::unique_ptr<GSprite>> mounts;
    std::string lastSpecies;
    static inline bool confirmOpen = false;
};
