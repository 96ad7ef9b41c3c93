#include "Helper/ResourceLoader.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Engine/audio/Audio.h"
#include "Engine/core/Log.h"
#include "Engine/graphics/Texture.h"

ResourceLoaderDelegate::~ResourceLoaderDelegate() {
    if (ResourceLoader* loader = ResourceLoader::peekInstance()) loader->forgetDelegate(this);
}

void ResourceLoader::forgetDelegate(const ResourceLoaderDelegate* delegate) {
    if (delegate_ == delegate) delegate_ = nullptr;
}

bool ResourceLoader::init() {
    textures_.clear();
    bgm_.clear();
    sfxs_.clear();
    processing_ = false;
    loadedCount_ = 0;
    progress_ = 0;
    return true;
}

void ResourceLoader::checkIdle() const {
    ENGINE_ASSERT(!processing_, "Attempted to modify while processing resources.");
}

int ResourceLoader::itemTotal() const {
    return static_cast<int>(textures_.size()) + (bgm_.empty() ? 0 : 1) + static_cast<int>(sfxs_.size());
}

void ResourceLoader::addTexture(std::string name) {
    checkIdle();
    textures_.push_back(std::move(name));
}

void ResourceLoader::addTextures(const std::vector<std::string>& names) {
    for (const std::string& name : names) addTexture(name);
}

void ResourceLoader::setBGM(std::string name) {
    checkIdle();
    bgm_ = std::move(name);
}

void ResourceLoader::addSFX(std::string name) {
    checkIdle();
    sfxs_.push_back(std::move(name));
}

void ResourceLoader::addSFXs(const std::vector<std::string>& names) {
    for (const std::string& name : names) addSFX(name);
}

// A run whose count already matches (an empty queue, or nothing added since the last complete run) only reports
// completion.
void ResourceLoader::load() {
    checkIdle();
    if (loadedCount_ == itemTotal()) {
        finish();
        return;
    }
    processing_ = true;
    loadedCount_ = 0;
    progress_ = 0;
    // Walked by index: a delegate that breaks the rule and changes the queue from its report must not leave the
    // walk on a dangling element.
    for (size_t i = 0; i < textures_.size(); ++i) {
        // A missing file is logged by the cache and still counts as done.
        engine::TextureCache::getInstance()->addImage(std::string(textures_[i]));
        loadItemCompleted();
    }
    loadMusic();
}

void ResourceLoader::loadMusic() {
    if (!bgm_.empty()) {
        engine::Audio::getInstance()->preloadBackgroundMusic(std::string(bgm_));
        loadItemCompleted();
    }
    for (size_t i = 0; i < sfxs_.size(); ++i) {
        engine::Audio::getInstance()->preloadEffect(std::string(sfxs_[i]));
        loadItemCompleted();
    }
}

void ResourceLoader::loadItemCompleted() {
    ++loadedCount_;
    const int total = itemTotal();
    progress_ = static_cast<float>(loadedCount_) / static_cast<float>(total);
    if (delegate_) delegate_->resourceLoaderProgressChanged(progress_);
    if (loadedCount_ == total) finish();
}

void ResourceLoader::finish() {
    processing_ = false;
    if (delegate_) delegate_->resourceLoaderLoadFinished();
}

void ResourceLoader::purgeAllResources() {
    checkIdle();
    bgm_.clear();
    for (const std::string& name : sfxs_) engine::Audio::getInstance()->unloadEffect(name);
    sfxs_.clear();
    for (const std::string& name : textures_) engine::TextureCache::getInstance()->removeTextureForKey(name);
    textures_.clear();
    loadedCount_ = 0;
    progress_ = 0;
#if defined(__GLIBC__)
    // The sheets just let go are the largest blocks the game holds; the allocator keeps what is freed for itself,
    // scattered between smaller blocks, unless it is asked to give it back before the next scene's sheets come.
    malloc_trim(0);
#endif
}

void ResourceLoader::forceLoadTexture(std::string name) {
    textures_.push_back(name);
    engine::TextureCache::getInstance()->addImage(name);
}

void ResourceLoader::forceLoadBGM(std::string name) {
    bgm_ = name;
    engine::Audio::getInstance()->preloadBackgroundMusic(name);
}

void ResourceLoader::forceLoadSFX(std::string name) {
    sfxs_.push_back(name);
    engine::Audio::getInstance()->preloadEffect(name);
}
