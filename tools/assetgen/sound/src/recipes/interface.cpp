// Small sounds of the interface and of the hunter's gear.

#include "tools/assetgen/sound/src/recipes/recipes.h"
#include "tools/assetgen/sound/src/recipes/shared_pieces.h"
#include "tools/assetgen/sound/src/synth/filters.h"
#include "tools/assetgen/sound/src/synth/sources.h"

namespace assetgen::sound::recipes {

Signal buttonFocus(Random& r) {
    // A light, short tick: hovering across a row of buttons must not tire.
    Signal s =
        tone(0.035, Curve::constant(2400), Curve{{0, 0}, {0.001, 0.6}, {0.035, 0}}, {1.0f, 0.2f});
    mixInto(s, click(r, 0.002, 8000), 0.0, 0.5f);
    return s;
}

Signal buttonDown(Random& r) {
    // A firmer click with a little body under it.
    const std::vector<Mode> plastic = {{900, 0.03, 1.0}, {2100, 0.02, 0.6}, {3600, 0.012, 0.35}};
    Signal s = strike(r, plastic, 0.08);
    mixInto(s, click(r, 0.003, 9000), 0.0, 0.8f);
    mixInto(s, click(r, 0.002, 6000), 0.045, 0.4f); // the button coming back up
    return s;
}

Signal attractantScent(Random& r) {
    // The pump's click, then a short pressurised spray.
    Signal s = silence(0.7);
    const std::vector<Mode> pump = {{1400, 0.02, 1.0}, {3300, 0.012, 0.5}};
    mixInto(s, strike(r, pump, 0.05), 0.0, 0.5f);
    Biquad mist = highpass(3500);
    Biquad body = bandpass(6000, 1.0);
    const Curve level{{0, 0}, {0.02, 1.0}, {0.3, 0.8}, {0.45, 0.0}};
    mixInto(s,
            render(0.45,
                   [&](double t) {
                       const float n = r.noise();
                       return (mist.process(n) * 0.6 + body.process(n) * 0.6) * level.at(t);
                   }),
            0.03);
    return s;
}

} // namespace assetgen::sound::recipes
