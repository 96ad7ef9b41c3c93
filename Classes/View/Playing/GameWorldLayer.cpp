#include "View/Playing/GameWorldLayer.h"

// Placeholder bodies: the battle view is being built.

engine::Ref<GameWorldLayer> GameWorldLayer::create() { return engine::create<GameWorldLayer>(); }
bool GameWorldLayer::init() { return engine::Layer::init(); }
void GameWorldLayer::setGameWorld(GameWorld* world) { gameWorld_ = world; }
void GameWorldLayer::addMonsterSprite(Monster*) {}
void GameWorldLayer::addBulletSprite(Bullet*) {}
void GameWorldLayer::addBulletsSprite(const std::vector<engine::Ref<Bullet>>&) {}
void GameWorldLayer::viewGemFromMonster(Monster*) {}
void GameWorldLayer::viewSmokeFromMonster(Monster*) {}
void GameWorldLayer::shakeCamera(float) {}
void GameWorldLayer::darkenBackground(bool) {}
void GameWorldLayer::moveCameraToFortress(engine::FiniteAction then) { runAction(then); }
void GameWorldLayer::moveCameraWithX(float, float) {}
engine::Rect GameWorldLayer::getScreenAreaWithOffset(float) const { return {}; }
bool GameWorldLayer::isPointInsideScreen(engine::Vec2, float) const { return true; }
engine::Vec2 GameWorldLayer::getSignPosition(engine::Vec2 point) const { return point; }
int GameWorldLayer::getPositionId(engine::Vec2) const { return 4; }
engine::Vec2 GameWorldLayer::getCenterPoint() const { return {}; }
engine::Vec2 GameWorldLayer::convertToWorldCoordinate(engine::Vec2 point) const { return point; }
engine::Vec2 GameWorldLayer::convertToScreenCoordinate(engine::Vec2 point) const { return point; }
