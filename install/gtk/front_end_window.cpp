/*
 * Connects the dialog to GTK through one canvas that lives as long as the window. The constructor
 * has the dialog paint it once; after that, mouse moves change the canvas and ask for a redraw,
 * and OnDraw copies it to the screen. Presses and releases go to the dialog, whose answer to a
 * release can close the window.
 */
#include "install/gtk/front_end_window.h"

#include "ids/resources.h"
#include "plat/resources.h"

namespace {

Glib::RefPtr<Gdk::Pixbuf> ProgramIcon() {
    const auto icon = plat::FindResource(plat::ResourceKind::Icon, install_resource::Icon);
    if (!icon)
        return {};
    try {
        auto loader = Gdk::PixbufLoader::create();
        loader->write(icon->data(), icon->size());
        // Closing ends the decoding, so it must come before the picture is fetched. Bad data
        // throws here or in write, and the window then goes without an icon.
        loader->close();
        return loader->get_pixbuf();
    } catch (const Glib::Error&) {
        return {};
    }
}

} // namespace

FrontEndWindow::FrontEndWindow(GInstallDlg& d)
    : dialog(d), canvas(GInstallDlg::kWidth, GInstallDlg::kHeight) {
    set_title("Brindlewick, Inc.");
    set_resizable(false);
    set_position(Gtk::WIN_POS_CENTER);
    if (auto icon = ProgramIcon())
        set_icon(icon);
    area.set_size_request(GInstallDlg::kWidth, GInstallDlg::kHeight);
    // A drawing area does not receive these mouse events unless it asks for them.
    area.add_events(Gdk::POINTER_MOTION_MASK | Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK);
    area.signal_draw().connect(sigc::mem_fun(*this, &FrontEndWindow::OnDraw));
    area.signal_motion_notify_event().connect(sigc::mem_fun(*this, &FrontEndWindow::OnMotion));
    area.signal_button_press_event().connect(sigc::mem_fun(*this, &FrontEndWindow::OnPress));
    area.signal_button_release_event().connect(sigc::mem_fun(*this, &FrontEndWindow::OnRelease));
    add(area);
    // Loading must come before painting, which uses the pictures and the button records.
    dialog.OnInitDialog();
    dialog.OnPaint(canvas);
    show_all_children();
}

bool FrontEndWindow::OnDraw(const Cairo::RefPtr<Cairo::Context>& cr) {
    // The surface uses the canvas memory directly, without a copy. RGB24 takes 32 bits per pixel
    // and ignores the top byte, which matches 0x00RRGGBB; a row is 408 * 4 = 1632 bytes.
    auto surface = Cairo::ImageSurface::create(
        reinterpret_cast<unsigned char*>(canvas.pixels.data()), Cairo::FORMAT_RGB24, canvas.width,
        canvas.height, canvas.width * 4);
    cr->set_source(surface, 0, 0);
    cr->paint();
    return true;
}

bool FrontEndWindow::OnMotion(GdkEventMotion* event) {
    dialog.OnMouseMove(static_cast<int>(event->x), static_cast<int>(event->y), canvas);
    area.queue_draw();
    return true;
}

bool FrontEndWindow::OnPress(GdkEventButton* event) {
    // GTK reports a double click as an extra event of another type, which is ignored here.
    if (event->button == 1 && event->type == GDK_BUTTON_PRESS)
        dialog.OnLButtonDown(static_cast<int>(event->x), static_cast<int>(event->y));
    return true;
}

bool FrontEndWindow::OnRelease(GdkEventButton* event) {
    if (event->button == 1 &&
        dialog.OnLButtonUp(static_cast<int>(event->x), static_cast<int>(event->y)))
        close();
    return true;
}
