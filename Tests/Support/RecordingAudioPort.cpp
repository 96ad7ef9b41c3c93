/*
 * Logs music and effect calls in place of playing them, and keeps flags that say what would be
 * sounding. Effects stay in the order they were started; stopping, pausing and resuming by id go
 * through find and change flags only, so a stopped effect can still be inspected, and an unknown
 * id is ignored.
 */
#include "Tests/Support/RecordingAudioPort.h"

#include <utility>

namespace engine::testing {

const RecordingAudioPort::EffectPlay* RecordingAudioPort::effect(unsigned id) const {
    for (const auto& play : effects)
        if (play.id == id) return &play;
    return nullptr;
}

RecordingAudioPort::EffectPlay* RecordingAudioPort::find(unsigned id) {
    // Shares the const lookup; dropping const is allowed because this object is not const here.
    return const_cast<EffectPlay*>(std::as_const(*this).effect(id));
}

std::vector<const RecordingAudioPort::EffectPlay*> RecordingAudioPort::effectsPlaying() const {
    std::vector<const EffectPlay*> playing;
    for (const auto& play : effects)
        if (!play.stopped && !play.paused) playing.push_back(&play);
    return playing;
}

void RecordingAudioPort::clear() {
    // The assignment resets every field, so the flag is carried across it. Effect ids start again
    // at 1.
    const bool device = hasDevice;
    *this = RecordingAudioPort();
    hasDevice = device;
}

bool RecordingAudioPort::preloadMusic(const std::string& path) {
    preloadedMusic.push_back(path);
    return true;
}

void RecordingAudioPort::playMusic(const std::string& path, bool loop) {
    musicPlays.push_back({path, loop, musicVolume()});
    musicPlaying = true;
    musicPaused = false;
}

void RecordingAudioPort::stopMusic() {
    ++musicStops;
    musicPlaying = musicPaused = false;
}

// With no music playing this leaves the flag false, so a pause cannot hold back a later start.
void RecordingAudioPort::pauseMusic() { musicPaused = musicPlaying; }

void RecordingAudioPort::resumeMusic() { musicPaused = false; }

bool RecordingAudioPort::preloadEffect(const std::string& path) {
    preloadedEffects.push_back(path);
    return true;
}

unsigned RecordingAudioPort::playEffect(const std::string& path, bool loop, float volume) {
    // The id is the place in the list plus one. It stays unique because entries leave only through
    // clear().
    const unsigned id = unsigned(effects.size()) + 1;
    effects.push_back({id, path, loop, volume});
    return id;
}

void RecordingAudioPort::stopEffect(unsigned id) {
    if (auto* play = find(id)) play->stopped = true;
}

void RecordingAudioPort::pauseEffect(unsigned id) {
    // A stopped effect never becomes paused.
    if (auto* play = find(id)) play->paused = !play->stopped;
}

void RecordingAudioPort::resumeEffect(unsigned id) {
    if (auto* play = find(id)) play->paused = false;
}

void RecordingAudioPort::stopAllEffects() {
    for (auto& play : effects) play.stopped = true;
}

void RecordingAudioPort::pauseAllEffects() {
    for (auto& play : effects) play.paused = !play.stopped;
}

void RecordingAudioPort::resumeAllEffects() {
    for (auto& play : effects) play.paused = false;
}

}  // namespace engine::testing
