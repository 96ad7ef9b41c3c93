#include "Tests/Playtest/Tour.h"

#include <cmath>

#include "Controller/GameWorldController.h"
#include "Controller/TutorialController.h"
#include "Engine/scene/Director.h"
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

std::optional<engine::Vec2> TourGuide::walk(PlayingScene& scene, float dt) {
    const TutorialController* tour = tourOf(scene);
    if (!tour || !tour->getTrackingMovement()) return std::nullopt;
    // Round and round, so that the walk stays near the fortress however long it must be.
    walkAngle_ += WALK_TURN * dt;
    return engine::Vec2{std::cos(walkAngle_), std::sin(walkAngle_)};
}

std::optional<engine::Vec2> TourGuide::aim(PlayingScene& scene) const {
    const TutorialController* tour = tourOf(scene);
    if (!tour || !tour->getTrackingShoot()) return std::nullopt;
    // Down the screen, away from the fortress.
    return engine::Vec2{0, -1};
}

std::optional<engine::Vec2> TourGuide::spellTarget(PlayingScene& scene) const {
    const TutorialController* tour = tourOf(scene);
    if (!tour || !tour->getTrackingSkillUsage()) return std::nullopt;
    return tour->getSkillTargetPoint();
}

bool TourGuide::wantsRefill(PlayingScene& scene) const {
    const TutorialController* tour = tourOf(scene);
    return tour && tour->getTrackingRestoreMana();
}

}  // namespace playtest
