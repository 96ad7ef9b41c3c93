/*
 * Builds the empty catalogue and drops the engine's cached animations and frames.
 */
#include "Preferences/ResourceList.h"

ResourceList::ResourceList() = default;
ResourceList::~ResourceList() = default;

bool ResourceList::init() { return true; }

void ResourceList::clearUnusedReference() {
    // No slot is nulled here.
    engine::AnimationCache::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
}
