// The spells through a real day: the player's commands reach the spell controller through the battle controller,
// whose counted requests set the time scale and darken the battle view.

#include <functional>
#include <string>

#include "App/GameApplication.h"
#include "Controller/MagicController.h"
#include "Entities/Items/MagicKinds.h"
#include "Entities/Magic/AimedMagicSprite.h"
#include "Preferences/Constants.h"
#include "Tests/Classes/Controller/DayFixture.h"

namespace {

using MagicControllerDayTest = DayFixture;

TEST_F(MagicControllerDayTest, ASecondPressDuringTheBurstClicksLikeACooldownAndTheDayLightsUpAfter) {
    startDay(1, {MAGIC_TYPE_ICE1});
    auto* spike = static_cast<AimedMagic*>(mage()->getSkill(0));
    spawn(MONSTER_TYPE_SLIMEY, {12, 12});
    ASSERT_TRUE(controller->activateSkill(0));
    controller->updateSkillTarget(0, {12, 12});
    controller->executeSkill(0);
    EXPECT_FLOAT_EQ(timeScale(), constants::SLOW_MOTION_FACTOR);

    EXPECT_FALSE(controller->activateSkill(0));
    EXPECT_EQ(played(ResourceList::getInstance()->buttonClickDisabled()), 1);
    EXPECT_EQ(spike->getSprite()->getChildrenCount(), 1u);  // the one bursting circle
    play(3.0f);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(spike->isReady());
}

TEST_F(MagicControllerDayTest, ARefillInMidCastLetsTheSpellStrikeAgainAndBothCastsEnd) {
    startDay(1, {MAGIC_TYPE_ICE1});
    Monster* first = spawn(MONSTER_TYPE_SLIMEY, {10, 12});
    Monster* second = spawn(MONSTER_TYPE_SLIMEY, {16, 12});
    for (engine::Vec2 target : {engine::Vec2(10, 12), engine::Vec2(16, 12)}) {
        ASSERT_TRUE(controller->activateSkill(0));
        controller->updateSkillTarget(0, target);
        controller->executeSkill(0);
        play(0.4f);  // the burst is over and the first wall is up
        mage()->setMp(0);
        controller->restoreMana();
    }
    play(3.0f);
    EXPECT_EQ(first->getMaxHP() - first->getHp(), second->getMaxHP() - second->getHp());
    EXPECT_GT(first->getMaxHP() - first->getHp(), 0);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(MagicControllerDayTest, TheBlackHoleHoldsTheFieldUntilItsVortexHasClosed) {
    startDay(1, {MAGIC_TYPE_BLACKHOLE});
    auto* hole = static_cast<MagicBlackhole*>(mage()->getSkill(0));
    mage()->setMaxMP(200);  // a mage with the mana upgrades that a black hole needs
    mage()->setMp(200);
    ASSERT_TRUE(controller->activateSkill(0));
    controller->updateSkillTarget(0, {12, 12});
    controller->executeSkill(0);
    play(5.6f);  // the pull is over; the vortex closes for another half second
    ASSERT_FALSE(hole->getPulling());
    mage()->setMp(0);
    controller->restoreMana();
    EXPECT_FALSE(controller->activateSkill(0));
    EXPECT_EQ(shown("Blackhole still active!"), 1);
    play(0.5f);
    EXPECT_TRUE(controller->activateSkill(0));
    controller->cancelSkill(0);
}

TEST_F(MagicControllerDayTest, TheBlackHolesLoopFallsSilentWithThePauseAndTheBackgroundAndSoundsOnAfterBoth) {
    startDay(1, {MAGIC_TYPE_BLACKHOLE});
    mage()->setMaxMP(200);
    mage()->setMp(200);
    ASSERT_TRUE(controller->activateSkill(0));
    controller->updateSkillTarget(0, {12, 12});
    controller->executeSkill(0);
    play(0.6f);
    const std::string loop = ResourceList::getInstance()->magicBlackholeSfx();
    const auto sounding = [&] {
        int n = 0;
        for (const auto* effect : host.audioPort().effectsPlaying()) n += effect->path.find(loop) != std::string::npos;
        return n;
    };
    ASSERT_EQ(sounding(), 1);

    GameApplication application;
    const struct {
        const char* what;
        std::function<void()> step;
        int sounding;
    } steps[] = {
        {"the day paused", [&] { controller->pauseGame(); }, 0},
        {"then the window left", [&] { application.applicationDidEnterBackground(); }, 0},
        {"back while the day is still paused", [&] { application.applicationWillEnterForeground(); }, 0},
        {"the day resumed", [&] { controller->resumeGame(); }, 1},
        {"the window left", [&] { application.applicationDidEnterBackground(); }, 0},
        {"back", [&] { application.applicationWillEnterForeground(); }, 1},
    };
    for (const auto& s : steps) {
        s.step();
        play(0.5f);
        EXPECT_EQ(sounding(), s.sounding) << s.what;
    }
    // Out of the pulls the pauses held back, the vortex still has some; then it ends, and so does its sound.
    play(5.0f);
    EXPECT_EQ(sounding(), 0);
    EXPECT_EQ(played(loop), 1);
}

}  // namespace
