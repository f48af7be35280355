/*
 * Shows the stored trophies as mounts and text cards on a wall picture, with one button to leave
 * and one to clear them. Create builds the window, the records access and the buttons once; Enter
 * and Leave may then alternate, loading and dropping the wall each time. PaintRoom composes wall,
 * cards and mounts on the back surface, and its callers flip it to the screen and redraw the
 * buttons where needed. The active flag gates the message handling, and lastSpecies carries a
 * newly taken kill from OfferKill to the next painting.
 */
#include "trophies/room/trophy_room_wnd.h"

#include "animals/animal.h"
#include "animals/animal_world.h"
#include "animals/scoring/trophy_text.h"
#include "animals/species_visitor.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/palette.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/game_cursor.h"
#include "plat/keys.h"
#include "plat/messages.h"
#include "trophies/room/bulletin_board_dlg.h"
#include "trophies/room/room_text.h"
#include "trophies/room/trophy_offer.h"

#include <array>

namespace {

constexpr plat::Rect kWholeScreen{0, 0, 640, 480};
constexpr int kCardWidth = 170;
constexpr int kCardHeight = 100;
constexpr int kButtonMargin = 5;
constexpr int kButtonBottom = 475;
constexpr int kClearSet = 5;
constexpr int kLeaveSet = 3;
constexpr int kPressSound = 141;
constexpr int kFocusSound = 140;

// Where each species' card goes, in the room's order Bear, Elk, Moose, Ram.
constexpr std::array<plat::Point, 4> kCards = {{{443, 35}, {236, 182}, {236, 35}, {236, 332}}};

// Hangs the mount of the visiting species: its frame of set 59 and its place.
class MountPlacer : public GSpeciesVisitor {
public:
    explicit MountPlacer(GSprite& sprite) : mount(sprite) {}
    int VisitBear(GBear&) override { return Place(0, 422, 146); }
    int VisitMoose(GMoose&) override { return Place(2, 0, 0); }
    int VisitElk(GElk&) override { return Place(1, 21, 135); }
    int VisitRam(GRam&) override { return Place(3, 53, 335); }

private:
    // The frame is set first because the anchor offsets are read from the sprite afterwards.
    // Adding anchor minus corner makes x and y the place of the frame's top-left corner: with the
    // anchor 30 right of the left edge, x = 422 moves the sprite to 452. The result 1 tells
    // PaintRoom to keep the mount.
    int Place(int frame, int x, int y) {
        mount.SetFrame(frame);
        mount.MoveTo(x + mount.AnchorX() - mount.Left(), y + mount.AnchorY() - mount.Top());
        return 1;
    }
    GSprite& mount;
};

} // namespace

GTrophyRoomWnd::GTrophyRoomWnd(GTrophyRoomHost& roomHost) : host(roomHost) {}

GTrophyRoomWnd::~GTrophyRoomWnd() {
    // The mounts and buttons go before the window itself, since the buttons were created with this
    // window as their parent.
    ReleaseMounts();
    wallSurface.reset();
    picture.reset();
    leaveButton.reset();
    clearButton.reset();
    DestroyWindow();
}

bool GTrophyRoomWnd::Create() {
    devices = host.RoomDevices();
    // Only these three devices are required here; a missing full-screen viewport is tolerated and
    // tested for wherever it is used.
    if (devices.graphics == nullptr || devices.profile == nullptr || devices.random == nullptr) {
        return false;
    }
    records = std::make_unique<GTrophyRecords>(*devices.profile);
    animals = std::make_unique<GAnimalWorld>(*devices.random);
    const std::string className =
        plat::RegisterWindowClass(plat::cs::HRedraw | plat::cs::VRedraw, GameCursor(), false);
    if (!GWnd::Create(0, className, "Trophy Room", plat::ws::Popup, kWholeScreen, devices.parent,
                      0)) {
        return false;
    }
    auto makeButton = [&](int set, int id, bool atRight) {
        auto sprite =
            std::make_unique<GSprite>(0, 0, 0, devices.controlSurface, set, devices.controlSprites);
        plat::Rect frame{};
        sprite->GetRect(&frame);
        // A frame 100 wide starts at 640 - 5 - 100 = 535 on the right, or at 5 on the left. Both
        // buttons end at row 475 whatever their height.
        const int x = atRight ? 640 - kButtonMargin - frame.Width() : kButtonMargin;
        sprite->MoveTo(x + (sprite->AnchorX() - sprite->Left()),
                       kButtonBottom - frame.Height() + (sprite->AnchorY() - sprite->Top()));
        sprite->AttachTo(devices.graphics->Primary(), devices.fullViewport);
        auto button = std::make_unique<GButton>(devices.graphics, 6, std::move(sprite), this, id,
                                                devices.sound, false);
        button->SetSound(8, kPressSound);
        button->SetSound(4, kFocusSound);
        button->SetPixelHit(false);
        return button;
    };
    clearButton = makeButton(kClearSet, kClearId, false);
    leaveButton = makeButton(kLeaveSet, kLeaveId, true);
    return true;
}

