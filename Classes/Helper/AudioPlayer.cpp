/*
 * Puts music, effects and their volumes behind one node. Music fades are FadeVolume actions run on
 * the player, which read and write the engine's music volume directly and leave bgmVolume_
 * untouched. Looping effects are tracked by id in loopingSfx_, and loopHolds_ decides whether they
 * may sound.
 */
#include "Helper/AudioPlayer.h"

#include <algorithm>

#include "Engine/actions/ActionManager.h"
#include "Engine/audio/Audio.h"
#include "Engine/scene/Director.h"

namespace {

engine::Audio* audio() { return engine::Audio::getInstance(); }

}  // namespace

bool AudioPlayer::init() {
    engine::Node::init();
    // Never in a scene, yet its fades must run.
    setRunningOffStage();
    setBgmVolume(1.0f);
    setSfxVolume(1.0f);
    loopingSfx_.clear();
    loopHolds_ = 0;
    return true;
}

void AudioPlayer::setBgmVolume(float volume) {
    bgmVolume_ = volume;
    audio()->setBackgroundMusicVolume(volume);
}

void AudioPlayer::setSfxVolume(float volume) {
    sfxVolume_ = volume;
    audio()->setEffectsVolume(volume);
}

void AudioPlayer::playBGM(const char* file) { playBGM(file, true); }

void AudioPlayer::playBGM(const char* file, bool loop) { fadePlayBGM(file, loop, 0); }

// A fade carries no tag and new music does not stop a fade still running: callers leave time between a fade-out
// and the next music.
void AudioPlayer::fadePlayBGM(const char* file, bool loop, float duration) {
    // A finished fade-out leaves the engine's volume at 0, so the stored volume is put back before
    // new music starts.
    audio()->setBackgroundMusicVolume(bgmVolume_);
    audio()->playBackgroundMusic(file, loop);
    if (duration > 0) {
        // FadeVolume takes its start volume from the engine when it starts, so silence must be set
        // before the fade is run.
        audio()->setBackgroundMusicVolume(0);
        runFade(engine::easeExponentialIn(FadeVolume::create(duration, bgmVolume_, false)));
    }
}

void AudioPlayer::stopBGM() { fadeStopBGM(0); }

void AudioPlayer::fadeStopBGM(float duration) {
    if (duration > 0) {
        runFade(engine::easeExponentialOut(FadeVolume::create(duration, 0.0f, true)));
    } else {
        audio()->stopBackgroundMusic();
    }
}

void AudioPlayer::runFade(engine::Ref<engine::ActionInterval> fade) {
    // The last argument adds the action paused when the node is not running, which is why init
    // marks the player as running off stage.
    engine::Director::getInstance()->getActionManager()->addAction(std::move(fade), this, !isRunning());
}

bool AudioPlayer::isBgmPlaying() const { return audio()->isBackgroundMusicPlaying(); }

unsigned AudioPlayer::playSFX(const char* file) { return playSFX(file, 1.0f); }

unsigned AudioPlayer::playSFX(const char* file, float factor) {
    // Set anew from sfxVolume_ on each call, so one call's factor does not build up in the next:
    // 0.8 with a factor of 0.5 plays at 0.4.
    audio()->setEffectsVolume(sfxVolume_ * factor);
    return audio()->playEffect(file, false);
}

void AudioPlayer::stopSFX(unsigned id) { audio()->stopEffect(id); }

unsigned AudioPlayer::playLoopingSFX(const char* file) {
    const unsigned id = audio()->playEffect(file, true);
    // The loop is started and then paused, so it has an id that a later release can resume.
    if (loopHolds_ != 0) audio()->pauseEffect(id);
    loopingSfx_.push_back(id);
    return id;
}

void AudioPlayer::stopLoopingSFX(unsigned id) {
    audio()->stopEffect(id);
    std::erase(loopingSfx_, id);
}

void AudioPlayer::stopLoopingSFXs() {
    for (unsigned id : loopingSfx_) audio()->stopEffect(id);
    loopingSfx_.clear();
}

void AudioPlayer::holdLoopingSFXs(LoopHold why) {
    loopHolds_ |= static_cast<unsigned>(why);
    for (unsigned id : loopingSfx_) audio()->pauseEffect(id);
}

void AudioPlayer::releaseLoopingSFXs(LoopHold why) {
    // With both reasons held the bits are 3; releasing Background leaves 1 and the loops stay
    // paused, and releasing PausedDay then gives 0 and resumes them.
    loopHolds_ &= ~static_cast<unsigned>(why);
    if (loopHolds_ != 0) return;
    for (unsigned id : loopingSfx_) audio()->resumeEffect(id);
}

// ---- FadeVolume ---------------------------------------------------------------------------------------------------

engine::Ref<FadeVolume> FadeVolume::create(float duration, float volume, bool stopAtEnd) {
    engine::Ref<FadeVolume> fade = engine::make<FadeVolume>();
    fade->initWithDuration(duration);
    fade->targetVolume_ = volume;
    fade->stopAtEnd_ = stopAtEnd;
    return fade;
}

engine::Ref<engine::Action> FadeVolume::clone() const { return create(duration_, targetVolume_, stopAtEnd_); }

engine::Ref<engine::Action> FadeVolume::reverse() const { return nullptr; }

void FadeVolume::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    startVolume_ = audio()->getBackgroundMusicVolume();
}

void FadeVolume::stop() {
    if (stopAtEnd_) audio()->stopBackgroundMusic();
    engine::ActionInterval::stop();
}

void FadeVolume::update(float t) {
    // Linear in t, since any easing is already in it: from 0.8 to 0, t = 0.25 gives 0.6.
    audio()->setBackgroundMusicVolume(startVolume_ + t * (targetVolume_ - startVolume_));
}

void playSound(const char* file) { AudioPlayer::getInstance()->playSFX(file); }
