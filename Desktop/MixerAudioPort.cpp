#include "Desktop/MixerAudioPort.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/core/Log.h"

namespace desktop {

namespace {

/// While it lives, the process's standard error goes nowhere. The sound libraries that SDL tries in turn each
/// print their own complaint when there is no device; the player gets one line from us instead.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

bool openDevice() {
    std::optional<QuietStandardError> quiet;
    if (!engine::verboseLogging()) quiet.emplace();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudioPort::MixerAudioPort() {
    if (!openDevice()) {
        engine::logWith(engine::LogLevel::Warning, "desktop", "No sound device (%s): playing silently", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        engine::logWith(engine::LogLevel::Warning, "desktop", "No MP3 decoder (%s): music and effects stay silent",
                        Mix_GetError());
    }
    Mix_AllocateChannels(kChannels);
    channels_.resize(kChannels);
    open_ = true;
}

MixerAudioPort::~MixerAudioPort() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    for (auto& [path, music] : music_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A sound from the cache, loaded on first use; a file that cannot be read is reported once and stays unloaded.
template <class Sound>
Sound* MixerAudioPort::cached(std::unordered_map<std::string, Sound*>& cache, const std::string& path,
                              Sound* (*load)(const char*)) {
    if (!open_) return nullptr;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    Sound* sound = load(path.c_str());
    if (!sound) {
        engine::reportMissingAsset(path, Mix_GetError());
        return nullptr;
    }
    return cache[path] = sound;
}

Mix_Music* MixerAudioPort::music(const std::string& path) { return cached(music_, path, Mix_LoadMUS); }

Mix_Chunk* MixerAudioPort::effect(const std::string& path) {
    return cached(
        effects_, path, +[](const char* file) { return Mix_LoadWAV(file); });
}

bool MixerAudioPort::preloadMusic(const std::string& path) { return music(path) != nullptr; }

void MixerAudioPort::playMusic(const std::string& path, bool loop) {
    if (Mix_Music* m = music(path)) Mix_PlayMusic(m, loop ? -1 : 0);
}

void MixerAudioPort::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void MixerAudioPort::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void MixerAudioPort::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

bool MixerAudioPort::isMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void MixerAudioPort::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

bool MixerAudioPort::preloadEffect(const std::string& path) { return effect(path) != nullptr; }

void MixerAudioPort::unloadEffect(const std::string& path) {
    auto it = effects_.find(path);
    if (it == effects_.end()) return;
    // Freeing a chunk halts the channels that play it; forget them first.
    for (Channel& channel : channels_) {
        if (channel.chunk == it->second) channel = Channel{};
    }
    Mix_FreeChunk(it->second);
    effects_.erase(it);
}

int MixerAudioPort::channelOf(unsigned id) const {
    if (id == 0) return -1;
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].id == id) return Mix_Playing(int(i)) ? int(i) : -1;
    }
    return -1;
}

int MixerAudioPort::channelForNewEffect() {
    int oldest = -1;
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (!Mix_Playing(int(i))) return int(i);
        const Channel& channel = channels_[i];
        if (!channel.loop && (oldest < 0 || channel.order < channels_[size_t(oldest)].order)) oldest = int(i);
    }
    if (oldest >= 0) Mix_HaltChannel(oldest);
    return oldest;
}

unsigned MixerAudioPort::playEffect(const std::string& path, bool loop, float volume) {
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return 0;
    int channel = channelForNewEffect();
    if (channel < 0) return 0;  // every channel holds a looping effect
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    unsigned id = nextId_++;
    channels_[size_t(channel)] = Channel{id, loop, ++plays_, chunk};
    return id;
}

void MixerAudioPort::stopEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioPort::pauseEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void MixerAudioPort::resumeEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void MixerAudioPort::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void MixerAudioPort::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void MixerAudioPort::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

}  // namespace desktop
