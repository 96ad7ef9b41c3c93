// The first day's seven steps, as they play: each step's dialogues with their actions, then the event that ends
// the step's task and what is said after it.

#include <box2d/box2d.h>

#include <vector>

#include "Controller/TutorialController.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Euis/EuisSprite.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Fortress/FortressSprite.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameWorldLayer.h"

namespace {

/// Seconds before a step's first dialogue, and the pauses between a task done and what is said of it.
constexpr float STEP_DELAY = 0.5f;
constexpr float BEAT = 0.5f;
constexpr float LONG_BEAT = 1.0f;
/// The music's fade as the tutorial hands over to the day, seconds.
constexpr float MUSIC_FADE = 1.25f;
/// The guided cast's mark, from where the hero stands, metres.
constexpr engine::Vec2 SPELL_MARK_OFFSET{4, 0};
/// Body angle facing right, towards the group of monsters, radians.
constexpr float FACING_RIGHT = 0;

constexpr bool FROM_LEFT = true;
constexpr bool FROM_RIGHT = false;

}  // namespace

// ---- 0: what the fight is about ----------------------------------------------------------------------------------

void TutorialController::tutorialExplainObjective() {
    after(STEP_DELAY, [this] {
        say(CHATBOX_EUIS, FROM_RIGHT,
            {"Let me explain the objectives", "We have the orb in our house, we must protect it from monsters' attack",
             "I'll protect the house with magical shield",
             [this] {
                 gameWorld_->getEuis()->getSprite()->animateCast(false);
                 gameWorld_->getFortress()->getSprite()->prepareShield();
                 after(LONG_BEAT, resume());
             },
             "The shield still can be destroyed though, so you must kill the monsters before it's too late",
             "Remember, if the shield's destroyed...", "It means the game is over"},
            [this] {
                say(CHATBOX_ASEP, FROM_LEFT,
                    {"Okay,", "I got it", "The monsters will not reach the house while I keep my eyes on it"},
                    [this] { advance(); });
            });
    });
}

// ---- 1: the HUD --------------------------------------------------------------------------------------------------

void TutorialController::tutorialExplainInterface() {
    // The HUD slides in with every control still off.
    controlView_->setJoystickToFloat(false);
    controlView_->showController(true, true);
    controlView_->enableController(false);
    after(STEP_DELAY, [this] {
        say(CHATBOX_EUIS, FROM_RIGHT,
            {"On the top left of the screen, there's an information bar",
             "You must keep your eyes on it in order to survive", [this] { cutsceneView_->pointHealthbar(resume()); },
             "The green bar shows shield hit point", "You can see how long the shield will last with that",
             "The blue bar under it is a mana bar", "It will be decreased everytime I cast magic"},
            [this] {
                say(CHATBOX_EUIS, FROM_LEFT,
                    {"On the upper right of the screen, there is magic button",
                     [this] { cutsceneView_->pointSkillbar(resume()); },
                     "You can see the magic that can be casted on that button",
                     "I can cast up to three kind of magic in one run", "I'll show you how to cast it later"},
                    [this] { advance(); });
                // Her box from the left makes way for the buttons where the screen is too narrow to show them
                // beside it.
                cutsceneView_->keepInView(spellButtons());
            });
        keepInformationBarInView();
    });
}

// ---- 2: walking --------------------------------------------------------------------------------------------------

void TutorialController::tutorialMove() {
    after(STEP_DELAY, [this] {
        say(CHATBOX_EUIS, FROM_RIGHT,
            {"On the bottom left corner of the screen, there's movement joystick", "You can move around using that",
             "Try to walk as far as you can",
             [this] {
                 controlView_->showJoystickMovementSign(true);
                 controlView_->bounceJoystickMovementSign(engine::call(resume()));
             }},
            [this] {
                controlView_->enableJoystickMovement(true);
                controlView_->enableJoystickShoot(false);
                trackingMovement_ = true;
                asepLastPosition_ = gameWorld_->getAsep()->getPositionInVec2();
                movementDistance_ = 0;
            });
    });
}

void TutorialController::movementTracked() {
    trackingMovement_ = false;
    controlView_->enableJoystickMovement(false);
    after(BEAT, [this] {
        stopAsep(Asep::FACING_DOWN);
        after(BEAT, [this] {
            say(CHATBOX_EUIS, FROM_RIGHT, {"It's easy, isn't it?", "Then we can move on to the next step"},
                [this] { advance(); });
        });
    });
}

