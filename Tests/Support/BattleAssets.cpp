/*
 * Loads battle packs through the shared catalogue and loader, and empties both when the fixture
 * ends. Every load first purges what was held, so changing the gun loads the kept monster and
 * spell packs again along with it.
 */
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
    // Drops a catalogue left by earlier code, so getInstance() starts from a new one.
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

// Replaces the guns loaded before; it doesn't add to them.
void BattleAssets::loadGuns(const std::vector<GunType>& guns) {
    loadBattlePacks({.guns = guns, .monsters = monsters_, .spells = spells_});
}

// Runs in three stages: all preload calls, one load(), then the prepare calls for the same packs.
// A pack added to one side needs its partner on the other.
void loadBattlePacks(const BattlePacks& packs) {
    ResourceList* list = ResourceList::getInstance();
    ResourceLoader* loader = ResourceLoader::getInstance();
    list->clearUnusedReference();
    loader->purgeAllResources();
    list->preloadGlobalAssets(loader);
    list->preloadGameplayAssets(loader);
    // Without a map both world steps are skipped; empty lists likewise skip their loops.
    if (packs.map) list->preloadGameWorld(*packs.map, loader);
    for (GunType gun : packs.guns) list->preloadGun(gun, loader);
    for (MonsterType kind : packs.monsters) list->preloadMonster(kind, 1, loader);
    for (MagicType spell : packs.spells) list->preloadMagic(spell, loader);
    loader->load();
    list->prepareGlobalAssets();
    list->prepareGameplayAssets();
    if (packs.map) list->prepareGameWorld(*packs.map);
    for (GunType gun : packs.guns) list->prepareGun(gun);
    for (MonsterType kind : packs.monsters) list->prepareMonster(kind, 1);
    for (MagicType spell : packs.spells) list->prepareMagic(spell);
}

}  // namespace engine::testing
