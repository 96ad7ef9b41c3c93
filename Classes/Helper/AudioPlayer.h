#pragma once
// Music with fades, one-shot and looping effects, and the two volumes the player sets.

#include <vector>

#include "Engine/actions/Action.h"
#include "Engine/scene/Node.h"
#include "Helper/Singleton.h"

/// The game's one front to the engine's audio. Music can fade in and out; looping effects are remembered so that
/// a screen can stop them all at once. The volumes live here while the game runs; nothing here saves them. The
/// player is a node that is never in a scene, so that its fades run as actions on it (on the scheduler's scaled
/// time, and paused with the other actions when a day is paused).
class AudioPlayer : public engine::Node, public Singleton<AudioPlayer> {
public:
    AudioPlayer() = default;
    ~AudioPlayer() override = default;
    /// Both volumes at 1.0, no looping effects.
    bool init() override;

    /// Music volume, 0 to 1.
    virtual float getBgmVolume() const { return bgmVolume_; }
    /// Stores the music volume and applies it at once.
    virtual void setBgmVolume(float volume);
    /// Effects volume, 0 to 1.
    virtual float getSfxVolume() const { return sfxVolume_; }
    /// Stores the effects volume and applies it at once.
    virtual void setSfxVolume(float volume);
    /// Ids of the looping effects started and not yet stopped through this player, in start order.
    virtual const std::vector<unsigned>& getLoopingSfxList() const { return loopingSfx_; }

    /// Plays looping music at the music volume.
    void playBGM(const char* file);
    void playBGM(const char* file, bool loop);
    /// Starts music, replacing any; with a duration above 0 seconds it rises from silence to the music volume.
    void fadePlayBGM(const char* file, bool loop, float duration);
    /// Stops the music at once, keeping it loaded.
    void stopBGM();
    /// Stops the music; with a duration above 0 seconds it fades out first and stops at the end of the fade.
    void fadeStopBGM(float duration);
    bool isBgmPlaying() const;

    /// Plays an effect once at the effects volume; returns its id.
    unsigned playSFX(const char* file);
    /// Plays an effect once at the effects volume times `factor`; returns its id.
    unsigned playSFX(const char* file, float factor);
    /// Stops one effect.
    void stopSFX(unsigned id);
    /// Plays an effect looping and remembers it; returns its id.
    unsigned playLoopingSFX(const char* file);
    /// Stops a looping effect and forgets every entry of it.
    void stopLoopingSFX(unsigned id);
    /// Stops every remembered looping effect, in start order, and forgets them.
    void stopLoopingSFXs();

    /// Why the looping effects are held silent. Both may hold at once: a paused day that goes to the background
    /// stays silent when it comes back, until the day is resumed too.
    enum class LoopHold : unsigned { PausedDay = 1, Background = 2 };
    /// Pauses every remembered looping effect for a reason; a loop started while any reason holds starts paused.
    void holdLoopingSFXs(LoopHold why);
    /// Lets go of a reason; once none holds, the remembered looping effects sound on from where they were.
    void releaseLoopingSFXs(LoopHold why);

private:
    void runFade(engine::Ref<engine::ActionInterval> fade);

    float bgmVolume_ = 1;
    float sfxVolume_ = 1;
    std::vector<unsigned> loopingSfx_;
    unsigned loopHolds_ = 0;  ///< the LoopHold reasons that hold now, as bits
};

/// Plays an effect once at the effects volume: the short form of the player's playSFX.
void playSound(const char* file);

/// Moves the engine's music volume from what it is when the fade starts to a target over the duration, and
/// optionally stops the music when the fade stops (at its end, or when it is taken off early). It does not
/// restore the volume afterwards.
class FadeVolume : public engine::ActionInterval {
public:
    /// A fade of `duration` seconds to `volume`, stopping the music when it stops if `stopAtEnd`.
    static engine::Ref<FadeVolume> create(float duration, float volume, bool stopAtEnd);

    engine::Ref<engine::Action> clone() const override;
    /// A fade has no reverse: null.
    engine::Ref<engine::Action> reverse() const override;
    /// Reads the music volume it starts from.
    void startWithTarget(engine::Node* target) override;
    /// Stops the music too, when asked to at the end.
    void stop() override;
    /// Sets the music volume at (eased) time t of the fade.
    void update(float t) override;

private:
    float targetVolume_ = 0;
    float startVolume_ = 0;
    bool stopAtEnd_ = false;
};
