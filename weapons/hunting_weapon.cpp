/*
 * Carries the parts the weapon kinds build on: Update calls one step for the current state each
 * frame, and the steps change state, phase and countdown to choose what the next frame does.
 * BeginShot turns the picture's position into a probe in the panorama, and RunTrace then moves
 * that shot until it ends, leaving its outcome for TakeResult. The remaining helpers move the
 * picture, list and unlist sprites, and play sounds; they put up with missing graphics or sound by
 * doing nothing or returning a neutral value.
 */
#include "weapons/hunting_weapon.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/sound/dx_sound.h"
#include "ids/weapon_frames.h"
#include "plat/clock.h"

namespace {

constexpr int kStartX = 320;
constexpr int kStartY = 510;
constexpr int kRaiseStep = 4;
constexpr int kRecoilDrop = 15;
constexpr int kRecoilRise = -5;
constexpr int kRecoilBottom = 500;
constexpr int kRecoilTop = 443;

} // namespace

GHuntingWeapon::GHuntingWeapon(const WeaponContext& c, plat::Random& r) : context(c), random(r) {
    GHuntingWeapon::CreateSprites();
}

// The scope goes first because it was made on the picture. The picture then leaves the overlay
// list, which was given a plain pointer to it, before the member is freed.
GHuntingWeapon::~GHuntingWeapon() {
    scope.reset();
    if (sprite)
        HideFromOverlay(sprite.get());
    if (context.sound != nullptr && loadedSounds != nullptr)
        context.sound->UnloadSounds(loadedSounds, loadedCount);
}

void GHuntingWeapon::Update() {
    switch (state) {
    case Lowered:
        // Cleans up once after the weapon has gone down; with phase back at PhaseNone, later
        // frames do nothing and the next Raise lists the picture again.
        if (phase != PhaseNone) {
            MarkForRedraw(sprite.get());
            HideFromOverlay(sprite.get());
            phase = PhaseNone;
        }
        return;
    case Ready:
        StepReady();
        break;
    case Raising:
        Raise();
        break;
    case Lowering:
        Lower();
        break;
    case Firing:
        Fire();
        break;
    case Recoiling:
        StepRecoil();
        break;
    case Reloading:
        StepReload();
        break;
    default:
        return;
    }
    // Drawn after the step, so the scope sees where this frame has put the picture. The step may
    // also have made or deleted the scope, hence the test here.
    if (scope)
        scope->Draw();
}

void GHuntingWeapon::BeginShot() {
    plat::Rect picture{};
    if (sprite)
        sprite->GetRect(&picture);
    // The aim point is the picture's top left corner plus the kind's offset, in screen pixels, so
    // the sway moves the aim along with the picture.
    aimX = picture.left + aimOffsetX;
    aimY = picture.top + aimOffsetY;
    plat::Rect probe{aimX, aimY, aimX + 1, aimY + 1};
    GViewport* view = context.graphics ? context.graphics->FullViewport() : nullptr;
    if (view != nullptr)
        view->ScreenToSource(&probe);
    const int width = PanoramaWidth();
    // The panorama joins up at its ends: with a width of 2000, a probe at 2010 becomes 10. A width
    // of 0 means there is no panorama, and nothing is wrapped.
    if (width > 0 && probe.left >= width)
        probe = probe.Offset(-width, 0);
    flight.Start(probe.left, probe.top);
    shotEnded = false;
}

void GHuntingWeapon::Raise() {
    state = Raising;
    // Runs every frame while raising; the phase keeps the listing to the first one.
    if (phase != PhaseRaised) {
        ShowInOverlay(sprite.get());
        phase = PhaseRaised;
    }
}

ShotResult GHuntingWeapon::TakeResult() {
    // Copied before the clear, so a result can be taken only once.
    const ShotResult taken = result;
    result.Clear();
    shotEnded = false;
    return taken;
}