// ---- 3: shooting -------------------------------------------------------------------------------------------------

void TutorialController::tutorialShoot() {
    after(STEP_DELAY, [this] {
        say(CHATBOX_EUIS, FROM_LEFT,
            {"On the bottom right corner, there's shooting joystick",
             "You can shoot the monster with your gun using that",
             "Press the joystick and drag it to the direction that you want to shoot at",
             "Remember, you don't have to tap it repeatedly to keep shooting, just press it", "The gun will auto-fire",
             "Now try shooting six bullets",
             [this] {
                 controlView_->showJoystickShootSign(true);
                 controlView_->bounceJoystickShootSign(engine::call(resume()));
             }},
            [this] {
                controlView_->enableJoystickMovement(true);
                controlView_->enableJoystickShoot(true);
                trackingShoot_ = true;
                bulletShoot_ = 0;
            });
    });
}

void TutorialController::shootTracked() {
    trackingShoot_ = false;
    controlView_->enableJoystickMovement(false);
    controlView_->enableJoystickShoot(false);
    after(BEAT, [this] {
        stopAsep(Asep::FACING_DOWN);
        after(BEAT, [this] {
            say(CHATBOX_EUIS, FROM_RIGHT,
                {"Nice", "Keep in mind that you can shoot at any direction",
                 "Just press and drag the joystick, no need to tap it repeatedly"},
                [this] {
                    say(CHATBOX_ASEP, FROM_LEFT, {"Yeah, I got it. What's next?"}, [this] { advanceOnceArrived(); });
                    moveAsepToPosition(ASEP_STANDBY_POSITION);
                });
        });
    });
}

// ---- 4: three monsters -------------------------------------------------------------------------------------------

void TutorialController::tutorialKillMonster() {
    after(STEP_DELAY, [this] {
        say(CHATBOX_EUIS, FROM_RIGHT,
            {"Nice, that's how you move and shoot", "How about we try shooting some monsters?",
             [this] {
                 monsterDisabled_ = true;
                 if (delegate_) delegate_->spawnTutorialMonster(ASEP_STANDBY_POSITION);
                 after(LONG_BEAT, [this] {
                     // Her box makes way for the three where the screen is too narrow to show them beside it.
                     cutsceneView_->keepInView(monsterSprites());
                     continueDialogue();
                 });
             },
             "Now here's the monster, why don't you try to shoot them by doing as I explained before",
             "Remember, you can use bottom right joystick to aim the target"},
            [this] {
                // The three stand still and harmless while the player shoots them.
                controlView_->enableJoystick(true);
                trackingMonsterKill_ = true;
                monsterKilled_ = 0;
            });
    });
}

void TutorialController::monsterKillTracked() {
    trackingMonsterKill_ = false;
    monsterDisabled_ = false;
    controlView_->showJoystick(false, true);
    say(CHATBOX_ASEP, FROM_LEFT, {"Ok, I think I'm ready for this", "I can kill ALL monsters in this world!!!"},
        [this] {
            say(CHATBOX_EUIS, FROM_RIGHT,
                {"No no no... Wait a second",
                 "The monster will come as a group, you can't handle them by only your power",
                 "I can help you by casting a magic"},
                [this] { advanceOnceArrived(); });
        });
    moveAsepToPosition(ASEP_STANDBY_POSITION);
}

// ---- 5: the ice spell --------------------------------------------------------------------------------------------

void TutorialController::tutorialUseSkill() {
    after(STEP_DELAY, [this] {
        say(CHATBOX_EUIS, FROM_LEFT,
            {"Are you ready?",
             [this] {
                 monsterDisabled_ = true;
                 skillTargetPoint_ = ASEP_STANDBY_POSITION + SPELL_MARK_OFFSET;
                 if (delegate_) delegate_->spawnTutorialMonsterGroup(skillTargetPoint_);
                 after(LONG_BEAT, [this] {
                     std::vector<engine::Node*> shown = spellButtons();
                     for (engine::Node* monster : monsterSprites()) shown.push_back(monster);
                     cutsceneView_->keepInView(shown);
                     continueDialogue();
                     stopAsep(FACING_RIGHT);
                 });
             },
             "Try to cast the Ice Magic on that group of monster",
             "Tap and drag your finger from the Ice Magic button and release on them",
             [this] { cutsceneView_->showHowYouUseSkill(resume(), markOnScreen()); }},
            [this] {
                controlView_->enableSkill(true);
                trackingSkillUsage_ = true;
            });
        // The button she will press, and then the group she will drop the spell on, stay clear of her box.
        cutsceneView_->keepInView(spellButtons());
    });
}

