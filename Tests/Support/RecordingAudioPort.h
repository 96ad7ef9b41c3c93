#pragma once
// An audio port with no device behind it that remembers what it was asked to play.

#include <string>
#include <vector>

#include "Engine/ports/AudioPort.h"

namespace engine::testing {

/// Records music and effects as the game plays them, so tests can check what would have been heard. Effect ids
/// start at 1; an effect stays "playing" until stopped, since nothing here ever ends by itself.
class RecordingAudioPort : public AudioPort {
public:
    /// One start of the music, with the volume the stream was at when it started.
    struct MusicPlay {
        std::string path;
        bool loop;
        float volume;
    };
    /// One effect started, and what has happened to it since.
    struct EffectPlay {
        unsigned id;
        std::string path;
        bool loop;
        float volume;
        bool stopped = false;
        bool paused = false;
    };

    /// Whether the port reports a device; with none, the audio front never calls the other functions.
    bool hasDevice = true;

    std::vector<std::string> preloadedMusic, preloadedEffects, unloadedEffects;
    std::vector<MusicPlay> musicPlays;
    /// Every music volume set, in order; the last is the stream's volume now.
    std::vector<float> musicVolumes;
    bool musicPlaying = false, musicPaused = false;
    int musicStops = 0;
    std::vector<EffectPlay> effects;

    /// The path of the music last started, or empty.
    std::string currentMusic() const { return musicPlays.empty() ? std::string() : musicPlays.back().path; }
    /// The stream's volume now (1 before any was set).
    float musicVolume() const { return musicVolumes.empty() ? 1.0f : musicVolumes.back(); }
    /// The effect with this id, or null.
    const EffectPlay* effect(unsigned id) const;
    /// Effects started and neither stopped nor paused.
    std::vector<const EffectPlay*> effectsPlaying() const;
    /// Forgets everything recorded, keeping hasDevice.
    void clear();

    bool available() const override { return hasDevice; }
    bool preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicPlaying && !musicPaused; }
    void setMusicVolume(float volume) override { musicVolumes.push_back(volume); }
    bool preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override { unloadedEffects.push_back(path); }
    unsigned playEffect(const std::string& path, bool loop, float volume) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

private:
    EffectPlay* find(unsigned id);
};

}  // namespace engine::testing
