// Birdsong and the small creatures of the woods and meadows.

#include "tools/assetgen/sound/src/recipes/recipes.h"
#include "tools/assetgen/sound/src/recipes/shared_pieces.h"
#include "tools/assetgen/sound/src/recipes/song.h"
#include "tools/assetgen/sound/src/synth/filters.h"
#include "tools/assetgen/sound/src/synth/sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::sound::recipes {

namespace {

// The open air around a bird: a faint, short reverberation.
Signal outdoors(const Signal& s, double wet = 0.18) {
    // The wet level is the one setting callers change: the crow raises it to 0.25, while the
    // chipmunk and skylark drop to 0.12 so that their very short notes stay distinct. The eagle,
    // woodpecker, hawk and coyote call reverberate directly because they use a longer decay.
    return reverberate(s, {.decay = 0.6, .size = 0.9, .damping = 0.5, .wet = wet});
}

} // namespace

Signal nightingale(Random& r) {
    std::vector<Step> steps;
    // Slow rising "piu" whistles in a crescendo...
    for (int i = 0; i < 4; ++i)
        steps.push_back({{0.16, 1700, 2500, 0.35 + 0.15 * i, 0, 0, 0.7}, 0.09});
    // ...a run of hard "jug" notes...
    for (int i = 0; i < 8; ++i)
        steps.push_back({{0.035, r.between(3300, 3700), 1500, 0.9, 0, 0, 0.15}, 0.045});
    // A zero-length note at zero level is a rest. Its 0.08 s gap adds to the 0.045 s after the
    // last "jug", giving about 0.125 s of silence.
    steps.push_back({{0.0, 0, 0, 0}, 0.08});
    // ...a fast two-tone trill...
    for (int i = 0; i < 18; ++i)
        steps.push_back({{0.025, i % 2 ? 4300.0 : 3200.0, i % 2 ? 4000.0 : 3400.0, 0.7}, 0.012});
    steps.push_back({{0.0, 0, 0, 0}, 0.1});
    // ...and a falling flourish.
    steps.push_back({{0.28, 4600, 2000, 0.9, 18, 0.03, 0.2}, 0.1});
    return outdoors(phrase(steps, {1.0f, 0.18f, 0.05f}));
}

Signal blackbird(Random& r) {
    std::vector<Step> steps;
    const double pitches[] = {2000, 2400, 1850, 2650, 2200};
    // The order of the pitches is fixed, so the tune stays the same and chance only bends it. The
    // 2000 Hz note starts between 1900 and 2100 Hz and ends between 1700 and 2300 Hz.
    for (double hz : pitches) {
        const double len = r.between(0.14, 0.28);
        steps.push_back(
            {{len, hz * r.between(0.95, 1.05), hz * r.between(0.85, 1.15), 0.9, 6, 0.015, 0.35},
             r.between(0.04, 0.09)});
    }
    steps.push_back({{0.0, 0, 0, 0}, 0.1});
    // The squeaky twitter that ends a blackbird's verse.
    for (int i = 0; i < 7; ++i)
        steps.push_back({{0.03, r.between(5500, 7000), r.between(4500, 6000), 0.35}, 0.02});
    return outdoors(phrase(steps, {1.0f, 0.15f, 0.05f}));
}

Signal robin(Random& r) {
    // "Cheerily, cheer-up, cheerio": two-part slurred whistles in groups.
    std::vector<Step> steps;
    for (int group = 0; group < 3; ++group) {
        // The middle group sits 150 Hz higher: the bases run 2300, 2450, 2300.
        const double base = 2300 + 150 * (group % 2);
        for (int i = 0; i < 2; ++i) {
            steps.push_back(
                {{0.09, base * r.between(0.97, 1.03), base * 1.2, 0.9, 0, 0, 0.5}, 0.01});
            // Starts just under where the previous note ended, after a gap of only 0.01 s, so the
            // pair is heard as one slur. With a base of 2300 the first note rises to 2760 Hz, and
            // this one falls from 2645 to 2070 Hz.
            steps.push_back({{0.08, base * 1.15, base * 0.9, 0.8, 0, 0, 0.3}, 0.09});
        }
        steps.push_back({{0.0, 0, 0, 0}, 0.2});
    }
    return outdoors(phrase(steps, {1.0f, 0.2f, 0.06f}));
}