bool GHuntingWeapon::MakePicture(const weapon_frames::Picture& p) {
    stepX = stepY = 1;
    sprite.reset();
    if (context.controlSprites == nullptr || context.controlMap == nullptr)
        return false;
    sprite = std::make_unique<GSprite>(kStartX, kStartY, 0, context.controlSprites, p.set,
                                       context.controlMap);
    if (context.graphics != nullptr)
        sprite->AttachTo(context.graphics->Back(), context.graphics->UpperViewport());
    sprite->SetViaViewport(true);
    aimOffsetX = p.aim.x;
    aimOffsetY = p.aim.y;
    // False also when the sprite was made but has no frame to show.
    return sprite->CurrentFrame() != nullptr;
}

std::unique_ptr<GSprite> GHuntingWeapon::MakeSprite(int frameSet, int kind) const {
    auto s =
        std::make_unique<GSprite>(0, 0, 1, context.controlSprites, frameSet, context.controlMap);
    if (context.graphics != nullptr)
        s->AttachTo(context.graphics->Back(), context.graphics->UpperViewport());
    s->SetViaViewport(true);
    s->SetSpriteKind(kind);
    return s;
}

std::unique_ptr<GScaledSprite> GHuntingWeapon::MakeScaledSprite(int frameSet, int kind) const {
    auto s = std::make_unique<GScaledSprite>(0, 0, 1, context.controlSprites, frameSet,
                                             context.controlMap);
    if (context.graphics != nullptr)
        s->AttachTo(context.graphics->Back(), context.graphics->UpperViewport());
    s->SetViaViewport(true);
    s->SetSpriteKind(kind);
    return s;
}

TraceStep GHuntingWeapon::RunTrace(bool listEndsShot, TraceFollower* follower) {
    const TraceStep step =
        StepTrace(flight, params, Background(), result, PanoramaWidth(), listEndsShot, follower);
    // The flag stays up until BeginShot or TakeResult clears it, so a reader that misses the frame
    // of the ending still learns of it. Other events leave it alone.
    if (step.event == TraceEvent::Hit || step.event == TraceEvent::OutOfRange ||
        step.event == TraceEvent::ListEnded)
        shotEnded = true;
    return step;
}

bool GHuntingWeapon::RaiseStep(int readyLine, int firstWait) {
    state = Raising;
    // Tests the height before the move, so the picture ends above the line. From 510 with a ready
    // line of 438, the twentieth call starts at 434, ends at 430 and returns true.
    const int before = AnchorY();
    MovePicture(0, -kRaiseStep);
    if (before < readyLine) {
        state = Ready;
        countdown = firstWait;
        return true;
    }
    return false;
}

bool GHuntingWeapon::LowerStep(int goneLine) {
    // A weapon that is firing, recoiling, reloading or still raising can't be lowered; the call
    // changes nothing.
    if (state != Ready && state != Lowering)
        return false;
    state = Lowering;
    MovePicture(0, kRaiseStep);
    // Strictly past the line: from 438 with a gone line of 510, the eighteenth step reaches 510
    // and the nineteenth, at 514, ends the lowering.
    if (AnchorY() > goneLine) {
        state = Lowered;
        return true;
    }
    return false;
}

void GHuntingWeapon::Sway(int period, const Box& still, const Box& scrollBox) {
    // Moves on every period-th call. With a countdown of 6, five calls return early and the sixth
    // moves the picture and reloads the countdown. The countdown keeps running while the sway is
    // off.
    const int before = countdown--;
    if (before >= 2)
        return;
    countdown = period;
    if (!swayOn)
        return;
    // Each axis moves one pixel and turns round at its own edge. Going right at xMax 321, x would
    // be 322, so it is held at 321 and stepX becomes -1. The same clamp pulls the picture back
    // into the box after raising or when the box gets smaller: from 430 with yMin 435 it goes
    // straight to 435.
    int x = AnchorX() + stepX, y = AnchorY() + stepY;
    const bool scrolling = ScrollPending();
    const Box& box = scrolling ? scrollBox : still;
    if (x < box.xMin) {
        stepX = 1;
        x = box.xMin;
    } else if (x > box.xMax) {
        stepX = -1;
        x = box.xMax;
    }
    if (y < box.yMin) {
        stepY = 1;
        y = box.yMin;
    } else if (y > box.yMax) {
        stepY = -1;
        y = box.yMax;
    }
    if (scrolling) {
        lastX = x;
        lastY = y;
    }
    MovePictureTo(x, y);
}

