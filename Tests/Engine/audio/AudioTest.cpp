#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Engine/audio/Audio.h"
#include "Engine/core/Log.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/RecordingAudioPort.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Two sounds under an assets root with a "sounds" search folder, and an audio front on a recording port.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::temp_directory_path() / ("audio-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "sounds");
        std::ofstream(root_ / "sounds" / "theme.mp3") << "x";
        std::ofstream(root_ / "sounds" / "hit.mp3") << "x";
        files_ = FileUtils::getInstance();
        // The instance outlives this test, so its root and search paths are saved here for
        // TearDown to put back.
        savedRoot_ = files_->getAssetsRoot();
        savedPaths_ = files_->getSearchPaths();
        files_->setAssetsRoot(root_.string());
        files_->setSearchPaths({"sounds"});
        audio_.setPort(&port_);
    }
    void TearDown() override {
        files_->setAssetsRoot(savedRoot_);
        files_->setSearchPaths(savedPaths_);
        fs::remove_all(root_);
    }
    std::string path(const char* name) const { return (root_ / "sounds" / name).string(); }

    fs::path root_;
    FileUtils* files_ = nullptr;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
    // Stands before audio_, which holds a plain pointer to it, so the port is destroyed after its
    // user.
    testing::RecordingAudioPort port_;
    Audio audio_;
};

TEST_F(AudioTest, MusicPlaysByFullPathAtTheVolumeSet) {
    audio_.setBackgroundMusicVolume(0.4f);
    audio_.playBackgroundMusic("theme.mp3", true);
    ASSERT_EQ(port_.musicPlays.size(), 1u);
    EXPECT_EQ(port_.musicPlays[0].path, path("theme.mp3"));
    EXPECT_TRUE(port_.musicPlays[0].loop);
    EXPECT_FLOAT_EQ(port_.musicPlays[0].volume, 0.4f);
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());

    audio_.pauseBackgroundMusic();
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
    audio_.resumeBackgroundMusic();
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());
    audio_.stopBackgroundMusic();
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
    // One stop over the whole test: starting, pausing and resuming the music add none.
    EXPECT_EQ(port_.musicStops, 1);
}

TEST_F(AudioTest, EffectsPlayAtTheEffectsVolumeAndAreControlledById) {
    audio_.setEffectsVolume(0.5f);
    const unsigned hit = audio_.playEffect("hit.mp3");
    const unsigned loop = audio_.playEffect("hit.mp3", true);
    // An id of 0 means that nothing was played. Two plays of the same file must still get
    // different ids, or one could not be stopped without the other.
    ASSERT_NE(hit, 0u);
    ASSERT_NE(loop, hit);
    EXPECT_FLOAT_EQ(port_.effect(hit)->volume, 0.5f);
    EXPECT_TRUE(port_.effect(loop)->loop);
    EXPECT_EQ(port_.effect(hit)->path, path("hit.mp3"));

    audio_.pauseEffect(loop);
    EXPECT_TRUE(port_.effect(loop)->paused);
    audio_.resumeEffect(loop);
    audio_.stopEffect(hit);
    EXPECT_TRUE(port_.effect(hit)->stopped);
    // effectsPlaying() leaves out paused and stopped effects, so the one counted is the resumed
    // loop.
    EXPECT_EQ(port_.effectsPlaying().size(), 1u);
    audio_.pauseAllEffects();
    EXPECT_TRUE(port_.effectsPlaying().empty());
    // Resuming first matters: otherwise the list would already be empty from the pause and the
    // stop would prove nothing.
    audio_.resumeAllEffects();
    audio_.stopAllEffects();
    EXPECT_TRUE(port_.effectsPlaying().empty());
}

TEST_F(AudioTest, VolumesAreClampedToAFraction) {
    // NaN compares false with both bounds, so a clamp made only of comparisons can let it through;
    // it has to end up as 0.
    const struct { float given, kept; } cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        audio_.setBackgroundMusicVolume(c.given);
        audio_.setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(audio_.getBackgroundMusicVolume(), c.kept) << c.given;
        // Music volume reaches the port as soon as it is set, while the effects volume is read
        // back from the front alone here.
        EXPECT_FLOAT_EQ(port_.musicVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(audio_.getEffectsVolume(), c.kept) << c.given;
    }
}

TEST_F(AudioTest, MissingSoundPlaysNothingAndIsReportedOnce) {
    // The count belongs to the process, not to this fixture, so only the difference is checked.
    const int before = missingAssetCount();
    audio_.playBackgroundMusic("nope.mp3");
    EXPECT_EQ(audio_.playEffect("nope.mp3"), 0u);
    EXPECT_EQ(audio_.playEffect("nope.mp3"), 0u);
    EXPECT_TRUE(port_.musicPlays.empty());
    EXPECT_TRUE(port_.effects.empty());
    // Three requests for one name, one as music and two as an effect, add a single report.
    EXPECT_EQ(missingAssetCount(), before + 1);
}

// With no port, or a port without a device, every call is a no-op that still keeps the volumes.
TEST_F(AudioTest, WithoutADeviceEverythingIsSilent) {
    port_.hasDevice = false;
    // Drops what SetUp caused to be recorded, such as the volume handed over on installing, so the
    // empty lists below speak for this loop alone.
    port_.clear();
    // The casts give both elements the same type, which the braced list needs to be deduced.
    for (AudioPort* port : {static_cast<AudioPort*>(nullptr), static_cast<AudioPort*>(&port_)}) {
        audio_.setPort(port);
        audio_.setBackgroundMusicVolume(0.3f);
        audio_.preloadBackgroundMusic("theme.mp3");
        audio_.playBackgroundMusic("theme.mp3");
        audio_.preloadEffect("hit.mp3");
        EXPECT_EQ(audio_.playEffect("hit.mp3"), 0u);
        // No effect ever got this id; stopping it has to be harmless too.
        audio_.stopEffect(1);
        audio_.stopAllEffects();
        EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
        EXPECT_FLOAT_EQ(audio_.getBackgroundMusicVolume(), 0.3f);
    }
    EXPECT_TRUE(port_.musicPlays.empty());
    EXPECT_TRUE(port_.musicVolumes.empty());
    EXPECT_TRUE(port_.preloadedMusic.empty());
    EXPECT_TRUE(port_.effects.empty());
}

TEST_F(AudioTest, InstallingAPortHandsItTheMusicVolume) {
    Audio audio;
    // Set while no port is installed, so the value has to be kept and handed over by setPort.
    audio.setBackgroundMusicVolume(0.6f);
    testing::RecordingAudioPort port;
    audio.setPort(&port);
    EXPECT_FLOAT_EQ(port.musicVolume(), 0.6f);
}

TEST_F(AudioTest, PreloadsReachThePortByFullPath) {
    audio_.preloadBackgroundMusic("theme.mp3");
    audio_.preloadEffect("hit.mp3");
    // Unloading must resolve the name just as preloading does, or the port would be asked to drop
    // a sound it doesn't know by that path.
    audio_.unloadEffect("hit.mp3");
    EXPECT_EQ(port_.preloadedMusic, std::vector<std::string>{path("theme.mp3")});
    EXPECT_EQ(port_.preloadedEffects, std::vector<std::string>{path("hit.mp3")});
    EXPECT_EQ(port_.unloadedEffects, std::vector<std::string>{path("hit.mp3")});
}

}  // namespace
}  // namespace engine
