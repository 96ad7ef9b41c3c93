/*
 * Turns the names listed by the resource packs into queued loads, registered sheets and filled
 * slots. Textures and effects are queued on a ResourceLoader, while the sheets' frame lists go
 * into the shared sprite-frame cache, which then answers the lookups behind single frames,
 * variants and animations. Registration therefore has to come before fillFrames, fillVariants or
 * animation ask for a sheet's frames.
 */
#include "Preferences/ResourceListBuilders.h"

#include "Extensions/NullFrame.h"
#include "Helper/ResourceLoader.h"

namespace resources {

void queueSheets(ResourceLoader* loader, const std::vector<std::string>& sheets) {
    for (const std::string& sheet : sheets) loader->addTexture(sheet + "-hd.pvr.ccz");
}

void queueEffects(ResourceLoader* loader, const std::vector<std::string>& effects) {
    for (const std::string& effect : effects) loader->addSFX(effect);
}

void registerSheets(const std::vector<std::string>& sheets) {
    for (const std::string& sheet : sheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + "-hd.plist");
}

engine::SpriteFrame* frame(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

void fillFrames(std::initializer_list<FrameRow> rows) {
    for (const FrameRow& row : rows) *row.slot = frame(row.name);
}

void fillVariants(std::span<engine::SpriteFrame*> slots, const std::string& stem,
                  std::initializer_list<const char*> suffixes, const std::string& tail) {
    // The index pairs suffix i with slot i, so the span needs at least as many slots as there are
    // suffixes; slots past the last suffix keep their value.
    size_t i = 0;
    for (const char* suffix : suffixes) slots[i++] = frame(stem + suffix + tail + ".png");
}

engine::Animation* animation(const std::string& cacheName, float delay, const std::vector<std::string>& frames,
                             Ending ending) {
    std::vector<engine::Ref<engine::SpriteFrame>> pictures;
    // One place more than the names, for the empty frame that Ending::Empty appends as a picture
    // of its own.
    pictures.reserve(frames.size() + 1);
    for (const std::string& name : frames) pictures.emplace_back(frame(name));
    if (ending == Ending::Empty) pictures.push_back(NullFrame::create());

    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimation(engine::Animation::create(std::move(pictures), delay), cacheName);
    return cache->getAnimation(cacheName);
}

engine::Texture2D* particle(engine::Texture2D*& slot, const char* file) {
    slot = engine::TextureCache::getInstance()->addImage(file);
    return slot;
}

void assignSounds(std::initializer_list<SoundRow> rows) {
    for (const SoundRow& row : rows) *row.slot = row.name;
}

}  // namespace resources