Signal chipmunk(Random& r) {
    // Sharp "chip" notes, then a quick chattering run.
    std::vector<Step> steps;
    for (int i = 0; i < 9; ++i)
        steps.push_back({{0.03, r.between(6000, 6600), 3600, 0.9, 0, 0, 0.1}, 0.13});
    // Note plus gap shrinks from 0.16 s in the chips to 0.045 s here, which turns separate notes
    // into chatter.
    for (int i = 0; i < 14; ++i)
        steps.push_back({{0.02, r.between(5200, 6000), 4000, 0.6, 0, 0, 0.1}, 0.025});
    return outdoors(phrase(steps, {1.0f, 0.3f}), 0.12);
}

Signal crow(Random& r) {
    Signal s;
    double at = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double len = r.between(0.3, 0.4);
        const Note caw{len, r.between(560, 620), r.between(440, 480), 1.0, 0, 0, 0.25};
        mixInto(s, harshCall(r, caw, {1.0f, 0.9f, 1.1f, 0.8f, 0.6f, 0.45f, 0.3f, 0.2f}, 0.35, 0.7),
                at);
        // The caw's own random length is part of the step, so the pause stays between 0.2 and 0.3
        // s however long the caw is.
        at += len + r.between(0.2, 0.3);
    }
    return outdoors(s, 0.25);
}

Signal eagle(Random& r) {
    // A thin, high, chattering call: a long note falling into quick piping.
    std::vector<Step> steps;
    for (int verse = 0; verse < 2; ++verse) {
        steps.push_back({{0.22, 3300, 2800, 1.0, 0, 0, 0.2}, 0.05});
        // Pitch and level fall in equal steps: the sixth note glides from 2700 to 2200 Hz at level
        // 0.45. The level would turn negative at i = 11, so a longer run needs a smaller step.
        for (int i = 0; i < 6; ++i)
            steps.push_back({{0.06, 3100 - 80.0 * i, 2500 - 60.0 * i, 0.85 - 0.08 * i, 0, 0, 0.2},
                             r.between(0.03, 0.05)});
        steps.push_back({{0.0, 0, 0, 0}, 0.35});
    }
    Signal s = phrase(steps, {1.0f, 0.35f, 0.12f});
    return reverberate(s, {.decay = 1.2, .size = 1.5, .damping = 0.5, .wet = 0.3});
}

Signal blueJay(Random& r) {
    Signal s;
    double at = 0.0;
    for (int i = 0; i < 3; ++i) {
        const Note jay{0.26, r.between(2500, 2700), 1800, 1.0, 0, 0, 0.3};
        mixInto(s, harshCall(r, jay, {1.0f, 0.7f, 0.5f, 0.3f}, 0.25, 0.6), at);
        // The 0.26 repeats the note length given above. Change both together, or the pauses
        // between calls will shift.
        at += 0.26 + r.between(0.1, 0.16);
    }
    return outdoors(s);
}

Signal skylark(Random& r) {
    // A long, breathless outpouring of quick notes leaping about a high range,
    // broken now and then by a rapid trill.
    std::vector<Step> steps;
    double t = 0.0;
    // Here t only adds up the time already filled, to decide when to stop. The last entry may run
    // past 3.8 s, but by less than 0.2 s.
    while (t < 3.8) {
        if (r.chance(0.1)) {
            const double lo = r.between(3000, 4500);
            const double hi = lo * r.between(1.15, 1.35);
            for (int i = 0; i < 8; ++i)
                steps.push_back(
                    {{0.018, i % 2 ? hi : lo, i % 2 ? hi * 0.95 : lo * 1.05, 0.7}, 0.006});
            // Must match the trill notes above: 0.018 s of sound plus a 0.006 s gap is 0.024 s, so
            // eight of them take 0.192 s.
            t += 8 * 0.024;
            continue;
        }
        const double len = r.between(0.025, 0.07);
        const double from = r.between(2600, 6000);
        // Keeps wide leaps inside the song's range: a note from 6000 Hz with a factor of 1.4 would
        // reach 8400 Hz and is held to 6500.
        const double to = std::clamp(from * r.between(0.7, 1.4), 2400.0, 6500.0);
        // About one note in twelve is followed by a longer breath; the rest run almost together.
        const double gap = r.chance(0.08) ? r.between(0.06, 0.12) : r.between(0.004, 0.015);
        steps.push_back({{len, from, to, r.between(0.5, 1.0), 0, 0, r.between(0.2, 0.7)}, gap});
        t += len + gap;
    }
    return outdoors(phrase(steps, {1.0f, 0.1f}), 0.12);
}

