#pragma once
// Recursive filters used by the recipes: second-order sections with the usual
// audio-cookbook responses, a one-pole smoother and a DC blocker.

namespace assetgen::sound {

class Biquad {
public:
    enum class Kind { Lowpass, Highpass, Bandpass, Peak };

    Biquad() = default;
    Biquad(Kind kind, double hz, double q, double gainDb = 0.0) { set(kind, hz, q, gainDb); }

    // Changes the response without clearing the filter's memory, so a recipe can
    // sweep the frequency while a sound plays.
    void set(Kind kind, double hz, double q, double gainDb = 0.0);
    float process(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Bandpass whose peak gain is 1 whatever its width.
inline Biquad bandpass(double hz, double q) {
    return Biquad(Biquad::Kind::Bandpass, hz, q);
}
inline Biquad lowpass(double hz, double q = 0.7071) {
    return Biquad(Biquad::Kind::Lowpass, hz, q);
}
inline Biquad highpass(double hz, double q = 0.7071) {
    return Biquad(Biquad::Kind::Highpass, hz, q);
}

class OnePole {
public:
    // Lowpass with the given corner frequency.
    explicit OnePole(double hz);
    float process(float x) {
        y_ += a_ * (x - y_);
        return y_;
    }

private:
    float a_;
    float y_ = 0;
};

class DcBlocker {
public:
    float process(float x) {
        const float y = x - x1_ + 0.995f * y1_;
        x1_ = x;
        y1_ = y;
        return y;
    }

private:
    float x1_ = 0, y1_ = 0;
};

} // namespace assetgen::sound