bool GTrophyRoomWnd::Enter() {
    active = true;
    ShowWindow(plat::sw::Show);
    // Leave drops the wall, so it is loaded again on the next entry. When loading fails, the
    // active flag and the shown window are undone, so the caller finds the room as closed as
    // before.
    if (!wallSurface) {
        picture = std::make_unique<GImage>();
        wallSurface = std::make_unique<GSurface>();
        if (!picture->LoadResource(kWallResource) ||
            !wallSurface->CreateFromImage(devices.graphics, picture.get(), true)) {
            picture.reset();
            wallSurface.reset();
            active = false;
            ShowWindow(plat::sw::Hide);
            return false;
        }
    }
    // The picture is held only straight after a load and is freed once its palette has been taken.
    // The screen is cleared before the colours change, and the display gets the new palette before
    // the member takes it over and lets go of the former one.
    if (picture) {
        auto wallPalette = std::make_unique<GPalette>();
        host.ClearScreen();
        if (picture->Dib() != nullptr && wallPalette->CreateFromImage(*picture->Dib())) {
            devices.graphics->SetPalette(wallPalette.get());
            palette = std::move(wallPalette);
        }
        picture.reset();
    }
    // This has to come before PaintRoom, which redraws the wall through this viewport.
    if (devices.fullViewport != nullptr) {
        devices.fullViewport->Attach(wallSurface.get(), devices.graphics->Back(), &kWholeScreen, 0,
                                     0);
        devices.fullViewport->SetWrap(false, false);
    }
    PaintRoom();
    if (devices.graphics->Primary() != nullptr) {
        devices.graphics->Primary()->Flip();
    }
    for (GButton* b : {leaveButton.get(), clearButton.get()}) {
        b->ShowWindow(plat::sw::Show);
        if (b->State() == 0) {
            b->SetState(2);
        }
    }
    // Cleared only after PaintRoom has used it, so the new trophy's card is red for this painting
    // and black in later ones.
    lastSpecies.clear();
    DrawButtons();
    SetFocus();
    return true;
}

void GTrophyRoomWnd::Leave() {
    // The records, the animals and the buttons stay, so Enter can open the room again without
    // another Create.
    ShowWindow(plat::sw::Hide);
    active = false;
    for (GButton* b : {leaveButton.get(), clearButton.get()}) {
        if (b != nullptr) {
            b->ShowWindow(plat::sw::Hide);
        }
    }
    ReleaseMounts();
    wallSurface.reset();
    picture.reset();
}

void GTrophyRoomWnd::SetButtons(int state, bool show) {
    for (GButton* b : {leaveButton.get(), clearButton.get()}) {
        if (b != nullptr) {
            b->SetState(state);
            b->ShowWindow(show ? plat::sw::Show : plat::sw::Hide);
        }
    }
    // The buttons are drawn on the screen itself: hiding them leaves their
    // pixels until the wall is painted over them again.
    if (!show && active && devices.graphics != nullptr && devices.graphics->Primary() != nullptr) {
        PaintRoom();
        devices.graphics->Primary()->Flip();
    }
}

bool GTrophyRoomWnd::OfferKill(GAnimal& kill) {
    if (!records || !animals) {
        return false;
    }
    // A kill that is not taken leaves lastSpecies as it was; one that is taken names the section
    // whose card PaintRoom writes in red.
    const std::optional<std::string> section =
        OfferTrophy(*records, *animals, kill, host.HunterName(), host.Now());
    if (section) {
        lastSpecies = *section;
    }
    return section.has_value();
}

