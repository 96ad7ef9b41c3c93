#pragma once
// What a host gives the audio front: one music stream and numbered effect channels.

#include <string>

namespace engine {

/// Implemented by the host's mixer, or by the recording headless host. Paths are full paths.
class AudioPort {
public:
    virtual ~AudioPort() = default;
    /// False when there is no device: the game then plays silently.
    virtual bool available() const = 0;
    virtual bool preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    /// 0 to 1.
    virtual void setMusicVolume(float volume) = 0;
    virtual bool preloadEffect(const std::string& path) = 0;
    /// Lets a sound go. An effect still sounding from it plays to its end; only then is the sound freed.
    virtual void unloadEffect(const std::string& path) = 0;
    /// Plays an effect and returns its id (0 when it could not play). A looping effect is never the one cut
    /// for want of a channel.
    virtual unsigned playEffect(const std::string& path, bool loop, float volume) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
};

}  // namespace engine
