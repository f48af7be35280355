#pragma once
// GGameTrophyRoom: the trophy room as the game shows it — the room's screen,
// answering its requests from the game object: the devices it draws with,
// the profile store, the way back to the lodge, the hunter's name and the
// main window's keys. It also shows the kill report over the room for a kill
// too small to be taken.

#include "trophies/room/trophy_room_wnd.h"

class GTamberGame;

class GGameTrophyRoom : public GTrophyRoomWnd, private GTrophyRoomHost {
public:
    explicit GGameTrophyRoom(GTamberGame& game);

    void ShowKillReport(GAnimal& kill) override;

private:
    GTrophyRoomDevices RoomDevices() override;
    void RequestLodge() override;
    void ClearScreen() override;
    void ForwardToMainWindow(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;
    std::string HunterName() const override;
    std::int64_t Now() const override;

    GTamberGame& game;
};
