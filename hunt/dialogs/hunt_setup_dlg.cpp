/*
 * Shows the set-up screen and carries its state to and from the hunt settings. The constructor
 * builds the buttons from the place tables, and clicks and focus changes come back as Notify
 * messages in WindowProc, which alters the slots, the weapon picture or the description. The
 * choice itself is held as sprite pointers: slots and weaponPicture point at the sprites of the
 * chosen buttons, and ExchangeData turns ids into pointers on loading and pointers into ids on
 * saving. These pictures are not controls, so they are drawn by hand after the base class has
 * handled Paint.
 */
#include "hunt/dialogs/hunt_setup_dlg.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/sound/dx_sound.h"
#include "engine/ui/button.h"
#include "engine/ui/edit.h"
#include "engine/ui/push_button.h"
#include "hunt/dialogs/forward_to_top.h"
#include "hunt/dialogs/hunter_name.h"
#include "ids/weapons.h"
#include "plat/messages.h"

#include <algorithm>

namespace {

constexpr int kPressSound = 141;
constexpr int kFocusSound = 140;
// State bits for GButton::Create. SetSound takes the same bits, so 4 is paired with the focus
// sound and 8 with the press sound in AddButton.
constexpr int kNormalFocused = 2 | 4;
constexpr int kNormalPressed = 2 | 8;

// One button's picture and position. For the bow the id serves only as frame set and weapon id;
// ControlIdOfWeapon supplies its control id.
struct Place {
    int id; // the frame set of the picture and the control id
    int x, y;
};

// Item buttons in item-table order.
constexpr Place kItemPlaces[] = {{15, 22, 154},  {17, 22, 213}, {18, 22, 272},  {19, 81, 154},
                                 {20, 81, 213},  {21, 81, 272}, {22, 140, 154}, {23, 140, 213},
                                 {24, 140, 272}, {8, 81, 331}};
// Weapon buttons: rifle, shotgun, bow, muzzle loader, pistol (the bow's
// picture is set 2, its control id 632).
constexpr Place kWeaponPlaces[] = {{weapon_id::Rifle, 209, 95},
                                   {weapon_id::Shotgun, 209, 154},
                                   {weapon_id::Bow, 209, 213},
                                   {weapon_id::MuzzleLoader, 209, 273},
                                   {weapon_id::Pistol, 209, 332}};

constexpr int kWeaponPictureX = 430, kWeaponPictureY = 354;
constexpr int kDescriptionX = 26, kDescriptionY = 396;
// Slot k is drawn at x = 389 + 59 * k, so the four slots stand at 389, 448, 507 and 566.
constexpr int kSlotX = 389, kSlotStep = 59, kSlotY = 413;

// The bow's weapon id equals Cancel's control id, so a bow button created with it would act as
// Cancel. WindowProc makes the reverse change when the bow is clicked.
int ControlIdOfWeapon(int weapon) {
    return weapon == weapon_id::Bow ? GHuntSetupDlg::bowButtonId : weapon;
}

} // namespace