Signal meadowlark(Random& r) {
    // Clear fluted whistles, then a bubbling fall.
    std::vector<Step> steps = {{{0.32, 2700, 2650, 0.9, 0, 0, 0.3}, 0.05},
                               {{0.22, 2200, 2050, 0.8, 0, 0, 0.3}, 0.06}};
    for (int i = 0; i < 7; ++i) {
        // Falls from 3300 to 2040 Hz over the seven notes, which leads into the closing note at
        // 1900 Hz.
        const double hz = 3300 - 210.0 * i;
        steps.push_back({{0.06, hz, hz * 0.85, 0.8, 45, 0.04, 0.3}, r.between(0.015, 0.03)});
    }
    steps.push_back({{0.18, 1900, 1650, 0.7, 30, 0.03, 0.3}, 0.1});
    return outdoors(phrase(steps, {1.0f, 0.1f, 0.03f}));
}

Signal grasshopper(Random& r) {
    // Bursts of stridulation: rapid scraping pulses, high and noisy.
    Signal s = silence(2.4);
    for (int burst = 0; burst < 3; ++burst) {
        // The latest possible burst starts at 1.70 s and its last pulse ends near 2.19 s, inside
        // the 2.4 s of silence laid down above. More bursts or pulses need a longer signal.
        const double start = 0.05 + 0.8 * burst + r.between(0, 0.05);
        for (int i = 0; i < 20; ++i) {
            // A new filter for each pulse gives it its own colour and keeps the ringing of the
            // previous pulse out of it.
            Biquad rasp = bandpass(r.between(6500, 7500), 2.0);
            // Fades the burst in over 0.25, 0.5, 0.75 and out over the same steps reversed, with
            // full level for pulses 3 to 16.
            const double fade = i < 3 ? (i + 1) / 4.0 : (i > 16 ? (20 - i) / 4.0 : 1.0);
            Signal pulse =
                render(0.012, [&](double t) { return rasp.process(r.noise()) * decay60(t, 0.01); });
            mixInto(s, pulse, start + i * 0.025, static_cast<float>(fade));
        }
    }
    return s;
}

Signal houseSparrow(Random& r) {
    // "Chirrup" and "cheep" notes, bright and nasal.
    std::vector<Step> steps;
    for (int i = 0; i < 6; ++i) {
        const double base = r.between(3300, 3800);
        // Notes 1 and 4 become two-part "chirrups"; the other four are single "cheeps".
        if (i % 3 == 1) {
            steps.push_back({{0.05, base, base * 1.25, 0.9, 0, 0, 0.6}, 0.005});
            steps.push_back(
                {{0.06, base * 1.2, base * 0.85, 0.8, 0, 0, 0.3}, r.between(0.15, 0.25)});
        } else {
            steps.push_back(
                {{0.09, base * 1.1, base * 0.9, 0.9, 0, 0, 0.35}, r.between(0.12, 0.22)});
        }
    }
    return outdoors(phrase(steps, {1.0f, 0.45f, 0.25f, 0.1f}));
}

