/*
 * Checks music, effects, fades and loop holds by asking the player for them and reading back what
 * reached a recording audio port. The port notes plays, volumes and pauses, so nothing has to be
 * heard. Fades are actions run on the player and move only when the director's loop does, which is
 * what run() is for; the other requests are checked at once. Player, director, audio and file
 * utilities are singletons, torn down after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/audio/Audio.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/FileUtils.h"
#include "Helper/AudioPlayer.h"
#include "Tests/Support/ImageFiles.h"
#include "Tests/Support/RecordingAudioPort.h"

namespace {

class AudioPlayerTest : public testing::Test {
protected:
    // The sound files hold only a word of text: they have to exist to be found, while the playing
    // is left to the recording port. Assets root and port are set before the player is first asked
    // for.
    void SetUp() override {
        for (const char* sound : {"tune.mp3", "hit.mp3"}) {
            engine::testing::writeFile(folder.path() + "/" + sound, std::string("sound"));
        }
        engine::FileUtils::getInstance()->setAssetsRoot(folder.path());
        engine::Audio::getInstance()->setPort(&port);
        player = AudioPlayer::getInstance();
    }
    void TearDown() override {
        AudioPlayer::destroyInstance();
        engine::Director::destroyInstance();
        engine::Audio::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
    // Runs frames of 10 ms for the given seconds.
    void run(float seconds) {
        // Rounding guards against a float quotient that lands just under a whole number and would
        // lose a frame if cut off. A half rounds up: 0.125 s becomes 13 frames.
        for (int i = 0; i < std::lround(seconds / 0.01f); ++i) engine::Director::getInstance()->mainLoop(0.01f);
    }

    engine::testing::TemporaryFolder folder;
    engine::testing::RecordingAudioPort port;
    AudioPlayer* player = nullptr;
};

TEST_F(AudioPlayerTest, MusicStartsAtTheMusicVolumeAndLoopsByDefault) {
    player->setBgmVolume(0.4f);
    player->playBGM("tune.mp3");
    ASSERT_EQ(port.musicPlays.size(), 1u);
    EXPECT_FLOAT_EQ(port.musicPlays[0].volume, 0.4f);
    EXPECT_TRUE(port.musicPlays[0].loop);
    EXPECT_TRUE(player->isBgmPlaying());
}

TEST_F(AudioPlayerTest, AFadeInRisesFromSilenceOnAnExponentialEase) {
    player->fadePlayBGM("tune.mp3", true, 2.0f);
    // The volume is already 0 before any frame has run, so the music cannot start with a burst at
    // full volume.
    EXPECT_FLOAT_EQ(port.musicVolume(), 0);
    run(1.0f);
    EXPECT_NEAR(port.musicVolume(), 0.03025f, 1e-5f);  // 2^-5 less the ease's thousandth
    run(1.1f);
    EXPECT_NEAR(port.musicVolume(), 0.999f, 1e-5f);  // the ease ends a thousandth short of the music volume
    EXPECT_TRUE(player->isBgmPlaying());
}

TEST_F(AudioPlayerTest, AFadeOutLowersTheVolumeAndStopsTheMusicAtItsEnd) {
    player->playBGM("tune.mp3");
    player->fadeStopBGM(1.25f);
    run(0.125f);
    // About a tenth of the fade has passed and the volume is already halved, where a straight line
    // would still be near 0.9. The margin takes up the rounding to whole frames.
    EXPECT_NEAR(port.musicVolume(), 0.5f, 0.05f);
    EXPECT_TRUE(player->isBgmPlaying());
    run(1.2f);
    EXPECT_FALSE(player->isBgmPlaying());
    EXPECT_FLOAT_EQ(port.musicVolume(), 0);
}

TEST_F(AudioPlayerTest, AFadeOutTakenOffEarlyStillStopsTheMusic) {
    player->playBGM("tune.mp3");
    player->fadeStopBGM(1.0f);
    run(0.2f);
    // Only 0.2 s of the fade has run, so its normal end is never reached; taking the action off
    // has to stop the music by itself.
    player->stopAllActions();
    EXPECT_FALSE(player->isBgmPlaying());
}

TEST_F(AudioPlayerTest, StoppingWithoutAFadeIsImmediateAndLeavesTheVolume) {
    // NaN is here because it compares false with every number, so a plain test for zero or less
    // would let it through as a real duration.
    for (float duration : {0.0f, -1.0f, NAN}) {
        player->setBgmVolume(0.7f);
        player->playBGM("tune.mp3");
        player->fadeStopBGM(duration);
        EXPECT_FALSE(player->isBgmPlaying()) << duration;
        // An unchanged 0.7 shows that no fade touched the volume on the way.
        EXPECT_FLOAT_EQ(port.musicVolume(), 0.7f) << duration;
    }
    player->playBGM("tune.mp3");
    player->stopBGM();
    EXPECT_FALSE(player->isBgmPlaying());
}

TEST_F(AudioPlayerTest, AnEffectPlaysAtTheEffectsVolumeTimesItsFactor) {
    player->setSfxVolume(0.8f);
    const unsigned quiet = player->playSFX("hit.mp3", 0.5f);
    const unsigned full = player->playSFX("hit.mp3");
    // 0.8 times the factor 0.5 is 0.4; the second effect leaves the factor at its default and
    // plays at the full 0.8.
    EXPECT_FLOAT_EQ(port.effect(quiet)->volume, 0.4f);
    EXPECT_FLOAT_EQ(port.effect(full)->volume, 0.8f);
    EXPECT_FALSE(port.effect(full)->loop);
    EXPECT_TRUE(player->getLoopingSfxList().empty());
}

TEST_F(AudioPlayerTest, LoopingEffectsAreRememberedUntilStopped) {
    const unsigned a = player->playLoopingSFX("hit.mp3");
    const unsigned b = player->playLoopingSFX("hit.mp3");
    EXPECT_TRUE(port.effect(a)->loop);
    EXPECT_EQ(player->getLoopingSfxList(), (std::vector<unsigned>{a, b}));
    player->stopLoopingSFXs();
    EXPECT_TRUE(port.effect(a)->stopped);
    EXPECT_TRUE(port.effect(b)->stopped);
    EXPECT_TRUE(player->getLoopingSfxList().empty());

    // Effects that cannot play all get id 0, and stopping that id forgets every entry of it.
    const unsigned kept = player->playLoopingSFX("hit.mp3");
    player->playLoopingSFX("missing.mp3");
    player->playLoopingSFX("missing.mp3");
    player->stopLoopingSFX(0);
    // One call removed both failed entries and left the loop that does play.
    EXPECT_EQ(player->getLoopingSfxList(), std::vector<unsigned>{kept});
}

TEST_F(AudioPlayerTest, HeldLoopsStaySilentUntilEveryHoldIsLetGoAndOneShotsPlayOn) {
    using Hold = AudioPlayer::LoopHold;
    const unsigned before = player->playLoopingSFX("hit.mp3");
    player->holdLoopingSFXs(Hold::Background);
    // Started while a hold is on, this loop must come up paused just like the one already playing.
    const unsigned during = player->playLoopingSFX("hit.mp3");
    const unsigned shot = player->playSFX("hit.mp3");
    // The second hold is placed before the first is released, so at least one is in force
    // throughout and the loops may not resume in between.
    player->holdLoopingSFXs(Hold::PausedDay);
    player->releaseLoopingSFXs(Hold::Background);
    for (unsigned id : {before, during}) EXPECT_TRUE(port.effect(id)->paused) << "the paused day still holds them";
    EXPECT_FALSE(port.effect(shot)->paused);
    player->releaseLoopingSFXs(Hold::PausedDay);
    for (unsigned id : {before, during}) EXPECT_FALSE(port.effect(id)->paused);
}

TEST_F(AudioPlayerTest, AFadeCopiesButHasNoReverse) {
    engine::Ref<FadeVolume> fade = FadeVolume::create(1.5f, 0.3f, true);
    EXPECT_EQ(fade->reverse(), nullptr);
    engine::Ref<engine::Action> copy = fade->clone();
    ASSERT_TRUE(copy);
    // The cast to FadeVolume relies on clone() returning the same type; the check above stops the
    // test first if there is no copy.
    EXPECT_FLOAT_EQ(static_cast<FadeVolume*>(copy.get())->getDuration(), 1.5f);
}

}  // namespace
