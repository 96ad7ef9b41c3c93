/*
 * Passes music and effect calls on to the host's audio port, once device() has confirmed that
 * there is one with a working device. File names are turned into full paths first, and a name that
 * can't be found ends the call before it reaches the port. The volumes are kept here, so they can
 * be set and read with no port at all. The music volume is pushed to the port, while the effects
 * volume goes along with each effect as it starts.
 */
#include "Engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Log.h"
#include "Engine/core/Singleton.h"
#include "Engine/ports/AudioPort.h"
#include "Engine/storage/FileUtils.h"

namespace engine {

namespace {

// Volumes are fractions; anything outside, or not a number, is brought to the nearest sensible one.
float clampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

Audio* Audio::getInstance() { return Singleton<Audio>::get(); }

void Audio::destroyInstance() { Singleton<Audio>::destroy(); }

void Audio::setPort(AudioPort* port) {
    // The port is stored first because device() looks at it. A music volume chosen before any port
    // was installed reaches the new one here.
    port_ = port;
    if (device()) port_->setMusicVolume(musicVolume_);
}

// Asked afresh on every call, so a device that comes or goes is noticed by the next one.
AudioPort* Audio::device() const { return port_ && port_->available() ? port_ : nullptr; }

std::string Audio::resolve(const std::string& file) const {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) reportMissingAsset(file, "sound not found");
    return path;
}

// ---- Music ------------------------------------------------------------------------------------------------------

void Audio::preloadBackgroundMusic(const std::string& file) {
    // Tested before the lookup, so that without a device no missing sound is reported.
    if (!device()) return;
    if (const std::string path = resolve(file); !path.empty()) port_->preloadMusic(path);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    if (!device()) return;
    if (const std::string path = resolve(file); !path.empty()) port_->playMusic(path, loop);
}

void Audio::stopBackgroundMusic() {
    if (device()) port_->stopMusic();
}

void Audio::pauseBackgroundMusic() {
    if (device()) port_->pauseMusic();
}

void Audio::resumeBackgroundMusic() {
    if (device()) port_->resumeMusic();
}

bool Audio::isBackgroundMusicPlaying() const { return device() && port_->isMusicPlaying(); }

void Audio::setBackgroundMusicVolume(float volume) {
    // Stored even with no device, so that the getter answers correctly and setPort() can pass it
    // on later.
    musicVolume_ = clampVolume(volume);
    if (device()) port_->setMusicVolume(musicVolume_);
}

// ---- Effects ----------------------------------------------------------------------------------------------------

void Audio::preloadEffect(const std::string& file) {
    if (!device()) return;
    if (const std::string path = resolve(file); !path.empty()) port_->preloadEffect(path);
}

void Audio::unloadEffect(const std::string& file) {
    if (!device()) return;
    // Unloading what was never found is not worth a report.
    if (const std::string path = FileUtils::getInstance()->fullPathForFilename(file); !path.empty())
        port_->unloadEffect(path);
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    if (!device()) return 0;
    const std::string path = resolve(file);
    return path.empty() ? 0 : port_->playEffect(path, loop, effectsVolume_);
}

void Audio::stopEffect(unsigned id) {
    // 0 is what playEffect() returns when nothing played, so callers may hand its result back here
    // unchecked.
    if (device() && id != 0) port_->stopEffect(id);
}

void Audio::pauseEffect(unsigned id) {
    if (device() && id != 0) port_->pauseEffect(id);
}

void Audio::resumeEffect(unsigned id) {
    if (device() && id != 0) port_->resumeEffect(id);
}

void Audio::stopAllEffects() {
    if (device()) port_->stopAllEffects();
}

void Audio::pauseAllEffects() {
    if (device()) port_->pauseAllEffects();
}

void Audio::resumeAllEffects() {
    if (device()) port_->resumeAllEffects();
}

// Nothing is sent to the port: playEffect() reads the value when it starts an effect.
void Audio::setEffectsVolume(float volume) { effectsVolume_ = clampVolume(volume); }

}  // namespace engine