Signal woodpecker(Random& r) {
    // Two drum rolls on a dead branch.
    Signal s = silence(2.2);
    for (int roll = 0; roll < 2; ++roll) {
        double at = 0.05 + 1.1 * roll;
        const int knocks = roll == 0 ? 20 : 16;
        for (int i = 0; i < knocks; ++i) {
            // The last three knocks die away. With 20 knocks, i = 16 still gives 1.0, then 17, 18
            // and 19 give 0.75, 0.5 and 0.25.
            const double level = i > knocks - 5 ? 0.25 * (knocks - i) : 1.0;
            const std::vector<Mode> branch = {
                {950, 0.03, 1.0}, {1750, 0.02, 0.6}, {2700, 0.012, 0.4}, {450, 0.04, 0.5}};
            Signal knock = strike(r, branch, 0.05, 0.03);
            mixInto(knock, click(r, 0.002, 6000), 0.0, 0.5f);
            mixInto(s, knock, at, static_cast<float>(level));
            // The roll speeds up: the interval shrinks from 50 ms to 38.6 ms by the 20th knock.
            // The first roll's last knock falls near 0.90 s, clear of the second roll at 1.15 s.
            at += 0.05 - 0.0006 * i;
        }
    }
    return reverberate(s, {.decay = 0.8, .size = 1.0, .damping = 0.4, .wet = 0.3});
}

Signal hawk(Random& r) {
    // The raspy descending scream, "kee-eeee-arr".
    Note scream{1.3, 2900, 2000, 1.0, 0, 0, 0.2};
    Signal s = harshCall(r, scream, {1.0f, 0.6f, 0.4f, 0.2f}, 0.5, 0.5);
    Signal rise = harshCall(r, {0.15, 2500, 3100, 0.6, 0, 0, 0.8}, {1.0f, 0.5f, 0.3f}, 0.4, 0.4);
    Signal call;
    mixInto(call, rise, 0.0);
    // The rise lasts 0.15 s, so starting the scream at 0.13 s overlaps them by 20 ms and leaves no
    // hole between the two.
    mixInto(call, s, 0.13);
    return reverberate(call, {.decay = 1.4, .size = 1.6, .damping = 0.5, .wet = 0.3});
}

Signal coyote(Random& r) {
    // A few yips, then the long howl across the valley.
    Signal s;
    // The yips and the howl share these values so that they sound like one animal.
    const std::vector<float> throat = {1.0f, 0.35f, 0.15f, 0.08f};
    double at = 0.0;
    for (int i = 0; i < 3; ++i) {
        mixInto(s, whistle({0.12, 750, 1150, 0.7, 0, 0, 0.5}, throat), at);
        at += 0.2 + r.between(0, 0.05);
    }
    at += 0.15;
    std::vector<std::pair<double, double>> pitch;
    // One pitch point per millisecond, fine enough to draw the 5.5 Hz wobble. The 2400 steps span
    // the 2.4 s used for the level curve and the tone, so the three lengths must change together.
    for (int i = 0; i <= 2400; ++i) {
        const double t = i * 0.001;
        // Both branches give 1000 Hz at t = 0.4, so the pitch does not jump where the climb turns
        // into the slow sag.
        double hz =
            t < 0.4 ? 600 + 400 * std::sin(t / 0.4 * std::numbers::pi / 2) : 1000 - 80 * (t - 0.4);
        // This extra fall is zero at 1.9 s, so the pitch bends rather than jumps: 880 Hz there,
        // 440 Hz at the end.
        if (t > 1.9)
            hz -= 800 * (t - 1.9);
        // Multiplying keeps the wobble at 2 percent of the pitch, so it narrows in hertz as the
        // howl drops.
        hz *= 1.0 + 0.02 * std::sin(2 * std::numbers::pi * 5.5 * t);
        pitch.emplace_back(t, hz);
    }
    const Curve level{{0, 0}, {0.3, 0.9}, {1.8, 0.8}, {2.4, 0}};
    Signal howl = tone(2.4, Curve(std::move(pitch)), level, throat);
    Biquad breath = bandpass(1500, 1.0);
    // The breath noise follows the howl's own level curve, so it swells and fades with it instead
    // of hissing on past the end. Dividing the index by the sample rate turns it into the seconds
    // the curve expects.
    for (std::size_t i = 0; i < howl.size(); ++i)
        howl[i] += breath.process(r.noise()) * 0.06f *
                   static_cast<float>(level.at(static_cast<double>(i) / kSampleRate));
    mixInto(s, howl, at);
    return reverberate(s, {.decay = 2.0, .size = 2.0, .damping = 0.5, .wet = 0.4});
}

} // namespace assetgen::sound::recipes
