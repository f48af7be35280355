/*
 * Builds the utility's settings dialog in GTK, reads the controls back into settings, and runs the
 * dialog until the person is done. The constructor fills the controls from the settings passed in
 * and from the display settings it reads from the store, and it keeps both as loaded copies. One
 * copy is the starting point for ReadControls, the other goes to SaveDisplaySettings beside the
 * new values. The trophy buttons work on the store at once, however the dialog ends later.
 * RunUtility writes the settings only after OK and stays in its loop when saving fails.
 */
#include "roomsave/gtk/utility_dialog.h"

#include "roomsave/core/trophy_actions.h"
#include "roomsave/gtk/about_dialog.h"
#include "roomsave/gtk/message_boxes.h"
#include "roomsave/gtk/trophy_file_chooser.h"

namespace roomsave::gtk {
namespace {

// Index 0 to 3 stands for the stored value 1 to 4. The underscore marks the access key, which
// works because the buttons are set to use underlines.
const char* const kAnimalLabels[4] = {"O_ne", "T_wo", "T_hree", "_Four"};

} // namespace

// The store is kept by reference and used by the trophy buttons, so it must outlive the dialog.
// The icon may be null.
UtilityDialog::UtilityDialog(plat::ProfileStore& store, const GUtilitySettings& settings,
                             Glib::RefPtr<Gdk::Pixbuf> icon)
    : store_(store), loaded_(settings), loadedDisplay_(LoadDisplaySettings(store)),
      icon_(std::move(icon)) {
    set_title("Corvanna Utility");
    set_resizable(false);
    set_border_width(6);
    if (icon_)
        set_icon(icon_);

    // Performance options: weather and density on the left, animals on the right.
    columns_.set_border_width(12);
    columns_.set_homogeneous(true);
    weatherGrid_.set_row_spacing(4);
    animalsGrid_.set_row_spacing(4);
    snow_.set_active(settings.snowing != 0);
    rain_.set_active(settings.raining != 0);
    // The last argument, the page size, is 0 because GTK holds the value to the upper bound less
    // the page size; a larger one would put the top densities out of reach.
    density_.set_adjustment(
        Gtk::Adjustment::create(settings.treeDensity, kMinTreeDensity, kMaxTreeDensity, 1, 10, 0));
    density_.set_numeric(true);
    density_.set_width_chars(5);
    density_.set_activates_default(true);
    density_.set_value(settings.treeDensity);
    density_.set_halign(Gtk::ALIGN_START);
    densityLabel_.set_mnemonic_widget(density_);
    densityLabel_.set_xalign(0);
    densityLabel_.set_margin_top(8);
    weatherGrid_.attach(snow_, 0, 0);
    weatherGrid_.attach(rain_, 0, 1);
    weatherGrid_.attach(densityLabel_, 0, 2);
    weatherGrid_.attach(density_, 0, 3);

    animalsLabel_.set_xalign(0);
    animalsGrid_.attach(animalsLabel_, 0, 0);
    // A GTK radio group keeps one button checked, so this one joins first and takes the check. It
    // is attached to no grid: a stored value outside 1 to 4 thus leaves the four visible buttons
    // unchecked.
    noAnimals_.set_group(animalsGroup_);
    noAnimals_.set_active(true);
    for (int i = 0; i < 4; ++i) {
        animals_[i].set_label(kAnimalLabels[i]);
        animals_[i].set_use_underline(true);
        animals_[i].set_group(animalsGroup_);
        animals_[i].set_margin_start(12);
        animalsGrid_.attach(animals_[i], 0, 1 + i);
        // Checking one button unchecks the rest of the group: a stored 3 checks animals_[2] and
        // releases noAnimals_.
        if (settings.animals == i + 1)
            animals_[i].set_active(true);
    }
    // The label's access key leads to the checked button, or to the first one when the stored
    // value is, say, 0 or 5.
    animalsLabel_.set_mnemonic_widget(settings.animals >= 1 && settings.animals <= 4
                                          ? animals_[settings.animals - 1]
                                          : animals_[0]);
    columns_.pack_start(weatherGrid_);
    columns_.pack_start(animalsGrid_);
    performance_.add(columns_);

    // Display: full screen or a window of a chosen size, and the way the
    // picture reaches the screen.
    displayGrid_.set_row_spacing(4);
    displayGrid_.set_column_spacing(12);
    displayGrid_.set_border_width(12);
    fullscreen_.set_active(loadedDisplay_.fullscreen != 0);
    integerScaling_.set_active(loadedDisplay_.integerScaling != 0);
    scale_.set_adjustment(Gtk::Adjustment::create(loadedDisplay_.windowScale, kMinWindowScale,
                                                  kMaxWindowScale, 1, 1, 0));
    scale_.set_numeric(true);
    scale_.set_width_chars(3);
    scale_.set_activates_default(true);
    scale_.set_value(loadedDisplay_.windowScale);
    scale_.set_halign(Gtk::ALIGN_START);
    scaleLabel_.set_mnemonic_widget(scale_);
    scaleLabel_.set_xalign(0);
    displayGrid_.attach(fullscreen_, 0, 0);
    displayGrid_.attach(integerScaling_, 0, 1);
    displayGrid_.attach(scaleLabel_, 1, 0);
    displayGrid_.attach(scale_, 1, 1);
    const char* const presentationNames[] = {"Automatic", "Accelerated (GPU)",
                                             "Framebuffer (no OpenGL)"};
    // Names and ids are paired by position, so presentationNames must keep the order and length of
    // kPresentations. The id is what gets stored, not the text shown.
    for (std::size_t i = 0; i < kPresentations.size(); ++i)
        presentation_.append(std::string(kPresentations[i]), presentationNames[i]);
    // An id that is not in the list selects nothing; ReadDisplayControls then falls back to
    // kPresentationAuto.
    presentation_.set_active_id(loadedDisplay_.presentation);
    presentationLabel_.set_mnemonic_widget(presentation_);
    presentationLabel_.set_xalign(0);
    displayGrid_.attach(presentationLabel_, 2, 0);
    displayGrid_.attach(presentation_, 2, 1);
    display_.add(displayGrid_);

    // Trophy room buttons.
    trophyGrid_.set_row_spacing(8);
    trophyGrid_.set_column_spacing(48);
    trophyGrid_.set_column_homogeneous(true);
    trophyGrid_.set_border_width(12);
    trophyGrid_.attach(backup_, 0, 0);
    trophyGrid_.attach(restore_, 0, 1);
    trophyGrid_.attach(import_, 1, 0);
    trophyGrid_.attach(export_, 1, 1);
    trophies_.add(trophyGrid_);
    backup_.signal_clicked().connect(sigc::mem_fun(*this, &UtilityDialog::OnBackup));
    restore_.signal_clicked().connect(sigc::mem_fun(*this, &UtilityDialog::OnRestore));
    import_.signal_clicked().connect(sigc::mem_fun(*this, &UtilityDialog::OnImport));
    export_.signal_clicked().connect(sigc::mem_fun(*this, &UtilityDialog::OnExport));

    Gtk::Box& content = *get_content_area();
    content.set_spacing(10);
    content.pack_start(performance_, Gtk::PACK_SHRINK);
    content.pack_start(display_, Gtk::PACK_SHRINK);
    content.pack_start(trophies_, Gtk::PACK_SHRINK);

    about_ = add_button("_About kvrn UTIL...", kAboutResponse);
    if (auto* box = dynamic_cast<Gtk::ButtonBox*>(get_action_area()))
        box->set_child_secondary(*about_, true);
    ok_ = add_button("_OK", Gtk::RESPONSE_OK);
    cancel_ = add_button("_Cancel", Gtk::RESPONSE_CANCEL);
    // Enter in the two number fields presses this default button, since they activate the default.
    set_default_response(Gtk::RESPONSE_OK);
    ok_->grab_default();

    show_all_children();
    noAnimals_.hide();
    snow_.grab_focus();
}

// Starts from the loaded copy, so whatever has no control here goes back to the store unchanged.
GUtilitySettings UtilityDialog::ReadControls() {
    GUtilitySettings settings = loaded_;
    // Must come before the value is read: text still being typed has not reached the adjustment
    // yet. A typed 250 is read as 100.
    density_.update(); // takes a typed number, held to 10..100
    settings.treeDensity = density_.get_value_as_int();
    for (int i = 0; i < 4; ++i)
        if (animals_[i].get_active())
            settings.animals = i + 1;
    settings.snowing = snow_.get_active() ? 1 : 0;
    settings.raining = rain_.get_active() ? 1 : 0;
    return settings;
}

// Unlike ReadControls this starts from a fresh GDisplaySettings, so a field added there needs its
// own line here or its loaded value is lost.
GDisplaySettings UtilityDialog::ReadDisplayControls() {
    GDisplaySettings settings;
    scale_.update(); // takes a typed number, held to 1..8
    settings.fullscreen = fullscreen_.get_active() ? 1 : 0;
    settings.integerScaling = integerScaling_.get_active() ? 1 : 0;
    settings.windowScale = scale_.get_value_as_int();
    const Glib::ustring presentation = presentation_.get_active_id();
    settings.presentation =
        presentation.empty() ? std::string(kPresentationAuto) : presentation.raw();
    return settings;
}

// Speaks up only on failure; restoring, importing and exporting stay silent when they succeed.
void UtilityDialog::Report(bool ok, const std::string& message) {
    if (!ok)
        ShowMessage(*this, message);
}

void UtilityDialog::OnBackup() {
    if (!AskYesNo(*this, kBackupQuestion))
        return;
    const ActionResult result = BackupTrophyRoom(store_);
    // Nothing on screen changes, so the backup says that it was made.
    ShowMessage(*this, result.message, !result.ok);
}

void UtilityDialog::OnRestore() {
    if (!AskYesNo(*this, kRestoreQuestion))
        return;
    const ActionResult result = RestoreTrophyRoom(store_);
    Report(result.ok, result.message);
}

void UtilityDialog::OnExport() {
    const auto file = ChooseTrophyFile(*this, TrophyFileChoice::Save);
    if (!file)
        return;
    const ActionResult result = ExportTrophyRoom(store_, *file);
    Report(result.ok, result.message);
}

void UtilityDialog::OnImport() {
    const auto file = ChooseTrophyFile(*this, TrophyFileChoice::Open);
    if (!file)
        return;
    const ActionResult result = ImportTrophyRoom(store_, *file);
    Report(result.ok, result.message);
}

bool RunUtility(UtilityDialog& dialog, plat::ProfileStore& store) {
    dialog.show();
    for (;;) {
        const int response = dialog.run();
        if (response == kAboutResponse) {
            // The About button ends run() like the others, so the loop goes round and runs the
            // same dialog again with its controls as they were.
            ShowAboutDialog(dialog, dialog.get_icon());
            continue;
        }
        if (response != Gtk::RESPONSE_OK)
            return false;
        // The display settings are written only once the first save has succeeded. If the second
        // save fails, the first is already in the store, and another OK writes both again.
        if (SaveUtilitySettings(store, dialog.ReadControls()) &&
            SaveDisplaySettings(store, dialog.LoadedDisplay(), dialog.ReadDisplayControls()))
            return true;
        ShowMessage(dialog, "The settings could not be saved to \"" + store.Path().string() +
                                "\". Change the folder's permissions, or choose Cancel.");
    }
}

} // namespace roomsave::gtk