GHuntSetupDlg::GHuntSetupDlg(GGraphics* display, plat::Window* parent, GSurface* controlSurface,
                             GSpriteMap* controlSprites, GDXSound* sound, GHuntSettings& settings)
    : settings(settings), graphics(display), controlSurface(controlSurface),
      controlSprites(controlSprites), sound(sound), image(std::make_unique<GImage>()),
      backgroundSurface(std::make_unique<GSurface>()) {
    image->LoadResource(pictureResource);
    backgroundSurface->CreateFromImage(display, image.get(), false);
    const plat::Rect rect{0, 0, 640, 480};
    // An early return here leaves the name edit, the buttons and the pictures null, which is why
    // the other methods test for null before using them.
    if (!Create(display, parent, &rect, 1, false) || !controlSurface || !controlSprites)
        return;
    AddButton(std::make_unique<GButton>(), 14, 198, 435, kNormalFocused, 1);
    AddButton(std::make_unique<GButton>(), 3, 68, 435, kNormalFocused, 2);
    auto treeStand = std::make_unique<GPushButton>();
    auto bait = std::make_unique<GPushButton>();
    AddButton(std::move(treeStand), 33, 392, 173, kNormalPressed, treeStandId);
    // AddButton has just put this button at the back of the vector. Ownership moves to the typed
    // pointer and the emptied entry is removed, so the button has one owner. The cast holds
    // because the object was made as a GPushButton above.
    treeStandBox.reset(static_cast<GPushButton*>(buttons.back().release()));
    buttons.pop_back();
    AddButton(std::move(bait), 1, 392, 265, kNormalPressed, baitId);
    baitBox.reset(static_cast<GPushButton*>(buttons.back().release()));
    buttons.pop_back();
    // Entry i must belong to itemTable[i], since ItemButton and ExchangeData use the same index
    // for both. A new item therefore goes at the same position in kItemPlaces and itemTable.
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        const Place& p = kItemPlaces[i];
        itemButtons[i] =
            AddButton(std::make_unique<GButton>(), p.id, p.x, p.y, kNormalPressed, p.id);
    }
    for (std::size_t i = 0; i < weaponButtons.size(); ++i) {
        const Place& p = kWeaponPlaces[i];
        weaponButtons[i] = AddButton(std::make_unique<GButton>(), p.id, p.x, p.y, kNormalPressed,
                                     ControlIdOfWeapon(p.id));
    }
    // Every free slot points at this one sprite, and comparing with its address is how a gap is
    // recognised.
    emptySlot = std::make_unique<GSprite>(684, 413, 0, controlSurface, 16, controlSprites);
    emptySlot->AttachTo(display->Primary(), nullptr);
    slots.fill(emptySlot.get());
    // The rifle's picture stands until ExchangeData loads a weapon from the settings.
    weaponPicture = weaponButtons[0] ? weaponButtons[0]->Sprite() : nullptr;
    nameEdit = std::make_unique<GEdit>();
    nameEdit->Create(display, this, plat::Rect{210, 38, 601, 57}, nameEditId);
    descriptionPicture = std::make_unique<GSprite>(kDescriptionX, kDescriptionY, 0, controlSurface,
                                                   56, controlSprites);
    descriptionPicture->AttachTo(display->Primary(), nullptr);
    // Frame 1 is the bear bait's description, as describedIds[1] is 631.
    descriptionPicture->SetFrame(1);
    CenterWindow();
    SetBackground(backgroundSurface.get());
}

// The child controls go while the dialog is still whole. Clearing the vector leaves itemButtons
// and weaponButtons dangling, so nothing may use them afterwards.
GHuntSetupDlg::~GHuntSetupDlg() {
    nameEdit.reset();
    treeStandBox.reset();
    baitBox.reset();
    buttons.clear();
}

// Stores the button before creating it, so the returned pointer stays valid even when Create
// fails. Such a button gets no sounds and is not registered with AddControl.
GButton* GHuntSetupDlg::AddButton(std::unique_ptr<GButton> button, int set, int x, int y,
                                  int states, int id) {
    auto sprite = std::make_unique<GSprite>(x, y, 0, controlSurface, set, controlSprites);
    sprite->AttachTo(graphics->Primary(), Viewport());
    GButton* made = button.get();
    buttons.push_back(std::move(button));
    if (!made->Create(graphics, states, std::move(sprite), this, id, sound, false))
        return made;
    made->SetSound(8, kPressSound);
    made->SetSound(4, kFocusSound);
    made->SetPixelHit(false);
    AddControl(made);
    return made;
}

// Returns null for an id outside itemTable, and also for a known id whose button was never made.
GButton* GHuntSetupDlg::ItemButton(std::int32_t itemId) const {
    const auto at = std::find(itemTable.begin(), itemTable.end(), itemId);
    return at == itemTable.end() ? nullptr
                                 : itemButtons[static_cast<std::size_t>(at - itemTable.begin())];
}

