// The player's commands: the two sticks, the three spell buttons and the crystal button.

#include <box2d/box2d.h>

#include "Controller/GameWorldController.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Items/Gun.h"
#include "Entities/Items/MagicKinds.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
#include "Helper/Helper.h"
#include "Preferences/ResourceList.h"
#include "View/ButtonSounds.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameWorldLayer.h"

namespace {

/// Metres the hero must walk in the tutorial's walking step.
constexpr float TUTORIAL_WALK_DISTANCE = 10.0f;
/// Volleys the hero must fire in the tutorial's shooting step.
constexpr int TUTORIAL_VOLLEYS = 6;
/// Metres from the tutorial's mark within which the guided cast counts as on target.
constexpr float TUTORIAL_TARGET_TOLERANCE = 1.5f;

const char* const NOT_ENOUGH_MANA = "Not Enough Mana!";
const char* const BLACKHOLE_ACTIVE = "Blackhole still active!";
const char* const ASEP_DEAD = "Asep Dead!";
const char* const MUST_TARGET = "You must target the monster!";
const char* const MANA_FULL = "Mana Full!";
const char* const NOT_ENOUGH_CRYSTAL = "Not Enough Crystal!";

/// The buffs a dead hero can no longer take.
bool needsLivingHero(MagicType type) { return type == MAGIC_TYPE_RAPID_FIRE || type == MAGIC_TYPE_AMPLIFY_DAMAGE; }

}  // namespace

// Only tells the player and changes nothing else, so a caller that must stop has to return by
// itself.
void GameWorldController::refuse(const char* message) {
    cutsceneView_->addNotification(message);
    playDisabledClick();
}

void GameWorldController::startMonsterSpawner() {
    spawnController_->activateSpawner();
    controlView_->enableSkill(true);
    cutsceneView_->startSpawning();
}

// The stick is used at its full length and not normalised, so half a tilt gives half the move
// speed. A centred stick is ignored here and does not brake the hero; stopMovement does that.
void GameWorldController::moveWithX(float x, float y) {
    Asep* asep = gameWorld_->getAsep();
    if (asep->getDead() || (x == 0 && y == 0)) return;

    // One impulse sets the velocity at once, whatever pushed him before.
    b2Body* body = asep->getPhysicBody();
    b2Vec2 velocity = asep->getMoveSpeed() * b2Vec2(x, y);
    // The impulse is mass times the missing velocity. With mass 3, wanted velocity 1 and present
    // velocity -1 it is 3 * 2 = 6, which changes the velocity by 2 and lands on 1.
    body->ApplyLinearImpulse(body->GetMass() * (velocity - body->GetLinearVelocity()), body->GetWorldCenter(), true);
    if (asep->canChangeDirection()) body->SetTransform(body->GetPosition(), Helper::vector_to_angle(velocity));

    if (tutorialController_ && tutorialController_->getTrackingMovement()) {
        engine::Vec2 at = asep->getPositionInVec2();
        // Adds the stretch since the last stored position, so the length of the path counts and
        // walking back and forth is enough. The impulse above has not moved the body yet; its
        // effect shows in a later call.
        float walked = tutorialController_->getMovementDistance() +
                       Helper::distance_between_point(tutorialController_->getAsepLastPosition(), at);
        tutorialController_->setMovementDistance(walked);
        tutorialController_->setAsepLastPosition(at);
        if (walked >= TUTORIAL_WALK_DISTANCE) tutorialController_->movementTracked();
    }
}

void GameWorldController::shootWithX(float x, float y) {
    Asep* asep = gameWorld_->getAsep();
    if (asep->getDead()) return;

    // The hero turns before canShoot is asked, so he aims even when no shot can follow. A zero
    // stick keeps his present facing and may still fire.
    if (x != 0 || y != 0) {
        b2Body* body = asep->getPhysicBody();
        body->SetTransform(body->GetPosition(), Helper::vector_to_angle(b2Vec2(x, y)));
        asep->changeDirection();
    }
    if (!asep->canShoot()) return;

    std::vector<engine::Ref<Bullet>> bullets = asep->shoot(physicWorld_.get());
    // An empty volley ends here, so it makes no sound and does not count for the tutorial.
    if (bullets.empty()) return;
    std::vector<engine::Ref<Bullet>>& inPlay = gameWorld_->getBullets();
    inPlay.insert(inPlay.end(), bullets.begin(), bullets.end());
    worldView_->addBulletsSprite(bullets);
    AudioPlayer::getInstance()->playSFX(ResourceList::getInstance()->gunShotSfx(asep->getGun()->getType()));

    if (tutorialController_ && tutorialController_->getTrackingShoot()) {
        // Counts volleys and not bullets: three bullets from one call add 1, and a stored 5
        // becomes 6 and ends the step.
        int volleys = tutorialController_->getBulletShoot() + 1;
        tutorialController_->setBulletShoot(volleys);
        if (volleys >= TUTORIAL_VOLLEYS) tutorialController_->shootTracked();
    }
}

