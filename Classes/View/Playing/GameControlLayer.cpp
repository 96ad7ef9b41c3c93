#include "View/Playing/GameControlLayer.h"

// Placeholder bodies: the controls and HUD are being built.

engine::Ref<GameControlLayer> GameControlLayer::create() { return engine::create<GameControlLayer>(); }
bool GameControlLayer::init() { return engine::Layer::init(); }
void GameControlLayer::setGameWorld(GameWorld* world) { gameWorld_ = world; }
void GameControlLayer::showController(bool, bool) {}
void GameControlLayer::showSkill(bool, bool) {}
void GameControlLayer::showJoystick(bool, bool) {}
void GameControlLayer::enablePause(bool) {}
void GameControlLayer::enableController(bool) {}
void GameControlLayer::enableSkill(bool) {}
void GameControlLayer::enableJoystick(bool) {}
void GameControlLayer::enableJoystickMovement(bool) {}
void GameControlLayer::enableJoystickShoot(bool) {}
void GameControlLayer::setJoystickToFloat(bool) {}
void GameControlLayer::activateCameraJoystick() {}
void GameControlLayer::showAllJoystickSign(bool) {}
void GameControlLayer::showJoystickMovementSign(bool) {}
void GameControlLayer::showJoystickShootSign(bool) {}
void GameControlLayer::showJoystickHandOnControl(bool) {}
void GameControlLayer::bounceJoystickMovementSign(engine::FiniteAction then) { runAction(then); }
void GameControlLayer::bounceJoystickShootSign(engine::FiniteAction then) { runAction(then); }
void GameControlLayer::blurSkillSet(bool) {}
void GameControlLayer::setKeyboardEnabled(bool enabled) { keyboardEnabled_ = enabled; }
void GameControlLayer::joystickControlBegan(VirtualJoystick*) {}
void GameControlLayer::joystickControlMoved(VirtualJoystick*) {}
void GameControlLayer::joystickControlEnded(VirtualJoystick*) {}
void GameControlLayer::joystickControlDidUpdate(VirtualJoystick*, float, float) {}
