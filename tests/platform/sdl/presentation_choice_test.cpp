// Which presentation path the program takes: the settings win, a display
// without a GPU never gets OpenGL's software rasteriser, and otherwise the
// accelerated renderer's own report decides.

#include "presentation_choice.h"

#include <gtest/gtest.h>

namespace plat::sdl {
namespace {

// An empty optional means that the setting and the facts do not settle the matter and the renderer
// has to be asked. A path means that the choice is final without it.
TEST(PresentationChoice, SettingsAndWhatIsKnownDecideBeforeTheRenderer) {
    using P = PresentationPath;
    using S = PresentationSetting;
    struct Case {
        const char* what;
        S setting;
        PresentationFacts facts;
        std::optional<P> expected;
    };
    // The facts are the video driver's name, whether software OpenGL is forced, and whether a GPU
    // device exists. The rows also fix the precedence: asking for Accelerated overrides a missing
    // GPU, but the dummy driver overrides even that request.
    const Case cases[] = {
        {"a GPU: the renderer is asked", S::Auto, {"x11", false, true}, std::nullopt},
        {"no GPU device: framebuffer", S::Auto, {"x11", false, false}, P::Framebuffer},
        {"software OpenGL forced", S::Auto, {"wayland", true, true}, P::Framebuffer},
        {"settings ask for the framebuffer", S::Framebuffer, {"x11", false, true}, P::Framebuffer},
        {"settings ask for the GPU without one",
         S::Accelerated,
         {"x11", false, false},
         P::Accelerated},
        {"no display behind SDL's dummy driver",
         S::Accelerated,
         {"dummy", false, true},
         P::Framebuffer},
        {"nor behind the offscreen driver", S::Auto, {"offscreen", false, true}, P::Framebuffer},
    };
    // The trace adds the row's description to a failure, since the compared values alone do not
    // tell the rows apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChooseBeforeRenderer(c.setting, c.facts), c.expected);
    }
}

// An unknown word falls back to Auto instead of being an error, so a mistyped setting still leaves
// a working choice.
TEST(PresentationChoice, TheSettingIsReadWithoutRegardToCase) {
    EXPECT_EQ(ParsePresentationSetting("Framebuffer"), PresentationSetting::Framebuffer);
    EXPECT_EQ(ParsePresentationSetting("ACCELERATED"), PresentationSetting::Accelerated);
    EXPECT_EQ(ParsePresentationSetting("auto"), PresentationSetting::Auto);
    EXPECT_EQ(ParsePresentationSetting("nonsense"), PresentationSetting::Auto);
    EXPECT_EQ(ParsePresentationSetting(""), PresentationSetting::Auto);
}

TEST(PresentationChoice, SoftwareRasterisersAreToldFromGpus) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // The AMD row mentions LLVM and is still hardware, so a search for "LLVM" alone would misjudge
    // it. The software names also differ in case and can stand in the middle of the string, as in
    // "Mesa DRI swrast".
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlIsSoftware(c.renderer), c.software) << c.renderer;
}

} // namespace
} // namespace plat::sdl
