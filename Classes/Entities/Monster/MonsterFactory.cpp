// The one way monsters are made: by kind.

#include "Entities/Monster/Monster.h"
#include "Entities/Monster/Monster9.h"
#include "Entities/Monster/MonsterKinds.h"

// Passes the arguments on unchanged to the kind's own factory. Each new MonsterType needs its case
// here; with no default label, a compiler that warns about unhandled enumerators can point to a
// forgotten one.
engine::Ref<Monster> Monster::create(MonsterType type, int level, b2World* world, engine::Vec2 position) {
    switch (type) {
        case MONSTER_TYPE_JELLYPO:
            return Monster1::create(level, world, position);
        case MONSTER_TYPE_ROCKY:
            return Monster2::create(level, world, position);
        case MONSTER_TYPE_BATSY:
            return Monster3::create(level, world, position);
        case MONSTER_TYPE_SLIMEY:
            return Monster4::create(level, world, position);
        case MONSTER_TYPE_TROLLY:
            return Monster5::create(level, world, position);
        case MONSTER_TYPE_BOXIE:
            return Monster6::create(level, world, position);
        case MONSTER_TYPE_GHOSTY:
            return Monster7::create(level, world, position);
        case MONSTER_TYPE_CYCLOPS:
            return Monster8::create(level, world, position);
        case MONSTER_TYPE_JACKY:
            return Monster9::create(level, world, position);
    }
    // Reached by a value that matches no case, such as a number cast to MonsterType; callers have
    // to test for null.
    return nullptr;
}