void GHuntingWeapon::CountDownToRecoil() {
    state = Firing;
    // Started at 3, the countdown passes through 2, 1 and 0, and the fourth call begins the
    // recoil.
    if (--countdown < 0) {
        stepY = kRecoilDrop;
        countdown = 3;
        state = Recoiling;
    }
}

bool GHuntingWeapon::StepShoulderRecoil() {
    // Three calls hold the last frame before the picture moves; the count of 3 marks the first of
    // them.
    if (countdown > 0) {
        if (countdown == 3)
            ShowFrame(sprite->FrameCount() - 1);
        --countdown;
        return false;
    }
    // stepY is 15 on the way down, as CountDownToRecoil left it. From 438 the fifth drop would
    // reach 513 and is cut to 500; then twelve rises of 5 would reach 440 and are cut to 443.
    MovePicture(0, stepY);
    if (AnchorY() > kRecoilBottom) {
        MovePictureTo(AnchorX(), kRecoilBottom);
        ShowFrame(0);
        stepY = kRecoilRise;
    }
    if (AnchorY() > kRecoilTop)
        return false;
    MovePictureTo(AnchorX(), kRecoilTop);
    stepY = 1;
    frameStep = 1;
    countdown = 3;
    state = Reloading;
    return true;
}

bool GHuntingWeapon::AwaitSound(std::int32_t id) {
    // Called every frame while waiting. The flag stays set after the sound has finished, so
    // RaiseAgain must reset it before the next reload can start its sound.
    if (!firstSoundStarted) {
        StartSound(id);
        soundWait.Start(context.sound, id, Now());
        firstSoundStarted = true;
    }
    if (!soundWait.Finished(context.sound, Now()))
        return false;
    soundWait.Clear();
    return true;
}

void GHuntingWeapon::RaiseAgain(int wait) {
    state = Raising;
    // PhaseNone makes the next Raise put the picture, hidden during the reload, back in the
    // overlay, and lets the next Fire count as a new shot.
    phase = PhaseNone;
    countdown = wait;
    stepX = stepY = 1;
    firstSoundStarted = secondSoundStarted = false;
}

void GHuntingWeapon::MovePicture(int dx, int dy) {
    MovePictureTo(AnchorX() + dx, AnchorY() + dy);
}

void GHuntingWeapon::MovePictureTo(int x, int y) {
    if (!sprite)
        return;
    // Marked both before and after the move, since the old place must be repainted as well as the
    // new one.
    const bool unlisted = sprite->Notifier() == nullptr;
    if (unlisted)
        MarkForRedraw(sprite.get());
    sprite->MoveTo(x, y);
    if (unlisted)
        MarkForRedraw(sprite.get());
}

int GHuntingWeapon::AnchorX() const {
    return sprite ? sprite->AnchorX() : kStartX;
}

int GHuntingWeapon::AnchorY() const {
    // Without a picture the height always reads 510, so RaiseStep never gets above a ready line of
    // 438 and the weapon never becomes ready.
    return sprite ? sprite->AnchorY() : kStartY;
}

void GHuntingWeapon::PlaceAtPicture(GSprite* s, int dx, int dy) const {
    if (s == nullptr)
        return;
    // The offset is in screen pixels, but the sprite is positioned in its viewport's source, so a
    // one-pixel rectangle is converted first.
    plat::Rect at{AnchorX() + dx, AnchorY() + dy, AnchorX() + dx + 1, AnchorY() + dy + 1};
    if (s->Viewport() != nullptr)
        s->Viewport()->ScreenToSource(&at);
    s->MoveTo(at.left, at.top);
}

