#include "Entities/World/Obstacle.h"

#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

using engine::Ref;
using engine::Vec2;

namespace {

/// What a kind's body does to others.
enum class Body { None, Solid, Passable };
/// How a kind's picture is ordered among the actors.
enum class Depth { Foot, Raised, Top };

struct Kind {
    float radius;  // of the body's circle, metres
    Body body;
    Vec2 anchor;
    Depth depth;
};

constexpr Kind KINDS[OBSTACLE_TYPE_COUNT] = {
    {0.45f, Body::Solid, {0.525f, 0.075f}, Depth::Foot},   // forest tree
    {0, Body::None, {0.525f, 0.075f}, Depth::Foot},        // forest tree without a body
    {0.55f, Body::Passable, {0.5f, 0.5f}, Depth::Raised},  // forest log
    {0.7f, Body::Solid, {0.475f, 0.175f}, Depth::Foot},    // desert tree
    {0.575f, Body::Solid, {0.3f, 0.5f}, Depth::Foot},      // desert well
    {1.3f, Body::Solid, {0.55f, 0.35f}, Depth::Foot},      // desert rock
    {0.25f, Body::Passable, {0.5f, 0.5f}, Depth::Raised},  // desert small rock
    {0.15f, Body::Solid, {0.5f, 0.05f}, Depth::Foot},      // ruin flag
    {1.1f, Body::Solid, {0.525f, 0.175f}, Depth::Foot},    // ruin pillar
    {1.1f, Body::Solid, {0.525f, 0.275f}, Depth::Foot},    // ruin broken pillar
    {0.65f, Body::Solid, {0.525f, 0.25f}, Depth::Foot},    // cave rock 1
    {0.525f, Body::Solid, {0.5f, 0.225f}, Depth::Foot},    // cave rock 2
    {0.85f, Body::Solid, {0.6725f, 0.2f}, Depth::Foot},    // cave rock 3
    {0.35f, Body::Passable, {0.5f, 0.4f}, Depth::Raised},  // cave rock 4
    {0, Body::None, {0, 0}, Depth::Top},                   // cave shadow, left
    {0, Body::None, {1, 0}, Depth::Top},                   // cave shadow, right
    {0.3f, Body::Solid, {0.475f, 0.05f}, Depth::Foot},     // mountain tree
    {1.25f, Body::Solid, {0.5f, 0.25f}, Depth::Foot},      // mountain crystal 1
    {0.65f, Body::Solid, {0.485f, 0.2f}, Depth::Foot},     // mountain crystal 2
    {0.5f, Body::Solid, {0.5125f, 0.2f}, Depth::Foot},     // mountain crystal 3
    {0.4f, Body::Solid, {0.5f, 0.2f}, Depth::Foot},        // mountain crystal 4
    {0, Body::None, {0, 0}, Depth::Top},                   // mountain edge trees, left
    {0, Body::None, {1, 0}, Depth::Top},                   // mountain edge trees, right
};

}  // namespace

Ref<Obstacle> Obstacle::create(b2World* world, Vec2 position) {
    Ref<Obstacle> obstacle = engine::make<Obstacle>();
    if (!obstacle->initWithWorld(world, position)) return nullptr;
    return obstacle;
}

Ref<Obstacle> Obstacle::createObstacle(ObstacleType type, b2World* world, Vec2 position) {
    if (type < 0 || type >= OBSTACLE_TYPE_COUNT) return nullptr;
    const Kind& kind = KINDS[type];
    Ref<Obstacle> obstacle = create(world, position);
    if (!obstacle) return nullptr;
    obstacle->setType(type);

    Ref<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->obstacles(type));
    sprite->setPosition(position.x * constants::PTM_RATIO,
                        position.y * constants::PTM_RATIO * constants::HEIGHT_SCALING);
    sprite->setAnchorPoint(kind.anchor);
    obstacle->setSprite(sprite);

    if (kind.body != Body::None) {
        b2CircleShape circle;
        circle.m_radius = kind.radius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        if (kind.body == Body::Passable) {
            fixture.filter.categoryBits = constants::CATEGORY_BULLET_PASSABLE;
            fixture.filter.maskBits = constants::MASK_BULLET_PASSABLE;
        }
        obstacle->getPhysicBody()->CreateFixture(&fixture);
    }
    return obstacle;
}

bool Obstacle::initWithWorld(b2World* world, Vec2 position) {
    if (!PhysicObject::initWithWorld(world, position)) return false;
    createBody(world, position);
    sprite_ = nullptr;
    return true;
}

void Obstacle::createBody(b2World* world, Vec2 position) {
    b2BodyDef def;
    def.position.Set(position.x, position.y);
    bindBody(world->CreateBody(&def));
}

int Obstacle::getZOrder() const {
    switch (KINDS[type_].depth) {
        case Depth::Foot:
            return constants::Constants::Z_ORDER(getPosition().y);
        case Depth::Raised: {
            float halfHeight = sprite_ ? sprite_->getContentSize().height / 2 : 0;
            return constants::Constants::Z_ORDER(getPosition().y + halfHeight / constants::PTM_RATIO);
        }
        case Depth::Top:
            break;
    }
    return 2 * constants::MAX_ZORDER;
}