// Searches by weapon id, not control id: 632 finds nothing and must first be changed to
// weapon_id::Bow.
GButton* GHuntSetupDlg::WeaponButton(std::int32_t weaponId) const {
    for (std::size_t i = 0; i < weaponButtons.size(); ++i)
        if (kWeaponPlaces[i].id == weaponId)
            return weaponButtons[i];
    return nullptr;
}

// Toggles an item. A carried one leaves a gap in its place, and a new one takes the first gap.
// With no gap, slot 0 gives way: items 15, 17, 18, 19 and a click on 20 become 17, 18, 19, 20.
void GHuntSetupDlg::SelectItem(std::int32_t id) {
    GButton* button = ItemButton(id);
    if (button == nullptr)
        return;
    GSprite* picture = button->Sprite();
    const auto carried = std::find(slots.begin(), slots.end(), picture);
    if (carried != slots.end()) {
        *carried = emptySlot.get(); // dropped
    } else if (auto gap = std::find(slots.begin(), slots.end(), emptySlot.get());
               gap != slots.end()) {
        *gap = picture;
    } else {
        // Four carried: the oldest falls out.
        std::rotate(slots.begin(), slots.begin() + 1, slots.end());
        // After the rotation the last slot holds the picture that was in slot 0, and this
        // overwrites it.
        slots.back() = picture;
    }
    DrawSlots();
}

// The position of the id in describedIds is the frame number, so the bow's 632 at index 2 shows
// frame 2. Reordering that table means reordering the frames.
void GHuntSetupDlg::ShowDescriptionOf(int id) {
    const auto at = std::find(describedIds.begin(), describedIds.end(), id);
    if (at == describedIds.end() || !descriptionPicture)
        return;
    descriptionPicture->SetFrame(static_cast<int>(at - describedIds.begin()));
    DrawPictureAt(descriptionPicture.get(), kDescriptionX, kDescriptionY);
    if ((id == baitId || id == treeStandId) && sound != nullptr) {
        // Stopped and rewound first, so that the sound starts from its beginning even if it is
        // still playing.
        sound->Stop(kFocusSound);
        sound->SetPosition(kFocusSound, 0);
        sound->Play(kFocusSound, 0);
    }
}

// Draws a picture with its top-left corner at x, y of the window. While the window is hidden
// nothing is drawn, and the next Paint shows the current state.
void GHuntSetupDlg::DrawPictureAt(GSprite* picture, int x, int y) {
    if (picture == nullptr || !IsWindowVisible())
        return;
    const plat::Rect window = GetWindowRect();
    const int oldX = picture->AnchorX(), oldY = picture->AnchorY();
    const bool viaViewport = picture->ViaViewport();
    // MoveTo sets the anchor, so the distance from the left edge to the anchor is added. With the
    // window at 0, x = 389, an anchor at 22 and a left edge at 20, the anchor goes to 391 and the
    // edge lands on 389.
    picture->MoveTo(window.left + x + picture->AnchorX() - picture->Left(),
                    window.top + y + picture->AnchorY() - picture->Top());
    picture->Draw(nullptr, nullptr, false);
    // The sprite may belong to a button that draws itself with it, so its own position has to be
    // put back.
    picture->MoveTo(oldX, oldY);
    if (picture != emptySlot.get())
        picture->SetViaViewport(viaViewport);
}

// Draws free slots too, since the empty picture must cover an item that was dropped.
void GHuntSetupDlg::DrawSlots() {
    for (std::size_t k = 0; k < slots.size(); ++k)
        DrawPictureAt(slots[k], kSlotX + kSlotStep * static_cast<int>(k), kSlotY);
}

