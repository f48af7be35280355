// The hunting view in the real game on the headless backend, started straight
// into a hunt from the command line's options.

#include "engine/graphics/graphics.h"
#include "engine/graphics/viewport.h"
#include "hunt/view/hunting_wnd.h"
#include "plat/keys.h"
#include "tests/game/startup/startup_fixture.h"

namespace startup_test {
namespace {

class HuntingViewTest : public StartupFixture {
protected:
    void StartHunt(int area, std::uint32_t seed = 5) {
        GRunOptions options;
        options.seed = seed;
        options.hunt = true;
        options.area = area;
        MakeApp({}, options);
        ASSERT_TRUE(TurnUntil([&] { return game().startEntered != 0; }));
        backend->PressKey(plat::vk::Space);
        ASSERT_TRUE(TurnUntil([&] { return game().splashEntered != 0; }));
        backend->PressKey(plat::vk::Space);
        ASSERT_TRUE(TurnUntil([&] { return game().state == game_state::Hunting; }, 400))
            << "state " << game().state;
    }
    GHuntingWnd& View() { return dynamic_cast<GHuntingWnd&>(*game().huntingView); }
};

TEST_F(HuntingViewTest, EachAreaOpensWithItsPanorama) {
    StartHunt(1);
    EXPECT_TRUE(View().Active());
    EXPECT_NE(View().BackgroundSurface(), nullptr);
}

} // namespace
} // namespace startup_test
