#pragma once

#include "Engine/core/Ref.h"
#include "Engine/graphics/Sprite.h"
#include "Entities/PhysicObject.h"
#include "Entities/World/BattleTypes.h"

/// A fixed piece of a map's scenery: a tree, rock, pillar or crystal that walkers go round, or one of the picture
/// layers at the map's lower edge. Its static body carries the kind's circle, if the kind has one: solid circles
/// stop walkers and bullets, passable ones (logs, small rocks) only walkers. The obstacle keeps its picture,
/// placed at its feet; the battle view adds the picture to the battle layer at getZOrder().
class Obstacle : public PhysicObject {
public:
    /// An obstacle of a kind at a position in metres, with its body in the world; null for a kind outside the
    /// enumeration, which then adds nothing to the world.
    static engine::Ref<Obstacle> createObstacle(ObstacleType type, b2World* world, engine::Vec2 position);
    /// An obstacle with a bare static body and no picture.
    static engine::Ref<Obstacle> create(b2World* world, engine::Vec2 position);

    bool initWithWorld(b2World* world, engine::Vec2 position) override;
    /// A static body at the position, with no fixture.
    void createBody(b2World* world, engine::Vec2 position) override;

    /// Which kind this is.
    ObstacleType getType() const { return type_; }
    void setType(ObstacleType type) { type_ = type; }
    /// The picture, not yet in any parent.
    engine::Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(engine::Ref<engine::Sprite> sprite) { sprite_ = std::move(sprite); }

    /// Draw order of the picture among the world's actors: by its foot for most kinds; lying kinds by their
    /// middle, so that an actor at the same foot stands in front; the edge layers above every actor.
    int getZOrder() const;

private:
    ObstacleType type_ = OBSTACLE_TYPE_FOREST_TREE;
    engine::Ref<engine::Sprite> sprite_;
};
