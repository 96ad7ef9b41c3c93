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

int mixerVolume(float volume, int full = MIX_MAX_VOLUME) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * float(full)));
}

// The whole mix, effects and music, runs this far under the set volumes (about 9 dB), which a busy battle's pile
// of sounds needs to sum unclamped; the limiter gives it back.
constexpr int kMixLevel = 45;
constexpr float kCeiling = 0.89f;         // 1 dB under full scale
constexpr float kReleaseSeconds = 0.15f;  // short enough not to duck the next shot, long enough not to buzz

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

    int rate = 0, outputChannels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &outputChannels) != 0 && format == AUDIO_S16SYS) {
        limiter_.emplace(rate, float(MIX_MAX_VOLUME) / float(kMixLevel), kCeiling, kReleaseSeconds);
        outputChannels_ = outputChannels;
        Mix_MasterVolume(kMixLevel);
        Mix_SetPostMix(
            +[](void* port, Uint8* stream, int bytes) {
                auto* self = static_cast<MixerAudioPort*>(port);
                const size_t frames = size_t(bytes) / (sizeof(int16_t) * size_t(self->outputChannels_));
                self->limiter_->process(reinterpret_cast<int16_t*>(stream), frames, self->outputChannels_);
            },
            this);
    }
}

MixerAudioPort::~MixerAudioPort() {
    if (!open_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    for (auto& [path, chunk] : unloaded_) Mix_FreeChunk(chunk);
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
    freeEndedSounds();
    // A sound unloaded while it still played is taken back rather than read again.
    if (auto it = unloaded_.find(path); it != unloaded_.end()) {
        effects_[path] = it->second;
        unloaded_.erase(it);
    }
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
    if (open_) Mix_VolumeMusic(mixerVolume(volume, limiter_ ? kMixLevel : MIX_MAX_VOLUME));
}

bool MixerAudioPort::preloadEffect(const std::string& path) { return effect(path) != nullptr; }

void MixerAudioPort::unloadEffect(const std::string& path) {
    freeEndedSounds();
    auto it = effects_.find(path);
    if (it == effects_.end()) return;
    // Freeing a chunk would halt the channels that play it: a sound still heard waits until it has ended.
    if (isSounding(it->second)) {
        unloaded_[path] = it->second;
    } else {
        freeSound(it->second);
    }
    effects_.erase(it);
}

bool MixerAudioPort::isSounding(const Mix_Chunk* chunk) const {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].chunk == chunk && Mix_Playing(int(i))) return true;
    }
    return false;
}

void MixerAudioPort::freeSound(Mix_Chunk* chunk) {
    for (Channel& channel : channels_) {
        if (channel.chunk == chunk) channel = Channel{};
    }
    Mix_FreeChunk(chunk);
}

void MixerAudioPort::freeEndedSounds() {
    std::erase_if(unloaded_, [this](const auto& entry) {
        if (isSounding(entry.second)) return false;
        freeSound(entry.second);
        return true;
    });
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
