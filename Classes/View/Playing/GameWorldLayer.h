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
///
/// The layer's own space is the world drawn flat: x = metres × 32, y = metres × 32 × 0.75, 1000 × 750 points in
/// all. The camera is the layer's position: the engine's follow keeps the camera target (or, while shaking, the
/// shake point) centred on screen without showing anything outside the world.
class GameWorldLayer : public engine::Layer {
public:
    /// The tag of the camera's ease to the fortress, on the camera target.
    static constexpr int TAG_MOVE_TO_FORTRESS = 64;
    /// Seconds of the camera's ease to the fortress, and of the wait before the follow-up runs.
    static constexpr float MOVE_TO_FORTRESS_TIME = 1.25f;
    /// The camera looks this far above the hero's feet, points.
    static constexpr float HERO_LOOK_UP = 30;
    /// Points of the camera shake's jitter on each axis.
    static constexpr float SHAKE_STRENGTH = 3.0f;
    /// Metres beyond the visible area within which an actor still needs no sign.
    static constexpr float SIGN_MARGIN = 0.5f;

    static engine::Ref<GameWorldLayer> create();
    bool init() override;

    /// Stored only.
    void setPhysicWorld(b2World* world) { physicWorld_ = world; }
    /// Stores the day's model and builds the scene from it.
    void setGameWorld(GameWorld* world);

    /// Adds a monster's view at the depth of its body.
    void addMonsterSprite(Monster* monster);
    /// Adds a bullet's view at the depth of its body.
    void addBulletSprite(Bullet* bullet);
    /// Adds each bullet's view; nothing for none.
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

    /// The point the camera centres on when not shaking, layer points.
    engine::Node* getCameraTarget() const { return cameraTarget_.get(); }
    /// Whether the camera still tracks the hero; false for the rest of the day once it has gone to the fortress.
    bool isFollowingHero() const { return followHero_; }

    /// Starts the per-frame camera step.
    void onEnterTransitionDidFinish() override;
    /// Puts the camera target over the hero while it tracks him.
    void update(float dt) override;
    /// Sorts the moving actors by depth and places the signs, then draws.
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               bool parentTransformChanged) override;

protected:
    GameWorld* gameWorld_ = nullptr;
    b2World* physicWorld_ = nullptr;

private:
    /// A world point in layer points, and back.
    static engine::Vec2 toPoints(engine::Vec2 metres);
    static engine::Vec2 toMetres(engine::Vec2 points);
    /// The screen's size in points.
    static engine::Size visibleSize();

    /// Depths of the hero, monsters and bullets, and the off-screen signs, from the bodies' places now.
    void sortActors();
    /// Shows the sign at the screen's edge, turned from `from` towards `at`, while `at` is out of sight.
    void placeSign(engine::Node* sign, engine::Vec2 at, engine::Vec2 from) const;

    engine::Rect worldRect_;  // points
    bool followHero_ = true;
    engine::Ref<engine::Node> cameraTarget_;
    engine::Ref<engine::Node> shakeNode_;
};
