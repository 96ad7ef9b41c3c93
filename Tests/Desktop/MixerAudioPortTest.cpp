#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Desktop/MixerAudioPort.h"
#include "Engine/audio/Audio.h"
#include "Engine/core/Log.h"
#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "View/Loading/LoadingLayer.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// Writes a WAV file of a 400 Hz square wave at `level` of full scale (0: silence), 8-bit mono at 8 kHz.
void writeTone(const fs::path& path, float seconds, float level = 0) {
    const uint32_t rate = 8000, samples = uint32_t(float(rate) * seconds);
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    u32(out, 36 + samples);
    out << "WAVEfmt ";
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, rate);
    u32(out, rate);  // bytes a second
    u16(out, 1);     // bytes a frame
    u16(out, 8);     // bits a sample
    out << "data";
    u32(out, samples);
    for (uint32_t i = 0; i < samples; ++i) out.put(char(128 + ((i / 10) % 2 ? -1 : 1) * int(level * 127)));
}

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

/// A mixer on SDL's dummy device (which mixes in real time with no sound card), and a long effect to fill
/// channels with.
class MixerAudioPortTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        folder_ = fs::temp_directory_path() / ("aurelvane-mixer-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        effect_ = (folder_ / "long.wav").string();
        writeTone(effect_, 5);
        port_ = std::make_unique<MixerAudioPort>();
        ASSERT_TRUE(port_->available());
    }
    void TearDown() override {
        port_.reset();
        fs::remove_all(folder_);
    }

    fs::path folder_;
    std::string effect_;
    std::unique_ptr<MixerAudioPort> port_;
};

TEST_F(MixerAudioPortTest, WhenChannelsRunOutTheOldestOneShotIsCutNeverALoop) {
    std::vector<unsigned> loops, shots;
    for (int i = 0; i < 2; ++i) loops.push_back(port_->playEffect(effect_, true, 1));
    for (int i = 2; i < MixerAudioPort::kChannels; ++i) shots.push_back(port_->playEffect(effect_, false, 0.5f));
    for (unsigned id : shots) ASSERT_NE(id, 0u);

    // Three more: the three oldest one-shots give way, in the order they started.
    for (int i = 0; i < 3; ++i) {
        unsigned extra = port_->playEffect(effect_, false, 1);
        EXPECT_NE(extra, 0u);
        EXPECT_TRUE(port_->isEffectPlaying(extra));
        EXPECT_FALSE(port_->isEffectPlaying(shots[size_t(i)]));
    }
    EXPECT_TRUE(port_->isEffectPlaying(shots[3]));
    for (unsigned id : loops) EXPECT_TRUE(port_->isEffectPlaying(id));

    // A paused effect keeps its channel; a stopped one frees it, and its id stays dead.
    port_->pauseEffect(shots[3]);
    EXPECT_TRUE(port_->isEffectPlaying(shots[3]));
    port_->stopEffect(shots[4]);
    EXPECT_FALSE(port_->isEffectPlaying(shots[4]));
    unsigned next = port_->playEffect(effect_, false, 1);
    EXPECT_TRUE(port_->isEffectPlaying(shots[5]));  // the freed channel was used, nothing else cut
    port_->stopAllEffects();
    EXPECT_FALSE(port_->isEffectPlaying(next));
}

TEST_F(MixerAudioPortTest, WithEveryChannelLoopingANewEffectDoesNotPlay) {
    for (int i = 0; i < MixerAudioPort::kChannels; ++i) ASSERT_NE(port_->playEffect(effect_, true, 1), 0u);
    EXPECT_EQ(port_->playEffect(effect_, false, 1), 0u);
}

TEST_F(MixerAudioPortTest, UnreadableFilesPlayNothing) {
    EXPECT_FALSE(port_->preloadEffect((folder_ / "missing.wav").string()));
    EXPECT_EQ(port_->playEffect((folder_ / "missing.wav").string(), false, 1), 0u);
    EXPECT_FALSE(port_->preloadMusic((folder_ / "missing.mp3").string()));
    port_->playMusic((folder_ / "missing.mp3").string(), true);
    EXPECT_FALSE(port_->isMusicPlaying());
}

TEST_F(MixerAudioPortTest, AnEffectWhoseSoundIsUnloadedPlaysToItsEnd) {
    const std::string shortOne = (folder_ / "short.wav").string();
    writeTone(shortOne, 0.3f);
    const unsigned loop = port_->playEffect(effect_, true, 1);
    const unsigned shot = port_->playEffect(shortOne, false, 1);
    port_->unloadEffect(effect_);
    port_->unloadEffect(shortOne);
    EXPECT_TRUE(port_->isEffectPlaying(loop));
    EXPECT_TRUE(port_->isEffectPlaying(shot));
    // Loaded again while it still sounds, then ended by its own length and, for the loop, by a stop.
    EXPECT_TRUE(port_->preloadEffect(effect_));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(port_->isEffectPlaying(shot));
    EXPECT_TRUE(port_->isEffectPlaying(loop));
    port_->stopEffect(loop);
    EXPECT_NE(port_->playEffect(shortOne, false, 1), 0u) << "an unloaded sound that has ended reads again";
}

