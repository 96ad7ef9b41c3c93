#include "Tests/Support/BattleAssets.h"

#include "App/GameApplication.h"
#include "Helper/AudioPlayer.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine::testing {

BattleAssets::BattleAssets(HeadlessHost& host, GunType gun, std::vector<MonsterType> monsters,
                           std::vector<MagicType> spells)
    : monsters_(std::move(monsters)), spells_(std::move(spells)) {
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
    AudioPlayer::destroyInstance();
}

void BattleAssets::loadGuns(const std::vector<GunType>& guns) {
    list_->clearUnusedReference();
    loader_->purgeAllResources();
    list_->preloadGlobalAssets(loader_);
    list_->preloadGameplayAssets(loader_);
    for (GunType gun : guns) list_->preloadGun(gun, loader_);
    for (MonsterType kind : monsters_) list_->preloadMonster(kind, 1, loader_);
    for (MagicType spell : spells_) list_->preloadMagic(spell, loader_);
    loader_->load();
    list_->prepareGlobalAssets();
    list_->prepareGameplayAssets();
    for (GunType gun : guns) list_->prepareGun(gun);
    for (MonsterType kind : monsters_) list_->prepareMonster(kind, 1);
    for (MagicType spell : spells_) list_->prepareMagic(spell);
}

}  // namespace engine::testing
