/*
 * Scales 16-bit frames in place by one gain per frame; the reduction carries over between calls,
 * so a stream's blocks must come in order.
 */
#include "Desktop/PeakLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace desktop {

PeakLimiter::PeakLimiter(int sampleRate, float makeupGain, float ceiling, float releaseSeconds)
    : makeupGain_(makeupGain),
      ceiling_(ceiling * 32767.0f),
      // After releaseSeconds the reduction has come back by all but 1/e of its depth.
      releaseFactor_(std::exp(-1.0f / (float(sampleRate) * releaseSeconds))) {}

void PeakLimiter::process(int16_t* samples, size_t frames, int channels) {
    for (size_t frame = 0; frame < frames; ++frame) {
        int16_t* s = samples + frame * size_t(channels);
        int loudest = 0;
        for (int c = 0; c < channels; ++c) loudest = std::max(loudest, std::abs(int(s[c])));
        reduction_ = 1.0f - (1.0f - reduction_) * releaseFactor_;
        const float peak = float(loudest) * makeupGain_ * reduction_;
        // Checked after the release step, so recovery cannot lift this frame too high: a peak of
        // 40000 under a ceiling of 30000 cuts the reduction to three quarters before any sample is
        // written.
        if (peak > ceiling_) reduction_ *= ceiling_ / peak;
        const float gain = makeupGain_ * reduction_;
        for (int c = 0; c < channels; ++c) {
            const float out = std::clamp(float(s[c]) * gain, -ceiling_, ceiling_);
            s[c] = int16_t(std::lround(out));
        }
    }
}

}  // namespace desktop
