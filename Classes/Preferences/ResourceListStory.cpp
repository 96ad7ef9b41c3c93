// The story pack: one sheet and the story's music. Its frames are looked up by name at every call, so they are
// valid exactly while the story sheet stays registered.

#include "Helper/ResourceLoader.h"
#include "Preferences/ResourceList.h"
#include "Preferences/ResourceListBuilders.h"

using namespace resources;

namespace {

constexpr const char* STORY_SHEET = "story_assets";
constexpr const char* STORY_BGM = "tutorial_bgm.mp3";
constexpr const char* ORB_GLOW = "story_orb_glow_animation";

}  // namespace

void ResourceList::forceLoadStorySceneAssets(ResourceLoader* loader) {
    loader->forceLoadTexture(std::string(STORY_SHEET) + "-hd.pvr.ccz");
    loader->forceLoadBGM(STORY_BGM);
}

void ResourceList::preloadStorySceneAssets(ResourceLoader* loader) {
    queueSheets(loader, {STORY_SHEET});
    loader->setBGM(STORY_BGM);
}

void ResourceList::prepareStorySceneAssets() { registerSheets({STORY_SHEET}); }

engine::SpriteFrame* ResourceList::storyBackground() const { return frame("story_background.png"); }
engine::SpriteFrame* ResourceList::storyHome() const { return frame("story_home.png"); }
engine::SpriteFrame* ResourceList::storyAsep() const { return frame("story_asep.png"); }
engine::SpriteFrame* ResourceList::storyEuis() const { return frame("story_euis.png"); }
engine::SpriteFrame* ResourceList::storyMonster() const { return frame("story_monster.png"); }
engine::SpriteFrame* ResourceList::storyStone() const { return frame("story_stone.png"); }
engine::SpriteFrame* ResourceList::storyOrb() const { return frame("story_orb.png"); }
engine::SpriteFrame* ResourceList::storyTandaSeru() const { return frame("story_tanda_seru.png"); }
engine::SpriteFrame* ResourceList::storyTandaMarah() const { return frame("story_tanda_tanya.png"); }
engine::SpriteFrame* ResourceList::storyLogoPellox() const { return frame("story_logo_pellox.png"); }
engine::SpriteFrame* ResourceList::storyLogoQuonda() const { return frame("story_logo_quonda.png"); }
const char* ResourceList::storyBgm() const { return STORY_BGM; }

engine::Animation* ResourceList::storyOrbGlow() const {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // Looked up quietly first: the cache reports every unknown name it is asked for.
    if (cache->hasAnimation(ORB_GLOW)) return cache->getAnimation(ORB_GLOW);
    return animation(ORB_GLOW, 0.25f, numberedFrames("story_orb_glow_%d.png", 2));
}
