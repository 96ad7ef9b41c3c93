#pragma once
// The audio front: background music and sound effects by file name, through the host's audio port.

#include <string>

namespace engine {

class AudioPort;

/// Names are looked up through the search paths. With no port, or a port with no device, every call is a
/// silent no-op that still answers sensibly.
class Audio {
public:
    static Audio* getInstance();
    static void destroyInstance();

    void setPort(AudioPort* port) { port_ = port; }
    AudioPort* getPort() const { return port_; }

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    /// 0 to 1.
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    /// Returns the effect's id, 0 when nothing played.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

private:
    std::string resolve(const std::string& file) const;
    AudioPort* port_ = nullptr;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