int GHuntingWeapon::ScreenY(int panoramaY) const {
    GViewport* view = context.graphics ? context.graphics->FullViewport() : nullptr;
    if (view == nullptr || view->Source() == nullptr)
        return panoramaY;
    plat::Rect r{0, panoramaY, 1, panoramaY + 1};
    view->SourceToScreen(&r);
    return r.top;
}

void GHuntingWeapon::ShowInOverlay(GSprite* s) const {
    GSpriteList* list = Overlay();
    // The Contains test keeps a sprite from being listed twice. The list does not own it: whoever
    // does must hide it before freeing it.
    if (s != nullptr && list != nullptr && !list->Contains(s))
        list->Add(s);
}

void GHuntingWeapon::HideFromOverlay(GSprite* s) const {
    GSpriteList* list = Overlay();
    if (s != nullptr && list != nullptr)
        list->Remove(s);
}

void GHuntingWeapon::ShowInBackground(GSprite* s) const {
    GSpriteList* list = Background();
    if (s != nullptr && list != nullptr && !list->Contains(s))
        list->Add(s);
}

void GHuntingWeapon::HideFromBackground(GSprite* s) const {
    GSpriteList* list = Background();
    if (s != nullptr && list != nullptr)
        list->Remove(s);
}

void GHuntingWeapon::MarkForRedraw(const GSprite* s) const {
    if (s == nullptr || context.graphics == nullptr || s->CurrentFrame() == nullptr)
        return;
    const plat::Rect r = s->ScreenRect();
    context.graphics->AddDirty(&r);
}

void GHuntingWeapon::ShowFrame(int index) {
    if (sprite)
        sprite->SetFrame(index);
}

void GHuntingWeapon::CreateScope(const plat::Rect& window) {
    if (context.makeScope && sprite)
        scope = context.makeScope(sprite.get(), window);
}

void GHuntingWeapon::DeleteScope() {
    if (!scope)
        return;
    // Marked while the scope still exists, so the area it covered with the picture is repainted.
    if (sprite)
        MarkForRedraw(sprite.get());
    scope.reset();
    // The scope drew the picture into its own surface, gone now.
    if (sprite && context.graphics != nullptr) {
        sprite->AttachTo(context.graphics->Back(), context.graphics->UpperViewport());
        sprite->SetViaViewport(true);
    }
}

void GHuntingWeapon::PlaySound(std::int32_t id) const {
    if (context.sound == nullptr)
        return;
    // Stopping and rewinding make a sound that is still playing start over from the beginning.
    context.sound->Stop(id);
    context.sound->SetPosition(id, 0);
    context.sound->Play(id, 0);
}

void GHuntingWeapon::StartSound(std::int32_t id) const {
    if (context.sound != nullptr)
        context.sound->Play(id, 0);
}

void GHuntingWeapon::LoadSounds(const std::int32_t* ids, int count) {
    // Keeps only the pointer, for unloading in the destructor, so the array must outlive the
    // weapon. Call it once per weapon: a second call would forget the first set.
    loadedSounds = ids;
    loadedCount = count;
    if (context.sound != nullptr)
        context.sound->LoadSounds(ids, count);
}

std::uint32_t GHuntingWeapon::Now() const {
    return plat::GetTickCount();
}

GSpriteList* GHuntingWeapon::Overlay() const {
    return context.graphics ? context.graphics->OverlaySprites() : nullptr;
}

GSpriteList* GHuntingWeapon::Background() const {
    return context.graphics ? context.graphics->BackgroundSprites() : nullptr;
}

bool GHuntingWeapon::ScrollPending() const {
    return context.scrollPending && context.scrollPending();
}

int GHuntingWeapon::PanoramaWidth() const {
    GViewport* view = context.graphics ? context.graphics->FullViewport() : nullptr;
    // 0 tells callers that there is no panorama to wrap around.
    if (view == nullptr || view->Source() == nullptr)
        return 0;
    return view->Source()->Width();
}
