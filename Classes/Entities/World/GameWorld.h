#pragma once

#include <vector>

#include "Engine/core/Ref.h"
#include "Entities/World/BattleTypes.h"

class Asep;
class b2World;
class Bullet;
class Euis;
class Fortress;
class GameWorldSprite;
class Monster;
class Obstacle;
class PlayerState;

/// The model of one played day's battle: the map, the day, the actors (the fortress, the hero, the mage, the
/// monsters and bullets in play), the map's obstacles and ground picture, and the day's running counters. It has
/// no loop and makes no decisions: the battle control builds it from the saved game (loadPlayerState), ticks its
/// actors, adds and removes monsters and bullets, and keeps the counters; the screens read it to draw the world
/// and the HUD. Every body it makes lives in the battle control's physics world, which outlives it.
///
/// It also carries the campaign calendar, as static operations that need no world: which map a day belongs to,
/// the day's number within its map, the level at which each monster kind is spawned on a map, and which days are
/// boss days.
class GameWorld : public engine::RefCounted {
public:
    // ---- Campaign calendar (GameWorldCalendar.cpp) ---------------------------------------------------------------

    /// The last day of the campaign, the final boss day.
    static constexpr int LAST_DAY = 365;

    /// The map of a global day; days before the first and after the last fall on the forest.
    static WorldmapType getMapType(int day);
    /// The first global day of a map (26 for the desert); 0 for a map outside the enumeration.
    static int getFirstDay(WorldmapType map);
    /// The day's 0-based number within the given map; the day is not checked against the map's range, and a
    /// map outside the enumeration gives 0.
    static int getCurrentDay(int day, WorldmapType map);
    /// The level (1 to 5) at which a kind is spawned on a map, 0 when it is not spawned there. The boss follows
    /// the weakest kinds' row, but only comes on boss days.
    static int getMonsterLevel(MonsterType kind, WorldmapType map);
    /// Whether the day is the last of its map, when the boss comes.
    static bool isBossIncoming(int day);

    // ---- The day's world ------------------------------------------------------------------------------------------

    /// An empty world: no actors, every counter at its start.
    static engine::Ref<GameWorld> create();
    GameWorld();
    ~GameWorld() override;
    /// Cannot fail.
    bool init();

    /// Builds the day from the saved game into the physics world (GameWorldBuild.cpp): the map of the current
    /// day with its ground, edge, terrain and obstacles, then the fortress, the hero with his gun and the mage at
    /// the map's spawn points with everything the player has bought and equipped. Runs once per world.
    void loadPlayerState(PlayerState* state, b2World* world);
    /// Adds the world's edge, which only the hero runs into, and the map's terrain, which walkers cannot cross
    /// from either side and bullets fly over (GameWorldPhysics.cpp).
    void generatePhysicBoundary(b2World* world);
    /// Makes the map's obstacles, in the map's order (GameWorldPhysics.cpp).
    void generateObstacles(b2World* world);

    /// The map of this day.
    WorldmapType getMapType() const { return mapType_; }
    void setMapType(WorldmapType map) { mapType_ = map; }
    /// The global day (0 to 365) being played.
    int getCurrentDay() const { return currentDay_; }
    void setCurrentDay(int day) { currentDay_ = day; }

    Fortress* getFortress() const { return fortress_.get(); }
    void setFortress(engine::Ref<Fortress> fortress);
    Asep* getAsep() const { return asep_.get(); }
    void setAsep(engine::Ref<Asep> asep);
    Euis* getEuis() const { return euis_.get(); }
    void setEuis(engine::Ref<Euis> euis);
    /// The monsters in play, the dying ones and the boss included; the spawner appends them, and the end-of-frame
    /// removal takes dead ones out.
    std::vector<engine::Ref<Monster>>& getMonsters() { return monsters_; }
    const std::vector<engine::Ref<Monster>>& getMonsters() const { return monsters_; }
    void setMonsters(std::vector<engine::Ref<Monster>> monsters);
    /// The bullets in flight; whoever fires one appends it, and the end-of-frame removal takes spent ones out.
    std::vector<engine::Ref<Bullet>>& getBullets() { return bullets_; }
    const std::vector<engine::Ref<Bullet>>& getBullets() const { return bullets_; }
    void setBullets(std::vector<engine::Ref<Bullet>> bullets);
    /// The ground picture; null before the build.
    GameWorldSprite* getSprite() const { return sprite_.get(); }
    /// The map's obstacles in creation order; empty before they are generated.
    const std::vector<engine::Ref<Obstacle>>& getObstacles() const { return obstacles_; }

    // ---- The day's counters ---------------------------------------------------------------------------------------

    /// Monsters killed this day.
    int getMonsterKilled() const { return monsterKilled_; }
    void setMonsterKilled(int n) { monsterKilled_ = n; }
    /// Coins earned this day.
    int getCoinCollected() const { return coinCollected_; }
    void setCoinCollected(int n) { coinCollected_ = n; }
    /// Gems found this day.
    int getGemCollected() const { return gemCollected_; }
    void setGemCollected(int n) { gemCollected_ = n; }
    /// Gems the next mana refill costs; 1 at the start of a day, and 1 more after each refill.
    int getGemRequiredToRestoreMana() const { return gemRequiredToRestoreMana_; }
    void setGemRequiredToRestoreMana(int n) { gemRequiredToRestoreMana_ = n; }
    /// The longest combo of the day.
    int getMaxCombo() const { return maxCombo_; }
    /// The current combo.
    int getComboCounter() const { return comboCounter_; }
    /// Sets the current combo, and raises the day's longest combo to it.
    void setComboCounter(int count);
    /// Seconds left before the combo lapses.
    float getComboDelay() const { return comboDelay_; }
    void setComboDelay(float seconds) { comboDelay_ = seconds; }

private:
    WorldmapType mapType_ = WORLDMAP_TYPE_FOREST;
    int currentDay_ = 0;
    engine::Ref<Fortress> fortress_;
    engine::Ref<Asep> asep_;
    engine::Ref<Euis> euis_;
    std::vector<engine::Ref<Monster>> monsters_;
    std::vector<engine::Ref<Bullet>> bullets_;
    engine::Ref<GameWorldSprite> sprite_;
    std::vector<engine::Ref<Obstacle>> obstacles_;

    int monsterKilled_ = 0;
    int coinCollected_ = 0;
    int gemCollected_ = 0;
    int gemRequiredToRestoreMana_ = 1;
    int maxCombo_ = 0;
    int comboCounter_ = 0;
    float comboDelay_ = 0;
};
