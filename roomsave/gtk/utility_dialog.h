#pragma once
// The main dialog "Corvanna Utility": the performance settings (snow, rain,
// tree density, animal types in view), the game's display settings (read
// from the store) and the trophy room buttons. The trophy
// buttons act at once on the profile; OK and Cancel only decide whether the
// settings are saved, which is the caller's part (RunUtility).

#include "plat/profile.h"
#include "roomsave/core/display_settings.h"
#include "roomsave/core/utility_settings.h"

#include <gtkmm.h>

namespace roomsave::gtk {

inline constexpr int kAboutResponse = 16;

class UtilityDialog : public Gtk::Dialog {
public:
    UtilityDialog(plat::ProfileStore& store, const GUtilitySettings& settings,
                  Glib::RefPtr<Gdk::Pixbuf> icon);

    // The settings as the controls show them; animals keeps the loaded value
    // when no radio button is checked.
    GUtilitySettings ReadControls();
    GDisplaySettings ReadDisplayControls();
    // The display settings as the dialog found them.
    const GDisplaySettings& LoadedDisplay() const { return loadedDisplay_; }

    Gtk::Button& OkButton() { return *ok_; }
    Gtk::Button& CancelButton() { return *cancel_; }
    Gtk::Button& AboutButton() { return *about_; }

private:
    void OnBackup();
    void OnRestore();
    void OnExport();
    void OnImport();
    void Report(bool ok, const std::string& message);

    plat::ProfileStore& store_;
    GUtilitySettings loaded_;
    GDisplaySettings loadedDisplay_;
    Glib::RefPtr<Gdk::Pixbuf> icon_;

    Gtk::Box columns_{Gtk::ORIENTATION_HORIZONTAL, 24};
    Gtk::Frame performance_{"Performance Options"};
    Gtk::Frame display_{"Display"};
    Gtk::Frame trophies_{"Trophy Room Utilities"};
    Gtk::Grid displayGrid_;
    Gtk::CheckButton fullscreen_{"F_ull screen", true};
    Gtk::CheckButton integerScaling_{"Inte_ger scaling", true};
    Gtk::Label scaleLabel_{"Window sca_le", true};
    Gtk::SpinButton scale_;
    Gtk::Label presentationLabel_{"_Presentation", true};
    Gtk::ComboBoxText presentation_;
    Gtk::Grid weatherGrid_;
    Gtk::Grid animalsGrid_;
    Gtk::Grid trophyGrid_;
    Gtk::CheckButton snow_{"_Snow", true};
    Gtk::CheckButton rain_{"_Rain", true};
    Gtk::Label densityLabel_{"Tree _Density", true};
    Gtk::SpinButton density_;
    Gtk::Label animalsLabel_{"_Max Animals Types in View", true};
    Gtk::RadioButton::Group animalsGroup_;
    Gtk::RadioButton animals_[4];
    Gtk::RadioButton noAnimals_; // checked when the stored value is none of the four
    Gtk::Button backup_{"_Backup", true};
    Gtk::Button restore_{"Res_tore", true};
    Gtk::Button import_{"_Import", true};
    Gtk::Button export_{"E_xport", true};
    Gtk::Button* ok_ = nullptr;
    Gtk::Button* cancel_ = nullptr;
    Gtk::Button* about_ = nullptr;
};

// Runs the dialog until OK or Cancel (Escape and the close box count as
// Cancel), showing the About dialog in between; on OK saves the settings and
// the display settings that were changed.
// Returns whether it ended with OK.
bool RunUtility(UtilityDialog& dialog, plat::ProfileStore& store);

} // namespace roomsave::gtk
