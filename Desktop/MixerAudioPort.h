#pragma once
// The layer's audio port over the SDL mixer: one music stream and a fixed set of effect channels. A busy battle
// can ask for more effects at once than there are channels; then the oldest one-shot effect gives up its channel,
// and a looping effect (the black hole's vortex) is never the one cut. The sum runs through a limiter, so a
// busy battle never clips. A sound unloaded while it plays (a button's sound as the loading screen purges the
// screen it left) plays to its end and is freed after.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Desktop/PeakLimiter.h"
#include "Engine/ports/AudioPort.h"

namespace desktop {

class MixerAudioPort : public engine::AudioPort {
public:
    /// Effect channels mixed at once.
    static constexpr int kChannels = 32;

    /// Opens the sound device. Without one, logs a single line and plays silently.
    MixerAudioPort();
    ~MixerAudioPort() override;
    MixerAudioPort(const MixerAudioPort&) = delete;
    MixerAudioPort& operator=(const MixerAudioPort&) = delete;

    bool available() const override { return open_; }
    bool preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    bool preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float volume) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    /// Whether the effect with that id still holds a channel (playing or paused).
    bool isEffectPlaying(unsigned id) const { return channelOf(id) >= 0; }

private:
    /// What this port last started on a mixer channel.
    struct Channel {
        unsigned id = 0;
        bool loop = false;
        uint64_t order = 0;  ///< when it started, counted in plays
        Mix_Chunk* chunk = nullptr;
    };
    template <class Sound>
    Sound* cached(std::unordered_map<std::string, Sound*>& cache, const std::string& path, Sound* (*load)(const char*));
    Mix_Music* music(const std::string& path);
    /// The effect's sound from the cache, or from those unloaded that still play, or read now.
    Mix_Chunk* effect(const std::string& path);
    /// Whether a channel still plays (or holds paused) the sound.
    bool isSounding(const Mix_Chunk* chunk) const;
    /// Frees a sound that no channel plays, and forgets the channels that last played it.
    void freeSound(Mix_Chunk* chunk);
    /// Frees the unloaded sounds that have ended since.
    void freeEndedSounds();
    int channelOf(unsigned id) const;
    int channelForNewEffect();

    bool open_ = false;
    std::unordered_map<std::string, Mix_Music*> music_;
    std::unordered_map<std::string, Mix_Chunk*> effects_;
    /// Sounds unloaded while a channel still played them: freed once they have ended.
    std::unordered_map<std::string, Mix_Chunk*> unloaded_;
    std::vector<Channel> channels_;
    std::optional<PeakLimiter> limiter_;  ///< on the mixer's own thread once open
    int outputChannels_ = 2;
    unsigned nextId_ = 1;
    uint64_t plays_ = 0;
};

}  // namespace desktop
