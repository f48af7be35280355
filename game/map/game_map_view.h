#pragma once
// GGameMapView: the overhead map as the game shows it — the map's screen,
// answering its requests from the game object: the devices and the world it
// shows, the hunt start and the way back to the lodge, help, remarks and the
// main window's keys.

#include "hunt/map/map_view_wnd.h"

class GTamberGame;

class GGameMapView : public GMapViewWnd, private GMapViewHost {
public:
    explicit GGameMapView(GTamberGame& game);

private:
    GMapViewDevices MapDevices() override;
    void StartHunt(std::int32_t area) override;
    void RequestLodge(bool endWeather) override;
    void OpenHelp() override;
    void Speak(int kind, int chance) override;
    void RestartFrameTimer() override;
    void ForwardToMainWindow(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    GTamberGame& game;
};