void GHuntSetupDlg::DrawPictures() {
    DrawPictureAt(weaponPicture, kWeaponPictureX, kWeaponPictureY);
    DrawPictureAt(descriptionPicture.get(), kDescriptionX, kDescriptionY);
    DrawSlots();
}

// Zero loads the controls from the settings, any other value saves them. If the name edit was
// never made, the settings stay untouched.
std::int32_t GHuntSetupDlg::ExchangeData(std::int32_t save) {
    if (!nameEdit)
        return 1;
    if (save == 0) {
        nameEdit->SetWindowText(LimitHunterName(settings.hunterName));
        if (treeStandBox)
            treeStandBox->SetCheck(settings.treeStandOption != 0);
        if (baitBox)
            baitBox->SetCheck(settings.baitOption != 0);
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const std::int32_t item = settings.carriedItems[k];
            // An item of 0, or an id without a button, becomes an empty slot.
            GButton* button = item > 0 ? ItemButton(item) : nullptr;
            slots[k] = button ? button->Sprite() : emptySlot.get();
        }
        // A weapon without a button here leaves the earlier picture in place.
        if (GButton* weapon = WeaponButton(settings.currentWeapon))
            weaponPicture = weapon->Sprite();
        return 1;
    }
    settings.hunterName = LimitHunterName(nameEdit->GetWindowText());
    settings.treeStandOption = treeStandBox && treeStandBox->IsChecked() ? 1 : 0;
    settings.baitOption = baitBox && baitBox->IsChecked() ? 1 : 0;
    // The rifle is the fallback: it stays unless the picture matches one of the other four
    // buttons.
    settings.chosenWeapon = settings.currentWeapon = weapon_id::Rifle;
    for (std::int32_t weapon :
         {weapon_id::Shotgun, weapon_id::Bow, weapon_id::MuzzleLoader, weapon_id::Pistol}) {
        GButton* button = WeaponButton(weapon);
        if (button && weaponPicture == button->Sprite())
            settings.chosenWeapon = settings.currentWeapon = weapon;
    }
    // Each slot keeps its place, gaps included: item 15, a gap, item 18 and a gap are saved as 15,
    // 0, 18, 0. The empty picture matches no button, so its entry stays 0.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        settings.carriedItems[k] = 0;
        for (std::size_t i = 0; i < itemButtons.size(); ++i)
            if (itemButtons[i] && slots[k] == itemButtons[i]->Sprite())
                settings.carriedItems[k] = itemTable[i];
    }
    return 1;
}

plat::LResult GHuntSetupDlg::WindowProc(std::uint32_t message, plat::WParam wParam,
                                        plat::LParam lParam) {
    if (message == plat::msg::SysKeyDown && ForwardToTopLevel(*this, message, wParam, lParam))
        return 0;
    if (message == plat::msg::Notify && lParam != 0) {
        const auto* notice = reinterpret_cast<const plat::NotifyHeader*>(lParam);
        const int id = static_cast<int>(notice->idFrom);
        if (notice->code == plat::notify::SetFocus) {
            ShowDescriptionOf(id);
        } else if (notice->code == plat::notify::Click) {
            // These are exactly the ten ids of itemTable; 16 is not among them.
            if (id == 8 || id == 15 || (id >= 17 && id <= 24)) {
                SelectItem(id);
            } else if (id == 13 || id == 25 || id == 28 || id == 29 || id == bowButtonId) {
                GButton* button =
                    WeaponButton(id == bowButtonId ? static_cast<int>(weapon_id::Bow) : id);
                if (button) {
                    weaponPicture = button->Sprite();
                    DrawPictureAt(weaponPicture, kWeaponPictureX, kWeaponPictureY);
                }
            }
        }
    }
    // The base class sees notifications as well, and it must handle Paint first, or the background
    // would cover the pictures drawn below.
    const plat::LResult result = GDialog::WindowProc(message, wParam, lParam);
    if (message == plat::msg::Paint)
        DrawPictures();
    return result;
}