/// The real mixer under the real game: the shop's start button tapped, and the loading screen that leads to the
/// day purging the shop's sounds. The start sound is held paused from its first sample meanwhile, so that how long
/// the tap's frame and the loading take on this machine cannot end any of it first.
TEST(MixerAudioPortInTheGame, TheStartButtonsSoundOutlivesTheLoadingScreensPurge) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    /// The real port, with the id of each sound it plays; the sound named `held` starts paused.
    class Mixer : public MixerAudioPort {
    public:
        unsigned playEffect(const std::string& path, bool loop, float volume) override {
            const unsigned id = MixerAudioPort::playEffect(path, loop, volume);
            const std::string name = fs::path(path).filename().string();
            if (name == held) pauseEffect(id);
            ids[name] = id;
            return id;
        }
        std::string held;
        std::map<std::string, unsigned> ids;
    };

    ShopStage stage(40);
    UpgradeScene* shop = stage.enterShop();
    Mixer mixer;
    ASSERT_TRUE(mixer.available());
    mixer.held = ResourceList::getInstance()->buttonStart();
    engine::Audio::getInstance()->setPort(&mixer);
    // The audio front goes back to the host however the test ends, before the mixer goes.
    struct PortBack {
        engine::AudioPort* port;
        ~PortBack() { engine::Audio::getInstance()->setPort(port); }
    } back{&stage.host.audioPort()};
    stage.tap(shop->getContainerLayer()->getStartButton());
    const unsigned start = mixer.ids[mixer.held];
    ASSERT_NE(start, 0u);
    stage.host.run(0.6f);  // through the fade to the loading screen, which purges and loads
    ASSERT_NE(dynamic_cast<LoadingLayer*>(stage.host.director().getRunningScene()->getChildren()[0].get()), nullptr);
    EXPECT_TRUE(mixer.isEffectPlaying(start));
    // Let go, it sounds for its whole length of 1.1 s, then ends by itself.
    mixer.resumeEffect(start);
    const auto resumed = std::chrono::steady_clock::now();
    const auto since = [&] { return std::chrono::steady_clock::now() - resumed; };
    while (mixer.isEffectPlaying(start) && since() < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(mixer.isEffectPlaying(start));
    EXPECT_GT(since(), std::chrono::milliseconds(1000));
}

TEST_F(MixerAudioPortTest, MusicPausesAndResumes) {
    ASSERT_TRUE(port_->preloadMusic(effect_));
    port_->playMusic(effect_, true);
    EXPECT_TRUE(port_->isMusicPlaying());
    port_->pauseMusic();
    EXPECT_FALSE(port_->isMusicPlaying());
    port_->resumeMusic();
    EXPECT_TRUE(port_->isMusicPlaying());
    port_->stopMusic();
    EXPECT_FALSE(port_->isMusicPlaying());
}

TEST_F(MixerAudioPortTest, ABusyMixIsLimitedNotClipped) {
    // Ten full-scale effects at once, recorded by SDL's file-writing device: their plain sum would be ten times
    // full scale. The recording stays under the ceiling, yet loud.
    port_.reset();
    const fs::path recording = folder_ / "mix.raw";
    ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    ScopedVariable file("SDL_DISKAUDIOFILE", recording.string());
    ScopedVariable noDelay("SDL_DISKAUDIODELAY", "0");
    const std::string loud = (folder_ / "loud.wav").string();
    writeTone(loud, 0.4f, 1);
    {
        MixerAudioPort port;
        ASSERT_TRUE(port.available());
        for (int i = 0; i < 10; ++i) ASSERT_NE(port.playEffect(loud, false, 1), 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::ifstream in(recording, std::ios::binary);
    std::vector<int16_t> samples;
    for (int16_t s = 0; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
    ASSERT_GT(samples.size(), 4096u);
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LE(peak, int(0.89f * 32767) + 1);
    EXPECT_GT(peak, int(0.8f * 32767));
}

TEST(MixerAudioPort, WithoutASoundDeviceItSaysSoOnceAndPlaysSilently) {
    ScopedVariable driver("SDL_AUDIODRIVER", "no-such-device");
    std::vector<std::string> lines;
    engine::LogSink old = engine::setLogSink(
        [&](engine::LogLevel, std::string_view, std::string_view line) { lines.emplace_back(line); });
    {
        MixerAudioPort port;
        EXPECT_FALSE(port.available());
        EXPECT_EQ(port.playEffect("anything.wav", false, 1), 0u);
        port.playMusic("anything.mp3", true);
        EXPECT_FALSE(port.isMusicPlaying());
    }
    engine::setLogSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("playing silently"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace desktop
