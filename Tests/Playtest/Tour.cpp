#include "Tests/Playtest/Tour.h"

#include <cmath>

#include "Controller/GameWorldController.h"
#include "Controller/TutorialController.h"
#include "Engine/scene/Director.h"
#include "Engine/text/Label.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/World/GameWorld.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/PlayingScene.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace playtest {

namespace {

/// The finger that taps the dialogues.
constexpr int TOUR_FINGER = 5;
/// Seconds a dialogue's line is read before the tap that moves it on.
constexpr float READING_TIME = 0.4f;
/// How fast the walk turns, radians a second: a circle of a few metres.
constexpr float WALK_TURN = 1.2f;
/// The way round the fortress's left to the nook between it and the tree behind it, from the fortress's centre,
/// metres; the last point is held.
constexpr engine::Vec2 BEHIND_FORTRESS_WAY[] = {{0, -4.5f}, {-4.5f, -1}, {-4.3f, 0.9f}};
/// Metres within which a point of the way counts as reached.
constexpr float WAYPOINT_REACH = 0.4f;
/// Seconds the first guided casts are dropped beside the mark, and how far beside it, metres.
constexpr float MISSING_SECONDS = 2.5f;
constexpr engine::Vec2 MISS_OFFSET{0, -3};
/// Metres the hero moves in one frame only when he is put somewhere.
constexpr float JUMP = 1.0f;
const char* const MUST_TARGET = "You must target the monster!";

/// The dialogue overlay of the running scene, when it has one.
CutsceneLayer* overlayOf(engine::Scene* scene) {
    if (auto* day = dynamic_cast<PlayingScene*>(scene)) return day->getCutsceneLayer();
    if (auto* shop = dynamic_cast<UpgradeScene*>(scene)) return shop->getCutsceneLayer();
    return nullptr;
}

/// The first day's tour of the running day, while it runs.
const TutorialController* tourOf(PlayingScene& scene) {
    const GameWorldController* controller = scene.getController();
    const TutorialController* tour = controller ? controller->getTutorialController() : nullptr;
    return tour && tour->getState() != TUTORIAL_STATE_FINISHED ? tour : nullptr;
}

/// Whether the overlay shows a label that reads `text`.
bool showsText(const engine::Node* root, const char* text) {
    for (const engine::Ref<engine::Node>& child : root->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        if ((label && label->getString() == text) || showsText(child.get(), text)) return true;
    }
    return false;
}

engine::Vec2 middleOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace

void TourGuide::act(engine::testing::HeadlessHost& host, float dt) {
    engine::Director& director = host.director();
    CutsceneLayer* overlay = director.isSceneChanging() ? nullptr : overlayOf(director.getRunningScene());
    if (!overlay || !overlay->isWaitingForTap()) {
        reading_ = 0;
        return;
    }
    reading_ += dt;
    if (reading_ < READING_TIME) return;
    // On the speech box, which also keeps the tap clear of the sticks.
    const engine::Node* box = overlay->getPersistentTextbox();
    const engine::Size screen = overlay->getContentSize();
    host.tap(box ? middleOf(box) : engine::Vec2{screen.width / 2, screen.height / 2}, TOUR_FINGER);
    reading_ = 0;
    ++taps_;
}

void TourGuide::watch(PlayingScene& scene, float dt) {
    const TutorialController* tour = tourOf(scene);
    if (!tour) return;
    const engine::Vec2 hero = scene.getController()->getGameWorld()->getAsep()->getPositionInVec2();
    // The first scripted walk, the one back from wherever the shooting left the hero: how long it took, and
    // whether it ended with the hero put at his post.
    if (tour->isMoving() && !walkBack_) {
        if (!walking_) walkSeconds_ = 0;
        walking_ = true;
        walkSeconds_ += dt;
    } else if (walking_) {
        walking_ = false;
        walkBack_ = WalkBack{walkSeconds_, hero.distance(heroWas_) > JUMP};
    }
    heroWas_ = hero;
    // Each refusal of the guided cast shows its notification once.
    const bool refusal = tour->getTrackingSkillUsage() && showsText(scene.getCutsceneLayer(), MUST_TARGET);
    refusedCasts_ += refusal && !refusalShown_;
    refusalShown_ = refusal;
    castWait_ = tour->getTrackingSkillUsage() ? castWait_ + dt : 0;
}

std::optional<engine::Vec2> TourGuide::walk(PlayingScene& scene, float dt) {
    watch(scene, dt);
    const TutorialController* tour = tourOf(scene);
    if (!tour) return std::nullopt;
    if (detour_ == Detour::BEHIND_FORTRESS && (tour->getTrackingMovement() || tour->getTrackingShoot())) {
        // Round the fortress to behind it, and stand there.
        GameWorld* world = scene.getController()->getGameWorld();
        const engine::Vec2 hero = world->getAsep()->getPositionInVec2();
        const engine::Vec2 fortress = world->getFortress()->getPositionInVec2();
        constexpr int LAST = int(std::size(BEHIND_FORTRESS_WAY)) - 1;
        if (waypoint_ < LAST && hero.distance(fortress + BEHIND_FORTRESS_WAY[waypoint_]) < WAYPOINT_REACH) ++waypoint_;
        const engine::Vec2 way = fortress + BEHIND_FORTRESS_WAY[waypoint_] - hero;
        behind_ = waypoint_ == LAST && way.length() < WAYPOINT_REACH;
        return behind_ ? engine::Vec2{} : way.normalized();
    }
    if (!tour->getTrackingMovement()) return std::nullopt;
    // Round and round, so that the walk stays near the fortress however long it must be.
    walkAngle_ += WALK_TURN * dt;
    return engine::Vec2{std::cos(walkAngle_), std::sin(walkAngle_)};
}

std::optional<engine::Vec2> TourGuide::aim(PlayingScene& scene) const {
    const TutorialController* tour = tourOf(scene);
    if (!tour || !tour->getTrackingShoot()) return std::nullopt;
    // Down the screen, away from the fortress; on the detour, only once behind it.
    if (detour_ == Detour::BEHIND_FORTRESS && !behind_) return engine::Vec2{};
    return engine::Vec2{0, -1};
}

std::optional<engine::Vec2> TourGuide::spellTarget(PlayingScene& scene) const {
    const TutorialController* tour = tourOf(scene);
    if (!tour || !tour->getTrackingSkillUsage()) return std::nullopt;
    if (detour_ == Detour::MISS && castWait_ < MISSING_SECONDS) return tour->getSkillTargetPoint() + MISS_OFFSET;
    return tour->getSkillTargetPoint();
}

bool TourGuide::wantsRefill(PlayingScene& scene) const {
    const TutorialController* tour = tourOf(scene);
    return tour && tour->getTrackingRestoreMana();
}

}  // namespace playtest
