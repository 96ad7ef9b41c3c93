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

    /// Installs the host's port (null for none) and hands it the music volume.
    void setPort(AudioPort* port);
    AudioPort* getPort() const { return port_; }

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    /// 0 to 1; what was set, whether or not a device plays it.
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
    /// 0 to 1; effects started from now on play at this volume.
    void setEffectsVolume(float volume);

private:
    /// The port while it has a device, else null.
    AudioPort* device() const;
    /// The full path of a sound, or empty (reported once) when no search folder has it.
    std::string resolve(const std::string& file) const;
    AudioPort* port_ = nullptr;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
