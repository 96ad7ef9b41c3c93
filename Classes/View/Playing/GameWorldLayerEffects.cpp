// The battle view's effects: the darkening of the background during spells and the two kill effects.

#include "Engine/core/Scheduler.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Monster/MonsterEffects.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Entities/World/GameWorld.h"
#include "Entities/World/GameWorldSprite.h"
#include "Entities/World/Obstacle.h"
#include "Preferences/ResourceList.h"
#include "View/Playing/GameWorldLayer.h"

using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

/// Real seconds of the darkening, whatever the time scale.
constexpr float DARKEN_TIME = 0.125f;
/// The background's colour while a spell darkens it, and its own.
constexpr engine::Color3B DARKENED{96, 96, 96};
constexpr engine::Color3B UNTINTED{255, 255, 255};

/// The crystal that rises from a monster: where it starts over the monster, how far it rises, in points, and
/// how long it takes to rise and fade, seconds.
constexpr Vec2 GEM_START{0, 30};
constexpr Vec2 GEM_RISE{0, 30};
constexpr float GEM_TIME = 1.25f;
constexpr float GEM_SCALE = 0.75f;

/// The small puff a monster leaves when it is taken off the field.
const monster_effects::SmokePuff KILL_SMOKE{6, {8, 8}, 0.8f, 0.2f, {1, 1, 1, 0.8f}, {1, 1, 1, 0.3f}};

}  // namespace

void GameWorldLayer::darkenBackground(bool on) {
    if (!gameWorld_) return;
    std::vector<Node*> background;
    if (gameWorld_->getSprite()) background.push_back(gameWorld_->getSprite());
    for (const Ref<Obstacle>& obstacle : gameWorld_->getObstacles()) {
        if (obstacle->getSprite()) background.push_back(obstacle->getSprite());
    }
    // Scaled time runs a tenth as fast in slow motion, so the tint is that much shorter in it.
    const float duration = DARKEN_TIME * engine::Director::getInstance()->getScheduler()->getTimeScale();
    for (Node* node : background) {
        node->stopAllActions();
        node->runAction(engine::tintTo(duration, on ? DARKENED : UNTINTED));
    }
}

void GameWorldLayer::viewGemFromMonster(Monster* monster) {
    MonsterSprite* view = monster->getSprite();
    Ref<engine::Sprite> gem = engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->currencyGem());
    gem->setPosition(view->getPosition() + GEM_START);
    gem->setScale(GEM_SCALE);
    addChild(gem, view->getLocalZOrder());
    gem->runAction(engine::sequence(engine::spawn(engine::moveBy(GEM_TIME, GEM_RISE), engine::fadeOut(GEM_TIME)),
                                    engine::removeSelf()));
}

void GameWorldLayer::viewSmokeFromMonster(Monster* monster) {
    MonsterSprite* view = monster->getSprite();
    Node* parent = view->getParent();
    if (!parent) return;
    Ref<engine::ParticleSystem> puff = monster_effects::smokePuff(KILL_SMOKE);
    puff->setPosition(view->getPosition());
    puff->setAutoRemoveOnFinish(true);
    parent->addChild(puff, view->getLocalZOrder());
    puff->resetSystem();
}
