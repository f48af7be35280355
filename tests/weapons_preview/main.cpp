// weapons_preview DATA_DIR OUT_DIR: draws each weapon over the first area's
// panorama with a few trees, at the moments a player sees — ready, just
// fired, recoiling, reloading, up again — and the binoculars at two
// magnifications with the view across the panorama's right edge, and writes
// each screen as a BMP file into OUT_DIR.

#include "engine/graphics/bmp_writer.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_info.h"
#include "engine/graphics/image.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/graphics/sprite_list.h"
#include "engine/graphics/sprite_map.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/viewport.h"
#include "engine/sound/dx_sound.h"
#include "hunt/instruments/zoom.h"
#include "ids/weapon_frames.h"
#include "ids/weapons.h"
#include "plat/audio_device.h"
#include "plat/headless_backend.h"
#include "weapons/make_weapon.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The part of the screen the panorama fills, 640 columns by 407 rows. The view's middle column is
// 320, which is why a view meant to centre on panorama column x starts at x - 320.
constexpr plat::Rect kView{0, 0, 640, 407};
constexpr int kViewTop = 170; // the aim a little below the horizon

// Holds all that the drawing needs for the whole run. The members point at each other (the
// viewports at graphics, the trees at the surfaces and maps), so a Stage must stay where it was
// built. Members are destroyed in reverse order: the trees go first, while the list and surfaces
// they use still exist. Keep new members after whatever they point to.
struct Stage {
    plat::HeadlessBackend* backend = nullptr;
    GGraphics graphics;
    GImage panoramaImage;
    GSurface panorama;
    GSpriteMap control;
    GSurface controlSprites;
    GSpriteMap scene;
    GSurface sceneSprites;
    GViewport full{&graphics};
    GViewport upper{&graphics};
    GSpriteList background;
    GSpriteList overlay;
    GDXSound sound;
    std::array<plat::PaletteEntry, 256> palette{};
    std::vector<std::unique_ptr<GScaledSprite>> trees;
    std::filesystem::path out;
};

