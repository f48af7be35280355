#pragma once
// The front end's desktop window: a fixed 408 x 455 picture that shows the
// dialog's canvas and hands it the mouse.

#include "install/frontend/install_dialog.h"

#include <gtkmm.h>

class FrontEndWindow : public Gtk::Window {
public:
    explicit FrontEndWindow(GInstallDlg& dialog);

private:
    bool OnDraw(const Cairo::RefPtr<Cairo::Context>& cr);
    bool OnMotion(GdkEventMotion* event);
    bool OnPress(GdkEventButton* event);
    bool OnRelease(GdkEventButton* event);

    GInstallDlg& dialog;
    Canvas canvas;
    Gtk::DrawingArea area;
};
