#pragma once
// The battle view of a played day.

#include <vector>

#include "Engine/actions/Action.h"
#include "Engine/scene/Scene.h"

class b2World;
class Bullet;
class GameWorld;
class Monster;

/// The battlefield on screen: the map, the obstacles, the fortress with the mage, the hero, the spell effects,
/// the monsters and the bullets, sorted by depth every frame. It keeps the camera on the hero or on a point the
/// game moves, shows signs at the screen's edge for the fortress and the monsters out of sight, converts between
/// screen points and world metres, and offers the camera shake, the camera pan, the darkening during spells and
/// two small kill effects. It owns no game logic and takes no touch; the models own their sprites.
class GameWorldLayer : public engine::Layer {
public:
    static engine::Ref<GameWorldLayer> create();
    bool init() override;

    /// Stored only.
    void setPhysicWorld(b2World* world) { physicWorld_ = world; }
    /// Stores the day's model and builds the scene from it.
    void setGameWorld(GameWorld* world);

    void addMonsterSprite(Monster* monster);
    void addBulletSprite(Bullet* bullet);
    void addBulletsSprite(const std::vector<engine::Ref<Bullet>>& bullets);
    /// A crystal rises from the monster and fades.
    void viewGemFromMonster(Monster* monster);
    /// A puff of smoke at the monster.
    void viewSmokeFromMonster(Monster* monster);
    /// Shakes the camera for a duration, seconds.
    void shakeCamera(float duration);
    /// Tints the map and the obstacles darker, or back.
    void darkenBackground(bool on);
    /// Stops following the hero, eases the camera to the fortress, and runs the action 1.25 s after the call.
    void moveCameraToFortress(engine::FiniteAction then);
    /// Pans the camera by the stick's values, each within -1..1.
    void moveCameraWithX(float x, float y);

    /// The visible part of the world in metres, grown by offset metres on every side.
    engine::Rect getScreenAreaWithOffset(float offset) const;
    /// Whether a world point lies inside the visible area grown by margin metres, edges included.
    bool isPointInsideScreen(engine::Vec2 point, float margin) const;
    /// A world point clamped onto the border of the visible area, in layer points.
    engine::Vec2 getSignPosition(engine::Vec2 point) const;
    /// The screen sector 0..7 of a world point, for the damage flash at the screen's edge.
    int getPositionId(engine::Vec2 point) const;
    /// The world point at the centre of the screen, metres.
    engine::Vec2 getCenterPoint() const;
    /// A screen point in world metres.
    engine::Vec2 convertToWorldCoordinate(engine::Vec2 screenPoint) const;
    /// A world point in screen points.
    engine::Vec2 convertToScreenCoordinate(engine::Vec2 worldPoint) const;

protected:
    GameWorld* gameWorld_ = nullptr;
    b2World* physicWorld_ = nullptr;
};
