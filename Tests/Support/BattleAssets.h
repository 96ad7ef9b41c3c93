#pragma once
// The battle's assets loaded from the repository's baked files through the real catalogue, as the loading screen
// loads them for a day: the global pack, the battle pack, the equipped gun's pack and the packs of the day's
// monster kinds and spells. Live on top of a headless
// host; the end purges what was loaded and drops the catalogue, so the next test starts clean.

#include <optional>
#include <vector>

#include "Entities/Items/ItemTypes.h"
#include "Entities/World/BattleTypes.h"

class ResourceList;
class ResourceLoader;

namespace engine::testing {

class HeadlessHost;

/// The packs a battle test needs besides the global and the battle packs.
struct BattlePacks {
    std::optional<WorldmapType> map;
    std::vector<GunType> guns;
    std::vector<MonsterType> monsters;  ///< their level-1 packs
    std::vector<MagicType> spells;
};

/// Purges what the catalogue holds, then loads and prepares the global pack, the battle pack and `packs`, as the
/// loading screen does for a day.
void loadBattlePacks(const BattlePacks& packs);

class BattleAssets {
public:
    /// Loads the day's packs with the given gun's pack, the monster kinds' packs at level 1 and the spells' packs.
    BattleAssets(HeadlessHost& host, GunType gun, std::vector<MonsterType> monsters = {},
                 std::vector<MagicType> spells = {});
    ~BattleAssets();
    BattleAssets(const BattleAssets&) = delete;
    BattleAssets& operator=(const BattleAssets&) = delete;

    /// Loads another gun's pack in place of the current one, as the next day would.
    void loadGun(GunType gun) { loadGuns({gun}); }
    /// Loads several guns' packs at once, which no day does, for pictures that show them side by side.
    void loadGuns(const std::vector<GunType>& guns);

    ResourceList* list() const { return list_; }

private:
    ResourceList* list_ = nullptr;
    ResourceLoader* loader_ = nullptr;
    std::vector<MonsterType> monsters_;
    std::vector<MagicType> spells_;
};

}  // namespace engine::testing
