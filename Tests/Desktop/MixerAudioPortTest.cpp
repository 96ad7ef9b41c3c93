#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Desktop/MixerAudioPort.h"
#include "Engine/core/Log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// Writes a WAV file of silence: 8-bit mono at 8 kHz.
void writeSilence(const fs::path& path, int seconds) {
    const uint32_t rate = 8000, samples = rate * uint32_t(seconds);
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
    out << std::string(samples, char(128));
}

/// A mixer on SDL's dummy device (which mixes in real time with no sound card), and a long effect to fill
/// channels with.
class MixerAudioPortTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        folder_ = fs::temp_directory_path() / ("aurelvane-mixer-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        effect_ = (folder_ / "long.wav").string();
        writeSilence(effect_, 5);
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
    // Unloading an effect that plays stops it.
    unsigned id = port_->playEffect(effect_, true, 1);
    port_->unloadEffect(effect_);
    EXPECT_FALSE(port_->isEffectPlaying(id));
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

TEST(MixerAudioPort, WithoutASoundDeviceItSaysSoOnceAndPlaysSilently) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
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
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("playing silently"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace desktop
