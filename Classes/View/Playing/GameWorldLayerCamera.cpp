// The camera of the battle view: the shake, the ease to the fortress, the pan, and what the screen shows of the
// world.

#include <algorithm>
#include <cmath>

#include "Engine/core/Scheduler.h"
#include "Engine/scene/Director.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Fortress/FortressSprite.h"
#include "Entities/World/GameWorld.h"
#include "Extensions/Shake.h"
#include "Preferences/Constants.h"
#include "View/Playing/GameWorldLayer.h"

using engine::Rect;
using engine::Vec2;

namespace {

/// Points the camera pans a call of the stick at normal speed: a sixth of a metre, whole.
constexpr int PAN_STEP = constants::PTM_RATIO / 6;

/// The screen sectors of getPositionId, by column (left, centre, right) and row (bottom, middle, top): round the
/// edge from the bottom, the middle counting as the top.
constexpr int POSITION_IDS[3][3] = {{1, 2, 3}, {0, 4, 4}, {7, 6, 5}};

/// The column or row of a fraction across the screen: the outer eighths are the edges, both bounds inclusive.
int band(float fraction) { return fraction <= 1.0f / 8 ? 0 : fraction <= 7.0f / 8 ? 1 : 2; }

}  // namespace

Vec2 GameWorldLayer::toPoints(Vec2 metres) {
    return {metres.x * constants::PTM_RATIO, metres.y * constants::PTM_RATIO * constants::HEIGHT_SCALING};
}

Vec2 GameWorldLayer::toMetres(Vec2 points) {
    return {points.x / constants::PTM_RATIO, points.y / constants::PTM_RATIO / constants::HEIGHT_SCALING};
}

engine::Size GameWorldLayer::visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

void GameWorldLayer::shakeCamera(float duration) {
    // The shake point starts where the camera is, so the first frame of the shake does not jump.
    shakeNode_->setPosition(cameraTarget_->getPosition());
    runAction(engine::follow(shakeNode_.get(), worldRect_));
    // Any shake that ends hands the camera back, even while a later one still jitters the shake point.
    shakeNode_->runAction(
        engine::sequence(Shake::create(duration, SHAKE_STRENGTH, cameraTarget_.get()),
                         engine::call([this] { runAction(engine::follow(cameraTarget_.get(), worldRect_)); })));
}

void GameWorldLayer::moveCameraToFortress(engine::FiniteAction then) {
    followHero_ = false;
    if (!cameraTarget_->getActionByTag(TAG_MOVE_TO_FORTRESS) && gameWorld_ && gameWorld_->getFortress()) {
        const Vec2 fortress = gameWorld_->getFortress()->getSprite()->getPosition();
        cameraTarget_->runAction(engine::tagged(
            engine::easeExponentialInOut(engine::moveTo(MOVE_TO_FORTRESS_TIME, fortress)), TAG_MOVE_TO_FORTRESS));
    }
    if (then) cameraTarget_->runAction(engine::sequence(engine::delay(MOVE_TO_FORTRESS_TIME), then));
}

void GameWorldLayer::moveCameraWithX(float x, float y) {
    // Whole points a call, so slow motion's tenth of a step rounds to standing still.
    const float step = std::trunc(PAN_STEP * engine::Director::getInstance()->getScheduler()->getTimeScale());
    const engine::Size screen = visibleSize();
    Vec2 next = cameraTarget_->getPosition() + Vec2(x, y) * step;
    next.x = std::min(std::max(next.x, screen.width / 2), worldRect_.size.width - screen.width / 2);
    next.y = std::min(std::max(next.y, screen.height / 2), worldRect_.size.height - screen.height / 2);
    cameraTarget_->setPosition(next);
}

Rect GameWorldLayer::getScreenAreaWithOffset(float offset) const {
    const Vec2 corner = toMetres(-getPosition());
    const Vec2 size = toMetres(visibleSize().asVec2());
    return {corner.x - offset, corner.y - offset, size.x + 2 * offset, size.y + 2 * offset};
}

bool GameWorldLayer::isPointInsideScreen(Vec2 point, float margin) const {
    return getScreenAreaWithOffset(margin).containsPoint(point);
}

Vec2 GameWorldLayer::getSignPosition(Vec2 point) const {
    const Rect area = getScreenAreaWithOffset(0);
    return toPoints({std::clamp(point.x, area.minX(), area.maxX()), std::clamp(point.y, area.minY(), area.maxY())});
}

int GameWorldLayer::getPositionId(Vec2 point) const {
    const Rect area = getScreenAreaWithOffset(0);
    const int column = band((point.x - area.minX()) / area.size.width);
    const int row = band((point.y - area.minY()) / area.size.height);
    return POSITION_IDS[column][row];
}

Vec2 GameWorldLayer::getCenterPoint() const { return toMetres(visibleSize().asVec2() / 2 - getPosition()); }

Vec2 GameWorldLayer::convertToWorldCoordinate(Vec2 screenPoint) const { return toMetres(screenPoint - getPosition()); }

Vec2 GameWorldLayer::convertToScreenCoordinate(Vec2 worldPoint) const { return toPoints(worldPoint) + getPosition(); }
