#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Desktop/PeakLimiter.h"

namespace desktop {
namespace {

constexpr int kRate = 44100;
constexpr float kMakeup = 128.0f / 45.0f;
constexpr float kCeiling = 0.89f;

/// Stereo frames of a sine of the given amplitude (fraction of full scale) and length.
std::vector<int16_t> sine(float amplitude, float seconds, float hertz = 440) {
    std::vector<int16_t> samples;
    for (int i = 0; i < int(seconds * kRate); ++i) {
        auto v = int16_t(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hertz * i / kRate)));
        samples.push_back(v);
        samples.push_back(v);
    }
    return samples;
}

int loudest(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

TEST(PeakLimiter, AMixThatFitsComesBackAtItsOwnLevel) {
    // Mixed 45/128 down, a sine that peaks at half of full scale after the make-up is untouched by the limiter.
    auto in = sine(0.5f / kMakeup, 0.5f);
    auto out = in;
    PeakLimiter limiter(kRate, kMakeup, kCeiling, 0.15f);
    limiter.process(out.data(), out.size() / 2, 2);
    EXPECT_FLOAT_EQ(limiter.reduction(), 1.0f);
    for (size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(out[i], in[i] * kMakeup, 1.0) << i;
}

TEST(PeakLimiter, APileOfSoundsNeverPassesTheCeilingAndTheGainComesBack) {
    // A loud burst (its make-up would be over twice full scale) between two quiet stretches.
    struct Case {
        float burst;
        int channels;
    };
    for (Case c : {Case{0.4f, 2}, Case{0.99f, 2}, Case{0.8f, 1}}) {
        SCOPED_TRACE(testing::Message() << "burst " << c.burst << " channels " << c.channels);
        std::vector<int16_t> signal;
        for (auto part : {sine(0.1f, 0.2f), sine(c.burst, 0.3f), sine(0.1f, 1.0f)}) {
            for (size_t i = 0; i < part.size(); i += size_t(3 - c.channels)) signal.push_back(part[i]);
        }
        PeakLimiter limiter(kRate, kMakeup, kCeiling, 0.15f);
        // In blocks as the mixer hands them over.
        for (size_t at = 0; at < signal.size(); at += 2048) {
            size_t samples = std::min<size_t>(2048, signal.size() - at);
            limiter.process(signal.data() + at, samples / size_t(c.channels), c.channels);
        }
        EXPECT_LE(loudest(signal), int(std::lround(kCeiling * 32767)));
        // The burst itself is still loud, not squashed to nothing.
        const size_t burstStart = size_t(0.2f * kRate) * size_t(c.channels);
        EXPECT_GT(loudest(signal, burstStart, burstStart + size_t(0.3f * kRate) * size_t(c.channels)),
                  int(0.85f * 32767));
        // A second after the burst the quiet sine is back at its full level.
        const size_t tail = size_t(1.4f * kRate) * size_t(c.channels);
        EXPECT_NEAR(loudest(signal, tail), 0.1f * kMakeup * 32767, 0.01 * 32767);
    }
}

}  // namespace
}  // namespace desktop