// Reads the file whole. One that cannot be opened gives an empty vector and no error of its own,
// so the loader that gets the bytes has to judge them.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the back surface as it stands and draws nothing, so the caller must have finished the
// picture first. A file of the same name is overwritten.
void Save(Stage& s, const std::string& name) {
    GSurface* back = s.graphics.Back();
    const std::vector<std::uint8_t> bmp = EncodeBmp8(back->Raw()->Pixels(), back->Raw()->Pitch(),
                                                     back->Width(), back->Height(), s.palette);
    std::ofstream(s.out / (name + ".bmp"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    std::printf("%s\n", (s.out / (name + ".bmp")).c_str());
}

// Moves the view so that its top left corner lies at (x, y) of the panorama. The redraw is asked
// for here because a new view changes far more than the dirty parts that Frame draws.
void Scroll(Stage& s, int x, int y = kViewTop) {
    s.full.Attach(&s.panorama, s.graphics.Back(), &kView, x, y);
    s.graphics.RedrawRect(nullptr);
}

// A frame as the hunting screen draws it: the changed parts of the scene,
// then the weapon's step, which draws its scope over them.
void Frame(Stage& s, GHuntingWeapon* w) {
    s.graphics.RedrawDirty();
    if (w != nullptr)
        w->Update();
    // The clock is stepped by hand, 33 a frame, so a run does not depend on the machine's speed: a
    // wait of 300 frames covers 9900 on this clock.
    s.backend->AdvanceClock(33);
}

void AddTree(Stage& s, int set, int x, int y, int depth, double scale) {
    auto t = std::make_unique<GScaledSprite>(x, y, depth, &s.sceneSprites, set, &s.scene);
    t->AttachTo(&s.panorama, &s.full);
    t->SetViaViewport(true);
    t->SetSpriteKind(2);
    t->SetScale(scale);
    // The list gets a plain pointer and s.trees the ownership, so get() has to come before the
    // move. The pointer stays good when the vector grows, since only the unique_ptrs move.
    s.background.Add(t.get());
    s.trees.push_back(std::move(t));
}

bool Setup(Stage& s, const std::filesystem::path& data) {
    s.backend = &plat::InstallHeadlessBackend();
    s.backend->SetClock(100000);
    std::filesystem::current_path(data);
    // The order matters and || keeps it: the panorama surface is made only once the graphics are
    // up and the image is loaded. The image's path is relative, hence the change of directory
    // above.
    if (!s.graphics.Initialize(nullptr, 640, 480, 8) || !s.panoramaImage.Load("Images\\BG01.bmp") ||
        !s.panorama.CreateFromImage(&s.graphics, &s.panoramaImage, false))
        return false;
    std::array<GColour, 256> colours{};
    s.panoramaImage.GetColours(0, 256, colours.data());
    for (int i = 0; i < 256; ++i)
        s.palette[i] = {colours[i].red, colours[i].green, colours[i].blue, 0};
    if (!s.control.LoadFromBytes(ReadFile(data / "control.spf")) ||
        !s.controlSprites.CreateFromSpriteMap(&s.graphics, &s.control) ||
        !s.scene.LoadFromBytes(ReadFile(data / "scene01.spf")) ||
        !s.sceneSprites.CreateFromSpriteMap(&s.graphics, &s.scene))
        return false;
    // Views that start at column 2240 run to 2879, past the panorama's edge at 2560, and rely on
    // this wrap.
    s.full.SetWrap(true, false);
    const plat::Rect upperRect{0, 0, 640, 425};
    s.upper.Attach(s.graphics.Primary(), s.graphics.Back(), &upperRect, 0, 0);
    GGraphicsInfo info;
    info.backgroundSprites = &s.background;
    info.overlaySprites = &s.overlay;
    info.fullViewport = &s.full;
    info.upperViewport = &s.upper;
    s.graphics.SetInfo(&info);
    s.full.SetNotifier(s.background.Notifier());
    // Trees in front of the view's centre and across the panorama's edge.
    AddTree(s, 14, 1180, 560, 60000, 0.35);
    // The weapon views start at 1000 and centre on 1320, so the trees at 1180 and 1420 stand 140
    // left and 100 right of the middle.
    AddTree(s, 15, 1420, 600, 40000, 0.5);
    // In a view from 2240 this tree is at view column 290 and the next, at 20 past the edge, at
    // 340: one on each side of the seam.
    AddTree(s, 16, 2530, 580, 50000, 0.4);
    AddTree(s, 14, 20, 620, 30000, 0.6);
    // One standing across the edge just below the horizon, where the
    // binoculars look.
    AddTree(s, 15, 2548, 470, 90000, 0.12);
    plat::SetAudioStreamOpener(nullptr);
    return true;
}

// Takes one weapon through a full cycle, each wait starting where the last ended. The waits have
// frame limits, so a weapon that never reaches a state yields a telling picture instead of a hang.
void Weapon(Stage& s, std::int32_t id, const char* name, const WeaponContext& context,
            plat::Random& random) {
    Scroll(s, 1000);
    std::unique_ptr<GHuntingWeapon> w = MakeWeapon(id, context, random);
    w->Raise();
    for (int i = 0; i < 300 && w->State() != GHuntingWeapon::Ready; ++i)
        Frame(s, w.get());
    for (int i = 0; i < 10; ++i)
        Frame(s, w.get());
    Save(s, std::string(name) + "-1-ready");
    w->Fire();
    for (int i = 0; i < 3; ++i)
        Frame(s, w.get());
    Save(s, std::string(name) + "-2-fired");
    for (int i = 0; i < 600 && w->State() != GHuntingWeapon::Recoiling; ++i)
        Frame(s, w.get());
    for (int i = 0; i < 6; ++i)
        Frame(s, w.get());
    Save(s, std::string(name) + "-3-recoil");
    // Where the shot ended: the arrow gone, the rocket's explosion.
    for (int i = 0; i < 300 && !w->ShotEnded(); ++i)
        Frame(s, w.get());
    // Frame redraws before it updates the weapon, so what the last Update changed shows only after
    // one more frame.
    Frame(s, w.get());
    Save(s, std::string(name) + "-3b-shot-ended");
    for (int i = 0; i < 600 && w->State() != GHuntingWeapon::Reloading; ++i)
        Frame(s, w.get());
    for (int i = 0; i < 8; ++i)
        Frame(s, w.get());
    Save(s, std::string(name) + "-4-reloading");
    for (int i = 0; i < 3000 && w->State() != GHuntingWeapon::Ready; ++i)
        Frame(s, w.get());
    for (int i = 0; i < 10; ++i)
        Frame(s, w.get());
    Save(s, std::string(name) + "-5-up-again");
    if (w->Scope() != nullptr) {
        // The scope with the view across the panorama's right edge.
        Scroll(s, 2560 - 320);
        // Scroll has redrawn the scene, and the scope is drawn by the weapon's Update, so frames
        // must run before the picture is saved.
        for (int i = 0; i < 4; ++i)
            Frame(s, w.get());
        Save(s, std::string(name) + "-6-scope-across-the-edge");
    }
    // Destroyed before the redraw, not at the end of the function, so that the next weapon starts
    // from a scene drawn without this one.
    w.reset();
    s.graphics.RedrawRect(nullptr);
}

void Binoculars(Stage& s, double magnification, const char* name) {
    auto frame = std::make_unique<GSprite>(0, 0, 0, &s.controlSprites, weapon_frames::kBinocularSet,
                                           &s.control);
    const plat::Rect f = frame->CurrentFrame()->rect;
    frame->AttachTo(s.graphics.Back(), &s.upper);
    // MoveTo places the anchor, so the anchor's distance from the left and top edges is added to
    // the wanted corner. A frame 400 wide with its anchor 50 from the left gets x = 120 + 50 =
    // 170: its left edge lands on 120 and its middle on 320. The bottom edge lands on 425, the
    // upper viewport's height.
    frame->MoveTo(320 - f.Width() / 2 + frame->AnchorX() - frame->Left(),
                  425 - f.Height() + frame->AnchorY() - frame->Top());
    const auto& w = weapon_frames::kBinocularLens;
    const plat::Rect lens{w.left, w.top, w.right, w.bottom};
    GZoom zoom(&s.graphics, frame.get(), &lens);
    zoom.SetMagnification(magnification);
    // The lens's middle on the panorama's edge, a little below the horizon.
    const plat::Rect p = frame->ScreenRect();
    // Picks the y that puts panorama row 470 at the lens's middle. With the frame's top at 200 and
    // a lens from 40 to 140, the middle is screen row 290, so y is 180 and row 470 shows at 470 -
    // 180 = 290. The frame must already be in place.
    Scroll(s, 2560 - 320, 470 - (p.top + (lens.top + lens.bottom) / 2));
    zoom.Draw();
    Save(s, name);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: weapons_preview DATA_DIR OUT_DIR\n");
        return 2;
    }
    Stage s;
    // Made absolute before Setup changes the working directory; a relative OUT_DIR would otherwise
    // end up inside DATA_DIR.
    s.out = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(s.out);
    if (!Setup(s, std::filesystem::absolute(argv[1]))) {
        std::fprintf(stderr, "weapons_preview: the data in %s could not be read\n", argv[1]);
        return 1;
    }
    plat::Random random(7);
    WeaponContext context;
    context.graphics = &s.graphics;
    context.sound = &s.sound;
    context.controlMap = &s.control;
    context.controlSprites = &s.controlSprites;
    // Lets the weapon code get a scope without naming GZoom. The stage is captured by reference,
    // so it must outlive the context and each scope made here.
    context.makeScope = [&s](GSprite* picture, const plat::Rect& window) {
        return std::unique_ptr<GScope>(std::make_unique<GZoom>(&s.graphics, picture, &window));
    };
    const struct {
        std::int32_t id;
        const char* name;
    } weapons[] = {{weapon_id::Rifle, "rifle"},   {weapon_id::Shotgun, "shotgun"},
                   {weapon_id::Bow, "bow"},       {weapon_id::MuzzleLoader, "muzzle-loader"},
                   {weapon_id::Pistol, "pistol"}, {weapon_id::RocketLauncher, "rocket"}};
    for (const auto& w : weapons)
        Weapon(s, w.id, w.name, context, random);
    Binoculars(s, 2, "binoculars-x2-across-the-edge");
    Binoculars(s, 4, "binoculars-x4-across-the-edge");
    return 0;
}
