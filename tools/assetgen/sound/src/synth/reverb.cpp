/*
 * Adds an echo tail to a dry sound. Each dry sample goes to six delay loops side by side; their
 * sum passes through two shorter delay stages in series and is added to the dry sample at the wet
 * level. The delay lines keep their contents from sample to sample, so the loop must run in time
 * order and goes on past the input with zeros to let the tail ring out.
 */
#include "tools/assetgen/sound/src/synth/reverb.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace assetgen::sound {

namespace {

class Comb {
public:
    // The length must be at least 1, since process reads line_[pos_] and wraps pos_ by the line's
    // size.
    Comb(std::size_t length, double feedback, double damping)
        : line_(length, 0.0f), feedback_(static_cast<float>(feedback)),
          damping_(static_cast<float>(damping)) {}
    float process(float x) {
        const float out = line_[pos_];
        // Smooths what goes back into the line, so high frequencies lose more on each round than
        // low ones; a steady level passes unchanged.
        store_ = out * (1.0f - damping_) + store_ * damping_;
        line_[pos_] = x + store_ * feedback_;
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    float feedback_, damping_, store_ = 0.0f;
    std::size_t pos_ = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : line_(length, 0.0f) {}
    float process(float x) {
        const float delayed = line_[pos_];
        const float out = delayed - 0.5f * x;
        line_[pos_] = x + 0.5f * delayed;
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
};

} // namespace

Signal reverberate(const Signal& dry, const ReverbShape& shape) {
    // Mutually prime delays (in ms at size 1) keep the echoes from lining up.
    constexpr std::array<double, 6> kCombMs = {53.1, 61.7, 71.3, 79.9, 89.3, 97.7};
    constexpr std::array<double, 2> kAllPassMs = {7.1, 2.3};
    std::vector<Comb> combs;
    for (double ms : kCombMs) {
        const double seconds = ms * 0.001 * shape.size;
        // Longer lines get a smaller factor, so the loops fall at one rate: 53.1 ms with a decay
        // of 1.5 s gives 10^-0.106, about 0.78 per round.
        const double feedback = std::pow(10.0, -3.0 * seconds / shape.decay);
        combs.emplace_back(samplesFor(seconds), feedback, shape.damping);
    }
    std::vector<AllPass> passes;
    for (double ms : kAllPassMs)
        passes.emplace_back(samplesFor(ms * 0.001));

    Signal out(dry.size() + samplesFor(shape.decay), 0.0f);
    // Dividing by the number of combs keeps the tail's level from growing with their count.
    const float wet = static_cast<float>(shape.wet / static_cast<double>(combs.size()));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float x = i < dry.size() ? dry[i] : 0.0f;
        float tail = 0.0f;
        for (Comb& c : combs)
            tail += c.process(x);
        for (AllPass& p : passes)
            tail = p.process(tail);
        out[i] = x + wet * tail;
    }
    return out;
}

} // namespace assetgen::sound
