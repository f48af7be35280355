#pragma once
// GGameTargetRange: the target range as the game shows it — the range's
// screen, answering its requests from the game object: the devices and the
// hunt objects it works with, the map and the lodge, the view's scroll, the
// loading window and the main window's messages.

#include "range/target_range_wnd.h"

class GTamberGame;

class GGameTargetRange : public GTargetRangeWnd, private GTargetRangeHost {
public:
    explicit GGameTargetRange(GTamberGame& game);

private:
    GTargetRangeDevices RangeDevices() override;
    void RequestMap() override;
    void RequestLodge() override;
    void ScrollView(int dx, int dy) override;
    bool ScrollPending() const override;
    void AdvanceLoading(int steps) override;
    void ForwardToMainWindow(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    GTamberGame& game;
};
