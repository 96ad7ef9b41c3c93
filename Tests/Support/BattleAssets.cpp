#include "Tests/Support/BattleAssets.h"

#include "App/GameApplication.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine::testing {

BattleAssets::BattleAssets(HeadlessHost& host, GunType gun, std::vector<MonsterType> monsters)
    : monsters_(std::move(monsters)) {
    host.useRepoAssets();
    GameApplication::addSearchPaths();
    ResourceList::destroyInstance();
    list_ = ResourceList::getInstance();
    loader_ = ResourceLoader::getInstance();
    loadGun(gun);
}

BattleAssets::~BattleAssets() {
    loader_->purgeAllResources();
    list_->clearUnusedReference();
    ResourceList::destroyInstance();
}

void BattleAssets::loadGun(GunType gun) {
    list_->clearUnusedReference();
    loader_->purgeAllResources();
    list_->preloadGlobalAssets(loader_);
    list_->preloadGameplayAssets(loader_);
    list_->preloadGun(gun, loader_);
    for (MonsterType kind : monsters_) list_->preloadMonster(kind, 1, loader_);
    loader_->load();
    list_->prepareGlobalAssets();
    list_->prepareGameplayAssets();
    list_->prepareGun(gun);
    for (MonsterType kind : monsters_) list_->prepareMonster(kind, 1);
}

}  // namespace engine::testing