void GTrophyRoomWnd::PaintRoom() {
    if (!records || devices.graphics == nullptr || devices.graphics->Back() == nullptr) {
        return;
    }
    // The digest is checked before any record is read, so records that do not match it are cleared
    // and never hung.
    records->ClearIfInvalid();
    if (devices.fullViewport != nullptr) {
        devices.fullViewport->Redraw();
    }
    // The mounts of an earlier painting are replaced, not hung twice.
    ReleaseMounts();
    GSurface& back = *devices.graphics->Back();
    for (std::size_t i = 0; i < GTrophyRecords::kSections.size(); ++i) {
        const char* section = GTrophyRecords::kSections[i];
        const GTrophyRecord record = records->Read(section);
        if (record.info == 0) {
            continue;
        }
        // The animal is rebuilt from the record's word and weight for this turn of the loop only,
        // to choose the mount's place and to word the card.
        const std::unique_ptr<GAnimal> trophy =
            CreateAnimal(*animals, nullptr, static_cast<std::uint32_t>(record.info), record.weight);
        auto mount = std::make_unique<GSprite>(0, 0, 0, devices.controlSurface, kMountSet,
                                               devices.controlSprites);
        mount->AttachTo(&back, nullptr);
        MountPlacer placer(*mount);
        // The background list gets a bare pointer while mounts owns the sprite, so the sprite has
        // to live in mounts for as long as it is listed.
        if (trophy->VisitSpecies(placer) != 0) {
            if (GSpriteList* list = devices.graphics->BackgroundSprites()) {
                list->Add(mount.get());
            }
            mounts.push_back(std::move(mount));
        }
        TrophyCard card;
        card.name = record.name;
        card.time = record.time;
        const std::string text = trophy->TrophyText(static_cast<std::uint32_t>(record.info), card);
        const plat::Point at = kCards[i];
        // The bear's card at (443, 35) gives a text box from (448, 42) to (618, 142).
        const plat::Rect box{at.x + 5, at.y + 7, at.x + 5 + kCardWidth, at.y + 7 + kCardHeight};
        const bool newest = lastSpecies == section;
        DrawCardText(*devices.graphics, back, text, box, newest ? 255 : 0, 0, 0);
    }
    // Drawn in a second pass, after the last card, so that a mount lies over any text it overlaps.
    for (const auto& mount : mounts) {
        mount->Draw(nullptr, nullptr, false);
    }
}

void GTrophyRoomWnd::ClearRoom() {
    GBulletinBoardDlg dialog(devices.graphics, this, devices.controlSprites, devices.controlSurface,
                             devices.sound);
    // Set before the modal dialog starts, so that RequestLeave ignores requests to go while the
    // question is open; they are dropped, not kept for later. The flag falls once the dialog has
    // been answered.
    confirmOpen = true;
    SetButtons(1, true);
    const int answer = dialog.DoModal();
    if (answer == GDialog::resultOk) {
        records->ClearRecords();
        ReleaseMounts();
    }
    SetButtons(2, true);
    confirmOpen = false;
    // Repainted after either answer: the wall covers the old picture, and after OK the emptied
    // records yield no cards or mounts.
    PaintRoom();
    if (devices.graphics->Primary() != nullptr) {
        devices.graphics->Primary()->Flip();
    }
    DrawButtons();
}

void GTrophyRoomWnd::RequestLeave() {
    if (!confirmOpen) {
        host.RequestLodge();
    }
}

void GTrophyRoomWnd::DrawButtons() {
    // The buttons are drawn straight onto the primary surface, so Enter and ClearRoom call this
    // after their flip; drawn earlier, they would be covered by the new picture.
    for (GButton* b : {leaveButton.get(), clearButton.get()}) {
        if (b != nullptr) {
            b->UpdateWindow();
            b->Draw();
        }
    }
}

void GTrophyRoomWnd::ReleaseMounts() {
    // Each mount leaves the background list as it goes.
    mounts.clear();
}

plat::LResult GTrophyRoomWnd::WindowProc(std::uint32_t message, plat::WParam wParam,
                                         plat::LParam lParam) {
    // Before Enter and after Leave there may be no wall to show, so messages then get only the
    // default handling.
    if (!active) {
        return DefWindowProc(message, wParam, lParam);
    }
    switch (message) {
    case plat::msg::Paint:
        // The room is drawn by its own painting only.
        ValidateRect();
        return 0;
    case plat::msg::EraseBackground:
        // A nonzero result reports the background as erased, so that no default fill wipes out the
        // painted room.
        return 1;
    case plat::msg::Notify: {
        const auto* notice = reinterpret_cast<const plat::NotifyHeader*>(lParam);
        if (notice != nullptr && notice->code == plat::notify::Click) {
            if (notice->idFrom == kLeaveId) {
                RequestLeave();
            } else if (notice->idFrom == kClearId) {
                ClearRoom();
            }
        }
        break;
    }
    case plat::msg::KeyDown:
        if (wParam == plat::vk::Escape) {
            RequestLeave();
        }
        break;
    case plat::msg::SysKeyDown:
        // F10 goes to the main window, as this window has no action of its own for it, and then on
        // to the default handling too.
        if (wParam == plat::vk::F10) {
            host.ForwardToMainWindow(message, wParam, lParam);
        }
        break;
    case plat::msg::MouseMove:
        // Both buttons are told that they lost the focus and the room takes it back, so that the
        // next Escape arrives at this window.
        for (GButton* b : {leaveButton.get(), clearButton.get()}) {
            if (b != nullptr) {
                b->SendMessage(plat::msg::KillFocus, 0, 0);
            }
        }
        SetFocus();
        break;
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}
