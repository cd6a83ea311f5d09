#include "engine/platform/desktop/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr float kTau = 6.2831853f;

// A clip under construction: voices are added into one buffer, then it is levelled.
class Clip {
public:
    Clip(int rate, float seconds) : rate_(rate), samples_(static_cast<std::size_t>(rate * seconds), 0.0f) {}

    // A tone from `f0` gliding to `f1` Hz, starting at `start` seconds, with a quick attack and
    // an exponential decay; `harmonics` adds odd overtones for a warmer, woodier sound.
    void Tone(float start, float seconds, float f0, float f1, float gain, float decay, int harmonics = 1) {
        float phase = 0;
        ForSpan(start, seconds, [&](std::size_t i, float t) {
            float f = f0 + (f1 - f0) * (t / seconds);
            phase += kTau * f / static_cast<float>(rate_);
            float v = 0;
            for (int h = 1; h <= harmonics; h += 2)
                v += std::sin(phase * static_cast<float>(h)) / static_cast<float>(h);
            samples_[i] += v * gain * Envelope(t, decay);
        });
    }

    // Noise through a one-pole low-pass whose cut-off glides from `c0` to `c1` (0 to 1).
    void Noise(float start, float seconds, float c0, float c1, float gain, float decay) {
        float state = 0;
        ForSpan(start, seconds, [&](std::size_t i, float t) {
            float cut = c0 + (c1 - c0) * (t / seconds);
            state += cut * (NextNoise() - state);
            samples_[i] += state * gain * Envelope(t, decay);
        });
    }

    // Scales the clip so its loudest sample is `peak`, and fades the last milliseconds out.
    std::vector<float> Levelled(float peak) {
        float top = 0;
        for (float s : samples_) top = std::max(top, std::fabs(s));
        float k = top > 0 ? peak / top : 0;
        std::size_t fade = std::min<std::size_t>(samples_.size(), static_cast<std::size_t>(rate_ / 200));
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            float tail = 1;
            if (i + fade >= samples_.size())
                tail = static_cast<float>(samples_.size() - i) / static_cast<float>(fade);
            samples_[i] *= k * tail;
        }
        return std::move(samples_);
    }

private:
    template <class Fn>
    void ForSpan(float start, float seconds, Fn&& fn) {
        auto first = static_cast<std::size_t>(start * static_cast<float>(rate_));
        auto count = static_cast<std::size_t>(seconds * static_cast<float>(rate_));
        for (std::size_t n = 0; n < count && first + n < samples_.size(); ++n)
            fn(first + n, static_cast<float>(n) / static_cast<float>(rate_));
    }
    static float Envelope(float t, float decay) {
        constexpr float kAttack = 0.004f;
        return std::min(1.0f, t / kAttack) * std::exp(-t * decay);
    }
    float NextNoise() {
        noise_ = noise_ * 1664525u + 1013904223u;
        return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    int rate_;
    std::vector<float> samples_;
    std::uint32_t noise_ = 22222u;
};

std::vector<float> Launch(int rate) {
    Clip c(rate, 0.55f);
    c.Tone(0, 0.18f, 140, 60, 0.8f, 14);          // the arm's thump
    c.Noise(0.02f, 0.5f, 0.04f, 0.35f, 0.9f, 5);  // the ball's whoosh rising
    return c.Levelled(0.8f);
}

std::vector<float> Brick(int rate) {
    Clip c(rate, 0.22f);
    c.Noise(0, 0.05f, 0.6f, 0.2f, 0.7f, 60);
    c.Tone(0, 0.2f, 320, 240, 0.8f, 26, 5);
    return c.Levelled(0.7f);
}

// A knock of brick on brick, short enough that a crash of many is still heard as many. Its two
// partials are a wood block's, not a harmonic pair, so that it clacks rather than rings; the game
// plays it faster for small blows and slower for big ones.
std::vector<float> Clack(int rate) {
    Clip c(rate, 0.14f);
    c.Noise(0, 0.03f, 0.9f, 0.3f, 0.8f, 110);
    c.Tone(0, 0.14f, 820, 760, 0.9f, 38);
    c.Tone(0, 0.09f, 2270, 2150, 0.35f, 60);
    return c.Levelled(0.8f);
}

std::vector<float> Result(int rate) {
    Clip c(rate, 1.1f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C, E, G, C
    for (int i = 0; i < 4; ++i)
        c.Tone(static_cast<float>(i) * 0.12f, 0.7f, notes[i], notes[i], 0.5f, 4.5f, 3);
    c.Tone(0.48f, 0.6f, 1318.5f, 1318.5f, 0.25f, 5);
    return c.Levelled(0.75f);
}

std::vector<float> Click(int rate) {
    Clip c(rate, 0.06f);
    c.Tone(0, 0.06f, 1400, 900, 1, 70);
    return c.Levelled(0.55f);
}

}  // namespace

SoundClips SynthesizeGameSounds(int sampleRate) {
    return {{"catapultLaunch", Launch(sampleRate)},
            {"bricksHit", Brick(sampleRate)},
            {"brickClack", Clack(sampleRate)},
            {"result", Result(sampleRate)},
            {"buttonClick", Click(sampleRate)}};
}

}  // namespace engine
