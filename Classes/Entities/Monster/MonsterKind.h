#pragma once
// The row of the kinds table that each monster kind is built from, and the shared body of the kind classes.

#include <span>

#include "Engine/core/Ref.h"
#include "Entities/Monster/Monster.h"

/// A kind's statistics at one level; the values of the first day of a map, which the spawner scales by the day.
struct MonsterStats {
    int hp;
    float def;        // fraction of a bullet's damage taken away
    float moveSpeed;  // m/s
    int atk;
    float aspd;   // s from attack start to attack start
    float range;  // m between shapes
    int coin;
};

/// What makes one monster kind: its body and its statistics by level (index level - 1).
struct MonsterKind {
    MonsterType type;
    bool melee;
    float size;  // body radius, m
    float density;
    std::span<const MonsterStats> levels;
};

/// The body of a kind class: its factory and its initialiser, from the kind's row (Self::KIND) and with its view
/// class (View). A level outside the table is refused before anything is built.
template <class Self, class View>
class MonsterOf : public Monster {
public:
    /// A monster of this kind at a 1-based level with its body at a position in metres; null for a level outside
    /// the kind's table.
    static engine::Ref<Self> create(int level, b2World* world, engine::Vec2 position) {
        return engine::create<Self>(level, world, position);
    }
    /// The factory's initialiser.
    bool init(int level, b2World* world, engine::Vec2 position) { return initWithLevel(level, world, position); }

    /// The base, the level's statistics, then the kind's view, whose own initialiser cannot refuse the monster.
    bool initWithLevel(int level, b2World* world, engine::Vec2 position) override {
        if (level < 1 || level > static_cast<int>(Self::KIND.levels.size())) return false;
        setKind(Self::KIND);
        if (!Monster::initWithLevel(level, world, position)) return false;
        engine::Ref<View> view = engine::make<View>();
        view->initWithMonster(this);
        setSprite(view);
        return true;
    }
};
