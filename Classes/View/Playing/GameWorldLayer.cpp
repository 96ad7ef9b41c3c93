/*
 * Builds the battle scene from the day's model and keeps its camera target, depths and edge signs
 * up to date. setGameWorld adds the views that exist at the start and hands the camera to the
 * engine's follow; monsters and bullets join through the add methods. After that two paths run
 * each frame: update moves the camera target, and visit sorts the actors and places the signs.
 * Both read the model through gameWorld_, whose bodies are in metres, while sprites are placed in
 * points.
 */
#include "View/Playing/GameWorldLayer.h"

#include "Engine/scene/Director.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Bullet/BulletSprite.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Euis/EuisSprite.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Fortress/FortressSprite.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Hero/AsepSprite.h"
#include "Entities/Items/Magic.h"
#include "Entities/Magic/MagicSprite.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Entities/World/GameWorld.h"
#include "Entities/World/GameWorldSprite.h"
#include "Entities/World/Obstacle.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"

using constants::Constants;
using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

/// Moves a child to a depth. Only a change moves it: a move takes the child out of the layer's drawing order and
/// puts it back, which every actor of a crowded field would otherwise pay each frame.
void placeAtDepth(Node* child, int depth) {
    if (child && child->getLocalZOrder() != depth) child->setLocalZOrder(depth);
}

}  // namespace

Ref<GameWorldLayer> GameWorldLayer::create() { return engine::create<GameWorldLayer>(); }

bool GameWorldLayer::init() {
    if (!engine::Layer::init()) return false;
    followHero_ = true;
    // Both camera points are children of the layer, so their positions are in the same points as
    // the actors' sprites.
    cameraTarget_ = Node::create();
    shakeNode_ = Node::create();
    addChild(cameraTarget_);
    addChild(shakeNode_);
    return true;
}

void GameWorldLayer::setGameWorld(GameWorld* world) {
    gameWorld_ = world;
    // Null only clears the model, after which update and visit skip their work; views already
    // added stay.
    if (!world) return;
    worldRect_ = engine::Rect(0, 0, constants::WORLD_WIDTH * constants::PTM_RATIO,
                              constants::WORLD_HEIGHT * constants::PTM_RATIO * constants::HEIGHT_SCALING);
    if (GameWorldSprite* ground = world->getSprite()) addChild(Ref<Node>(ground), 0);
    for (const Ref<Obstacle>& obstacle : world->getObstacles()) {
        Node* picture = obstacle->getSprite();
        // A picture that already has a parent is left there, since a node can hang under one
        // parent only.
        if (picture && !picture->getParent()) addChild(Ref<Node>(picture), obstacle->getZOrder());
    }
    if (Fortress* fortress = world->getFortress()) {
        addChild(Ref<Node>(fortress->getSprite()), Constants::Z_ORDER(fortress->getPosition().y));
        // The mage's sprite goes to the fortress's sprite instead of the layer, so sortActors
        // gives it no depth of its own.
        if (Euis* euis = world->getEuis()) fortress->getSprite()->attachEuisSprite(euis->getSprite());
    }
    Asep* asep = world->getAsep();
    if (asep) addChild(Ref<Node>(asep->getSprite()), Constants::Z_ORDER(asep->getPosition().y));
    if (Euis* euis = world->getEuis()) {
        for (int slot = 0; slot < Euis::SKILL_SLOTS; ++slot) {
            Magic* spell = euis->getSkill(slot);
            if (spell && spell->getSprite()) addChild(Ref<Node>(spell->getSprite()), 0);
        }
    }
    // Set before the follow starts, so that the camera begins on the hero and not at the world's
    // corner.
    if (asep) cameraTarget_->setPosition(asep->getSprite()->getPosition() + Vec2(0, HERO_LOOK_UP));
    runAction(engine::follow(cameraTarget_.get(), worldRect_));
}

void GameWorldLayer::addMonsterSprite(Monster* monster) {
    // A first depth only: the next visit replaces it with one taken from the monster's feet.
    addChild(Ref<Node>(monster->getSprite()), Constants::Z_ORDER(monster->getPosition().y));
}

void GameWorldLayer::addBulletSprite(Bullet* bullet) {
    addChild(Ref<Node>(bullet->getSprite()), Constants::Z_ORDER(bullet->getPosition().y));
}

void GameWorldLayer::addBulletsSprite(const std::vector<Ref<Bullet>>& bullets) {
    for (const Ref<Bullet>& bullet : bullets) addBulletSprite(bullet.get());
}

void GameWorldLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    scheduleUpdate();
}

void GameWorldLayer::update(float) {
    // Once the hero is no longer followed, the target belongs to the fortress ease and the stick's
    // pan, which this step would overwrite every frame.
    if (!followHero_ || !gameWorld_ || !gameWorld_->getAsep()) return;
    cameraTarget_->setPosition(gameWorld_->getAsep()->getSprite()->getPosition() + Vec2(0, HERO_LOOK_UP));
}

void GameWorldLayer::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
                           bool parentTransformChanged) {
    // Sorting comes before the base call so that this frame is drawn with the new depths and
    // signs.
    if (gameWorld_) sortActors();
    engine::Layer::visit(renderer, parentTransform, parentTransformChanged);
}

void GameWorldLayer::sortActors() {
    Asep* asep = gameWorld_->getAsep();
    if (asep) placeAtDepth(asep->getSprite(), Constants::Z_ORDER(asep->getPosition().y));

    // Signs point from the hero while he stands, and from the middle of the screen once he has fallen.
    const Vec2 from = asep && !asep->getDead() ? asep->getPositionInVec2() : getCenterPoint();
    if (Fortress* fortress = gameWorld_->getFortress()) {
        placeSign(fortress->getSprite()->getSign(), fortress->getPositionInVec2(), from);
    }
    for (const Ref<Monster>& monster : gameWorld_->getMonsters()) {
        MonsterSprite* view = monster->getSprite();
        // The body's middle, in metres. A monster of size 2 at y = 10 is sorted by 9 and one of
        // size 1 at 9.7 by 9.2, so the taller one counts as lower although its middle is higher.
        const Vec2 at = monster->getPositionInVec2();
        // By the feet, so that a tall monster is not drawn behind one standing just above its feet.
        placeAtDepth(view, Constants::Z_ORDER(at.y - monster->getMonsterSize() / 2));
        placeSign(view->getSign(), at, from);
    }
    for (const Ref<Bullet>& bullet : gameWorld_->getBullets()) {
        placeAtDepth(bullet->getSprite(), Constants::Z_ORDER(bullet->getPosition().y));
    }
}

void GameWorldLayer::placeSign(Node* sign, Vec2 at, Vec2 from) const {
    if (!sign) return;
    // An actor up to half a metre outside the view gets no sign yet.
    if (isPointInsideScreen(at, SIGN_MARGIN)) {
        sign->setVisible(false);
        return;
    }
    // The angle is in radians and counter-clockwise, the node's rotation in degrees and clockwise,
    // hence the minus. For a target straight above, the angle is π/2, the plate turns by -90 and
    // the icon by +90, which cancel out.
    const float rotation = -(at - from).angle() * Helper::DEGREES_PER_RADIAN;
    sign->setVisible(true);
    sign->setPosition(getSignPosition(at));
    sign->setRotation(rotation);
    // The icon stays upright on the turning plate.
    if (Node* icon = sign->getChildByTag(0)) icon->setRotation(-rotation);
}
