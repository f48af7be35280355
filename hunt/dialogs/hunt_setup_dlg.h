#pragma once
// GHuntSetupDlg: the full-screen set-up before a hunt (program picture 159):
// the hunter's name, one of five weapons, up to four carried items in four
// slots, the tree-stand and bear-bait options, and a description panel that
// follows the control last focused. OK is 1, Cancel 2 (see GDialog); the
// settings take the dialog's state whenever it is hidden.

#include "engine/ui/dialog.h"

#include <array>
#include <memory>
#include <vector>

class GButton;
class GDXSound;
class GEdit;
class GHuntSettings;
class GImage;
class GPushButton;
class GSprite;
class GSpriteMap;

class GHuntSetupDlg : public GDialog {
public:
    static constexpr int pictureResource = 159;
    static constexpr int nameEditId = 500;
    static constexpr int treeStandId = 33;
    static constexpr int baitId = 631;
    static constexpr int bowButtonId = 632; // 2 is Cancel's id
    // The items in the order of their buttons.
    static constexpr std::array<std::int32_t, 10> itemTable = {15, 17, 18, 19, 20,
                                                               21, 22, 23, 24, 8};
    // The controls whose description the panel shows, by frame index.
    static constexpr std::array<int, 17> describedIds = {25, 631, 632, 18, 15, 24, 20, 17, 19,
                                                         21, 22,  23,  8,  13, 28, 29, 33};

    GHuntSetupDlg(GGraphics* display, plat::Window* parent, GSurface* controlSurface,
                  GSpriteMap* controlSprites, GDXSound* sound, GHuntSettings& settings);
    ~GHuntSetupDlg() override;

    std::int32_t ExchangeData(std::int32_t save) override;
    plat::LResult WindowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

    // What the dialog shows, for its owner and tests.
    GButton* ItemButton(std::int32_t itemId) const;
    GButton* WeaponButton(std::int32_t weaponId) const; // by weapon id (2 for the bow)
    GPushButton* TreeStandBox() const { return treeStandBox.get(); }
    GPushButton* BaitBox() const { return baitBox.get(); }
    GEdit* NameEdit() const { return nameEdit.get(); }
    GSprite* WeaponPicture() const { return weaponPicture; }
    GSprite* Slot(int k) const { return slots[static_cast<std::size_t>(k)]; }
    GSprite* EmptySlot() const { return emptySlot.get(); }
    GSprite* DescriptionPicture() const { return descriptionPicture.get(); }

private:
    GButton* AddButton(std::unique_ptr<GButton> button, int set, int x, int y, int states, int id);
    void SelectItem(std::int32_t id);
    void ShowDescriptionOf(int id);
    void DrawPictureAt(GSprite* picture, int x, int y);
    void DrawSlots();
    void DrawPictures();

    GHuntSettings& settings;
    GGraphics* graphics;
    GSurface* controlSurface;
    GSpriteMap* controlSprites;
    GDXSound* sound;
    std::unique_ptr<GImage> image;
    std::unique_ptr<GSurface> backgroundSurface;
    std::vector<std::unique_ptr<GButton>> buttons; // every button, in the order added
    std::unique_ptr<GPushButton> treeStandBox, baitBox;
    std::array<GButton*, 10> itemButtons{};
    std::array<GButton*, 5> weaponButtons{}; // rifle, shotgun, bow, muzzle loader, pistol
    std::unique_ptr<GEdit> nameEdit;
    GSprite* weaponPicture = nullptr;
    std::array<GSprite*, 4> slots{};
    std::unique_ptr<GSprite> emptySlot;
    std::unique_ptr<GSprite> descriptionPicture;
};