void GameWorldController::stopMovement() {
    Asep* asep = gameWorld_->getAsep();
    if (!asep->getDead()) asep->getPhysicBody()->SetLinearVelocity(b2Vec2(0, 0));
}

// Returns true when the spell goes on to be aimed. False covers both a refusal and a spell without
// target, which has then been cast on the spot.
bool GameWorldController::activateSkill(int slot) {
    Euis* euis = gameWorld_->getEuis();
    if (!euis->canExecuteSkill(slot)) {
        // A cooling spell only clicks; the message is for the mana.
        if (!euis->haveEnoughMpForSkill(slot)) cutsceneView_->addNotification(NOT_ENOUGH_MANA);
        playDisabledClick();
        return false;
    }
    Magic* spell = euis->getSkill(slot);
    // MagicController keeps a single black hole, so a second one is turned away before its aim
    // opens.
    if (spell->getType() == MAGIC_TYPE_BLACKHOLE && magicController_->isBlackholeActive()) {
        refuse(BLACKHOLE_ACTIVE);
        return false;
    }
    if (!spell->getNeedTarget()) {
        executeSkill(slot);
        return false;
    }
    magicController_->activateSkill(slot);
    return true;
}

void GameWorldController::updateSkillTarget(int slot, engine::Vec2 target) {
    magicController_->updateSkillTarget(slot, target);
}

void GameWorldController::executeSkill(int slot) {
    Euis* euis = gameWorld_->getEuis();
    Magic* spell = euis->getSkill(slot);
    if (!spell) return;

    if (tutorialController_ && tutorialController_->getTrackingSkillUsage()) {
        // The guided cast must land on the tutorial's monsters, and keeps them frozen.
        auto* ice = dynamic_cast<MagicIce1*>(spell);
        // The type is tested first because getTarget is read through the cast pointer. The limit
        // itself is refused: 1.4 metres off the mark passes, exactly 1.5 does not.
        if (!ice || Helper::distance_between_point(ice->getTarget(), tutorialController_->getSkillTargetPoint()) >=
                        TUTORIAL_TARGET_TOLERANCE) {
            refuse(MUST_TARGET);
            // Goes straight to the magic controller, since this class's own cancelSkill would show
            // the message again or ignore the cancel altogether.
            magicController_->cancelSkill(slot);
            return;
        }
        // Lengthened before the cast. tutorialFinished divides the spell in slot 0 by the same
        // factor, so the two places must stay in step.
        ice->setFreezeDuration(ice->getFreezeDuration() * TUTORIAL_FREEZE_FACTOR);
        magicController_->executeSkill(spell);
        euis->executeSkill(spell);
        tutorialController_->skillUsageTracked();
        return;
    }

    // Checked ahead of both executeSkill calls, so a refused buff reaches neither the magic
    // controller nor Euis.
    if (needsLivingHero(spell->getType()) && gameWorld_->getAsep()->getDead()) {
        refuse(ASEP_DEAD);
        return;
    }
    magicController_->executeSkill(spell);
    euis->executeSkill(spell);
}

void GameWorldController::cancelSkill(int slot) {
    if (tutorialController_ && tutorialController_->getTrackingSkillUsage()) {
        // The cancel is dropped whole, and the aim stays open. Without this flag the player gets
        // the message and the aim still closes below.
        if (tutorialController_->getIgnoreSkillCancel()) return;
        refuse(MUST_TARGET);
    }
    magicController_->cancelSkill(slot);
}

// Returns the crystals paid, or 0 when refused. Each refill raises the next price by one: with 5
// crystals and a price of 3 the first leaves 2, and the next, at 4, is refused.
int GameWorldController::restoreMana() {
    int price = gameWorld_->getGemRequiredToRestoreMana();
    // The tutorial's refill step counts the press, refused or not.
    if (tutorialController_ && tutorialController_->getTrackingRestoreMana()) tutorialController_->restoreManaTracked();

    Euis* euis = gameWorld_->getEuis();
    PlayerState* state = PlayerState::getInstance();
    // Full mana is tested before the crystals, so a player with full mana and too few crystals is
    // told about the mana.
    if (euis->isManaFull()) {
        refuse(MANA_FULL);
        return 0;
    }
    if (state->getGem() < price) {
        refuse(NOT_ENOUGH_CRYSTAL);
        return 0;
    }
    euis->restoreMana();
    state->addGem(-price);
    AudioPlayer::getInstance()->playSFX(ResourceList::getInstance()->manaRestoredSfx());
    gameWorld_->setGemRequiredToRestoreMana(price + 1);
    return price;
}

// Looks at the price alone; restoreMana can still refuse because the mana is full.
bool GameWorldController::isGemEnoughForRestoreMana() {
    return gameWorld_->getGemRequiredToRestoreMana() <= PlayerState::getInstance()->getGem();
}