void TutorialController::keepInformationBarInView() {
    // Her box from the right, speaking of the bars and the crystals, makes way for the bar where the screen is too
    // narrow to show it beside her.
    cutsceneView_->keepInView({controlView_->getInformationBar()});
}

std::vector<engine::Node*> TutorialController::spellButtons() const {
    std::vector<engine::Node*> buttons;
    for (int slot = 0; slot < GameControlLayer::SKILL_SLOTS; ++slot)
        buttons.push_back(controlView_->getSkillButton(slot));
    return buttons;
}

std::vector<engine::Node*> TutorialController::monsterSprites() const {
    std::vector<engine::Node*> sprites;
    for (Monster* monster : gameWorld_->getMonsters()) sprites.push_back(monster->getSprite());
    return sprites;
}

engine::Vec2 TutorialController::markOnScreen() const {
    // Where the camera shows the mark, so that the finger drops the spell on the group whatever the zoom and the
    // screen's shape.
    const engine::Size screen = cutsceneView_->getContentSize();
    const engine::Vec2 centre(screen.width / 2, screen.height / 2);
    const GameWorldLayer* view = controlView_->getWorldView();
    return view ? view->convertToScreenCoordinate(skillTargetPoint_) - centre
                : SPELL_MARK_OFFSET * constants::PTM_RATIO;
}

void TutorialController::skillUsageTracked() {
    // Switching the spell buttons off while one is aimed makes the HUD cancel it at once, inside this call; the
    // flag, set first, keeps that cancel from undoing the cast that just landed.
    ignoreSkillCancel_ = true;
    controlView_->enableSkill(false);
    trackingSkillUsage_ = false;
    after(LONG_BEAT, [this] {
        say(CHATBOX_EUIS, FROM_LEFT,
            {"That's perfect!!!", "FYI, every magic has different effect on monsters",
             "Ice Magic that I casted before can freeze the monsters for several amount of time"},
            [this] {
                say(CHATBOX_ASEP, FROM_RIGHT,
                    {"Awesome...", "Why don't you just keep casting it?",
                     "It will make everything much easier, right?"},
                    [this] { advance(); });
                // The group stays frozen by the guided cast, for the player to shoot later.
                stopAsep(Asep::FACING_DOWN);
                monsterDisabled_ = false;
            });
    });
}

// ---- 6: a crystal for mana ---------------------------------------------------------------------------------------

void TutorialController::tutorialRestoreMana() {
    after(STEP_DELAY, [this] {
        say(CHATBOX_EUIS, FROM_RIGHT,
            {"It's not that easy, remember the blue bar I mentioned before?",
             "That's my mana bar. Every magic casted costs some mana", "I can't help anything if my mana is depleted",
             "Anyway...", "You can restore my mana and reset the magic's cooldown",
             "Tap the crystal icon on the upper left corner to restore my mana!",
             [this] { cutsceneView_->showHowYouRestoreMana(resume()); }},
            [this] {
                // The spell and crystal buttons.
                controlView_->enableSkill(true);
                trackingRestoreMana_ = true;
            });
        keepInformationBarInView();
    });
}

void TutorialController::restoreManaTracked() {
    trackingRestoreMana_ = false;
    controlView_->enableSkill(false);
    after(BEAT, [this] {
        say(CHATBOX_EUIS, FROM_RIGHT,
            {"Restoring mana use a crystal", "Crystal is a rare material, so use it wisely",
             "Ok then, now you're ready!!!"},
            [this] {
                say(CHATBOX_ASEP, FROM_LEFT, {"Nice...", "Let's rock and roll!!!"}, [this] { advance(); });
                controlView_->showController(false, true);
                AudioPlayer::getInstance()->fadeStopBGM(MUSIC_FADE);
            });
        keepInformationBarInView();
    });
}
