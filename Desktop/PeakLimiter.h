#pragma once
// The last stage of the host's mix: gives back the headroom the mixer left, without ever clipping.

#include <cstddef>
#include <cstdint>

namespace desktop {

/// The mixer adds its channels into 16-bit samples and clamps each sum, so a busy battle's dozen shots, hits and
/// attacks over the music would distort. The port therefore mixes everything `headroom` below its set volume,
/// where the pile fits, and runs the sum through this limiter: it raises the sum by as much again and, wherever
/// that would pass the ceiling, turns it down at once and lets it come back over the release time. A mix that
/// fits comes out as loud as it would have without either, and no sample ever passes the ceiling.
class PeakLimiter {
public:
    /// `makeupGain`: the factor the mix was lowered by, given back (above 1); `ceiling`: the highest sample, as a
    /// fraction of full scale; `releaseSeconds`: how long the gain takes to come most of the way back.
    PeakLimiter(int sampleRate, float makeupGain, float ceiling, float releaseSeconds);

    /// Raises and limits interleaved frames of `channels` samples in place. The channels of a frame share one gain,
    /// so the stereo picture does not lean when one side is loud.
    void process(int16_t* samples, size_t frames, int channels);

    /// The limiter's own reduction now, 1 when it is not limiting.
    float reduction() const { return reduction_; }

private:
    float makeupGain_;
    float ceiling_;        ///< in sample units
    float releaseFactor_;  ///< how much of the remaining reduction is kept each frame
    float reduction_ = 1;
};

}  // namespace desktop
