// The spells as the player casts them: a day entered through the loading screen into the real playing scene, the
// waves started by taking both sticks, and every spell pressed, dragged and released with a finger on the HUD.
// With AURELVANE_PICTURES set to a folder, each spell's aim and effect are kept there as pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Controller/GameWorldController.h"
#include "Controller/MagicController.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Director.h"
#include "Entities/Buff/Buff.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Items/MagicKinds.h"
#include "Entities/Magic/MagicSprite.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Entities/World/GameWorldSprite.h"
#include "Library/VirtualJoystick.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/ScreenPicture.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameWorldLayer.h"
#include "View/Playing/PlayingScene.h"

using engine::Vec2;

namespace {

constexpr float FRAME = 1 / 60.f;
constexpr engine::Color3B MARKED{255, 64, 64};
constexpr int SPELL_FINGER = 5;

/// One played day by touch: its own host and saved game, the playing scene entered through the loading screen,
/// and the HUD's buttons pressed with a finger.
class TouchDay {
public:
    /// Day 1 with the spells in the mage's slots at level 1, plenty of crystals, the banner over and both sticks
    /// taken, so that the waves have begun and the spell buttons answer.
    explicit TouchDay(const std::vector<MagicType>& spells) {
        PlayerState& player = session.player();
        player.setCurrentDay(1);
        player.setTutorialPlayed(true);
        for (int slot = 0; slot < GameControlLayer::SKILL_SLOTS; ++slot) player.setMagicEquipped(slot, -1);
        for (int slot = 0; slot < int(spells.size()); ++slot) {
            player.addNewItem(Magic::createMagic(spells[slot], 1));
            player.setMagicEquipped(slot, spells[slot]);
        }
        player.addGem(100 - player.getGem());
        engine::Ref<PlayingScene> next = PlayingScene::create();
        scene = next.get();
        EXPECT_TRUE(session.enterThroughLoading(next));
        host.run(4.0f);  // the day's banner, then the HUD slides in
        for (VirtualJoystick* stick : {hud()->getMoveJoystick(), hud()->getShootJoystick()}) {
            const Vec2 at = stick->getParent()->convertToWorldSpace(stick->getPosition());
            host.touchDown(1, at);
            host.step(FRAME);
            host.touchUp(1, at);
            host.step(FRAME);
        }
        // A mage with the mana upgrades that a black hole needs.
        mage()->setMaxMP(300);
        mage()->setMp(300);
    }

    GameWorldController* controller() const { return scene->getController(); }
    GameWorld* world() const { return controller()->getGameWorld(); }
    GameControlLayer* hud() const { return scene->getControlLayer(); }
    GameWorldLayer* view() const { return scene->getWorldLayer(); }
    Euis* mage() const { return world()->getEuis(); }
    Magic* spell(int slot) const { return mage()->getSkill(slot); }

    /// How often an effect has been played so far.
    int played(const std::string& file) {
        int n = 0;
        for (const auto& effect : host.audioPort().effects) n += effect.path.find(file) != std::string::npos;
        return n;
    }
    float timeScale() const { return host.director().getScheduler()->getTimeScale(); }
    /// Whether the map is tinted darker than its own colour.
    bool darkened() const { return world()->getSprite()->getColor() != engine::Color3B::white(); }

    /// A level-1 monster of a kind standing still at a point, metres, put into the day as the spawner does. The
    /// test holds it, so that it can be looked at after the day has removed it.
    engine::Ref<Monster> place(Vec2 at, MonsterType kind = MONSTER_TYPE_ROCKY) {
        engine::Ref<Monster> monster = Monster::create(kind, 1, controller()->getPhysicWorld(), at);
        controller()->spawnMonster(monster.get());
        monster->setMoveSpeed(0);
        return monster;
    }
    bool inDay(const Monster* monster) const {
        for (const engine::Ref<Monster>& m : world()->getMonsters())
            if (m == monster) return true;
        return false;
    }
    /// The world point a little right of and below the screen's centre, clear of the HUD.
    Vec2 field() const { return view()->getCenterPoint() + Vec2(3, -1.5f); }

    Vec2 buttonCentre(int slot) const {
        const engine::Sprite* button = hud()->getSkillButton(slot);
        return button->getParent()->convertToWorldSpace(button->getPosition());
    }
    /// The finger goes down on a spell's button.
    void pressButton(int slot) {
        host.touchDown(SPELL_FINGER, buttonCentre(slot));
        host.step(FRAME);
    }
    /// The pressed finger drags to a world point.
    void dragTo(Vec2 metres) {
        host.touchMove(SPELL_FINGER, view()->convertToScreenCoordinate(metres));
        host.step(FRAME);
    }
    /// The finger comes up over a world point, or back on the button it pressed.
    void liftAt(Vec2 metres) {
        host.touchUp(SPELL_FINGER, view()->convertToScreenCoordinate(metres));
        host.step(FRAME);
    }
    void liftOnButton(int slot) {
        host.touchUp(SPELL_FINGER, buttonCentre(slot));
        host.step(FRAME);
    }
    /// A whole cast: an aimed spell is dragged to the point and released there, the others tapped.
    void cast(int slot, Vec2 metres) {
        pressButton(slot);
        if (!spell(slot)->getNeedTarget()) return liftOnButton(slot);
        dragTo(metres);
        liftAt(metres);
    }
    /// The crystal button, tapped with no mana left.
    void refill() {
        mage()->setMp(0);
        const engine::Sprite* gem = hud()->getGemButton();
        const engine::Rect box = gem->getBoundingBox();
        host.tap(gem->getParent()->convertToWorldSpace({box.midX(), box.midY()}), SPELL_FINGER);
        host.step(FRAME);
    }

    /// Frames until the time scale and the light are back, at most `limit` seconds; whether they came back.
    bool settle(float limit = 12) {
        for (float t = 0; t < limit; t += FRAME) {
            if (timeScale() == 1.0f && !darkened() && !controller()->getMagicController()->isBlackholeActive()) {
                return true;
            }
            host.step(FRAME);
        }
        return false;
    }

    engine::testing::HeadlessHost host;
    engine::testing::GameSession session{host};
    PlayingScene* scene = nullptr;
};

bool marked(const Monster* monster) {
    return static_cast<engine::Sprite*>(monster->getSprite()->getChildren().at(0).get())->getColor() == MARKED;
}
int lost(const Monster* monster) { return monster->getMaxHP() - monster->getHp(); }
std::string pictureName(const char* spell, const char* moment) { return std::string("day_") + spell + moment; }

TEST(MagicControllerTouchTest, EveryStrikeSpellCastByTouchHitsItsGroundAsItsTableSays) {
    struct Case {
        MagicType type;
        const char* name;
        int damage;  // level 1, magic attack 100: hits × (int)(damage / hits × 100)
        BuffType buff;
        float duration;
        float pictureAfter;  // real seconds from the release to the picture of the effect
    };
    const Case cases[] = {
        {MAGIC_TYPE_ICE1, "ice_spike", 3 * 8, BUFF_TYPE_FREEZE, 2.8f, 0.9f},
        {MAGIC_TYPE_ICE2, "storm_of_ice", 10 * 7, BUFF_TYPE_FREEZE, 4.3f, 0.9f},
        {MAGIC_TYPE_FIRE1, "fire_ball", 3 * 11, BUFF_TYPE_BURN, 5.0f, 0.85f},
        {MAGIC_TYPE_FIRE2, "rain_of_fire", 10 * 10, BUFF_TYPE_BURN, 5.0f, 0.75f},
        {MAGIC_TYPE_LIGHTNING1, "thunder_strike", 3 * 8, BUFF_TYPE_SLOW, 4.3f, 0.75f},
        {MAGIC_TYPE_LIGHTNING2, "wrath_of_thunder", 10 * 7, BUFF_TYPE_SLOW, 5.8f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchDay day({c.type});
        const bool aimed = day.spell(0)->getNeedTarget();
        const Vec2 target = day.field();
        // Inside the aimed circle (2.5 m) or the view; the spared one just outside the circle, or off screen.
        const std::vector<engine::Ref<Monster>> struck = {day.place(target), day.place(target + Vec2(-1.6f, 0.6f))};
        const float offScreen = target.x > constants::WORLD_WIDTH / 2 ? -13.0f : 13.0f;
        const engine::Ref<Monster> spared = day.place(target + (aimed ? Vec2(2.6f, 1.0f) : Vec2(offScreen, 0)));
        const int mana = day.mage()->getMp();

        if (aimed) {
            day.pressButton(0);
            day.dragTo(target);
            day.host.run(0.2f);
            for (const engine::Ref<Monster>& monster : struck) EXPECT_TRUE(marked(monster));
            EXPECT_FALSE(marked(spared));
            EXPECT_TRUE(day.darkened());
            EXPECT_TRUE(engine::testing::keepScreenPicture(day.host, 1136, 640, pictureName(c.name, "_aiming")));
            day.liftAt(target);
            // During the circle's burst the cooldown has not begun, so the wipe shows the icon whole, but the
            // spell is not ready: its glow is off and a second press only clicks, as for a cooling spell.
            EXPECT_LE(day.spell(0)->getCooldownTimer(), 0.0f);
            EXPECT_FALSE(day.hud()->getSkillButton(0)->getChildByTag(GameControlLayer::SKILL_GLOW_TAG)->isVisible());
            const int clicks = day.played(ResourceList::getInstance()->buttonClickDisabled());
            day.pressButton(0);
            day.liftOnButton(0);
            EXPECT_EQ(day.played(ResourceList::getInstance()->buttonClickDisabled()), clicks + 1);
            EXPECT_EQ(day.spell(0)->getSprite()->getChildrenCount(), 1u) << "the one bursting circle";
        } else {
            day.cast(0, target);
        }
        EXPECT_FLOAT_EQ(day.timeScale(), constants::SLOW_MOTION_FACTOR);
        EXPECT_EQ(day.mage()->getMp(), mana - day.spell(0)->getManacost());
        day.host.run(c.pictureAfter);
        EXPECT_TRUE(engine::testing::keepScreenPicture(day.host, 1136, 640, pictureName(c.name, "")));

        // The cast's end: the buffs go on at once, and the time scale comes back with it.
        while (day.timeScale() != 1.0f) day.host.step(FRAME);
        for (const engine::Ref<Monster>& monster : struck) {
            EXPECT_EQ(lost(monster), c.damage);
            const Buff* buff = monster->getBuffs().find(c.buff);
            ASSERT_NE(buff, nullptr);
            EXPECT_NEAR(buff->getDuration(), c.duration, 0.05f);
        }
        EXPECT_EQ(lost(spared), 0);
        EXPECT_TRUE(spared->getBuffs().empty());
        EXPECT_TRUE(day.settle(1.0f));
        EXPECT_NEAR(day.spell(0)->getCooldownTimer(), Magic::MAGIC_COOLDOWN, 1.0f);
        EXPECT_EQ(day.session.player().getSpellCastCounter(c.type), 1);
    }
}

TEST(MagicControllerTouchTest, TheBlackHoleCastByTouchSwallowsWhatItReachesButNotWhatLiesBeyond) {
    TouchDay day({MAGIC_TYPE_BLACKHOLE});
    const Vec2 target = day.field();
    const engine::Ref<Monster> reached = day.place(target + Vec2(3, 0));  // inside the 5 m radius
    const engine::Ref<Monster> beyond = day.place(target + Vec2(-6, 0));
    day.pressButton(0);
    day.dragTo(target);
    day.host.run(0.2f);
    EXPECT_TRUE(marked(reached));
    EXPECT_FALSE(marked(beyond));
    EXPECT_TRUE(engine::testing::keepScreenPicture(day.host, 1136, 640, pictureName("blackhole", "_aiming")));
    day.liftAt(target);
    EXPECT_FLOAT_EQ(day.timeScale(), 1.0f);  // the black hole runs in normal time
    day.host.run(1.5f);
    EXPECT_TRUE(engine::testing::keepScreenPicture(day.host, 1136, 640, pictureName("blackhole", "")));
    day.host.run(4.0f);  // the pull is over
    EXPECT_FALSE(day.inDay(reached)) << "swallowed";
    EXPECT_TRUE(day.inDay(beyond));
    EXPECT_NEAR(beyond->getPositionInVec2().x, target.x - 6, 0.05f);
    EXPECT_TRUE(day.settle(1.0f));
}

TEST(MagicControllerTouchTest, EveryInstantSpellTappedActsOnTheHeroAndTheFortressAsItsTableSays) {
    struct Case {
        MagicType type;
        const char* name;
    };
    for (const Case& c :
         {Case{MAGIC_TYPE_HEAL, "heal"}, Case{MAGIC_TYPE_GUARD, "guard"}, Case{MAGIC_TYPE_RAPID_FIRE, "rapid_fire"},
          Case{MAGIC_TYPE_AMPLIFY_DAMAGE, "amplify_damage"}}) {
        SCOPED_TRACE(c.name);
        TouchDay day({c.type});
        Asep* hero = day.world()->getAsep();
        Fortress* fortress = day.world()->getFortress();
        hero->setHp(10);
        fortress->setHp(10);
        day.cast(0, {});
        EXPECT_FLOAT_EQ(day.timeScale(), 1.0f);
        EXPECT_FALSE(day.darkened());
        day.host.run(0.4f);
        EXPECT_TRUE(engine::testing::keepScreenPicture(day.host, 1136, 640, pictureName(c.name, "")));

        const int heroHealed = hero->getHp() - 10, fortressHealed = fortress->getHp() - 10;
        const Buff* guardOnHero = hero->getBuffs().find(BUFF_TYPE_GUARD);
        const Buff* guardOnFortress = fortress->getBuffs().find(BUFF_TYPE_GUARD);
        const auto* rapid = static_cast<const BuffMultiplier*>(hero->getBuffs().find(BUFF_TYPE_RAPID_FIRE));
        const auto* amplify = static_cast<const BuffMultiplier*>(hero->getBuffs().find(BUFF_TYPE_AMPLIFY_DAMAGE));
        switch (c.type) {
            case MAGIC_TYPE_HEAL:
                // 40 % of each maximum, with a second of regeneration at most besides.
                EXPECT_NEAR(heroHealed, int(0.4f * float(hero->getMaxHP())), hero->getHpRegen());
                EXPECT_NEAR(fortressHealed, int(0.4f * float(fortress->getMaxHP())), fortress->getHpRegen());
                break;
            case MAGIC_TYPE_GUARD:
                ASSERT_TRUE(guardOnHero && guardOnFortress);
                EXPECT_NEAR(guardOnHero->getDuration(), 4.0f - 0.4f, 0.05f);
                EXPECT_NEAR(guardOnFortress->getDuration(), 4.0f - 0.4f, 0.05f);
                break;
            case MAGIC_TYPE_RAPID_FIRE:
                ASSERT_TRUE(rapid);
                EXPECT_FLOAT_EQ(rapid->getMultiplier(), 2.0f);
                EXPECT_NEAR(rapid->getDuration(), 4.0f - 0.4f, 0.05f);
                break;
            case MAGIC_TYPE_AMPLIFY_DAMAGE:
                ASSERT_TRUE(amplify);
                EXPECT_FLOAT_EQ(amplify->getMultiplier(), 3.0f);
                EXPECT_NEAR(amplify->getDuration(), 4.0f - 0.4f, 0.05f);
                break;
            default:
                break;
        }
        if (c.type != MAGIC_TYPE_HEAL) {
            EXPECT_LE(heroHealed, hero->getHpRegen());
        }
        if (c.type != MAGIC_TYPE_GUARD) {
            EXPECT_FALSE(guardOnHero);
        }
        EXPECT_EQ(day.session.player().getSpellCastCounter(c.type), 1);
    }
}

TEST(MagicControllerTouchTest, TheTimeScaleAndTheLightComeBackAfterAnyMixOfCastsCancelsRefillsPausesDeathAndEnd) {
    enum Step { CAST, CANCEL, PRESS_AGAIN, REFILL, PAUSE, PAUSE_WHILE_AIMING, HERO_FALLS, STEPS };
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 draws(seed);
        auto draw = [&](unsigned n) { return static_cast<int>(draws() % n); };
        // An aimed strike, a screen-wide strike and the black hole.
        TouchDay day({MAGIC_TYPE_ICE1, MAGIC_TYPE_LIGHTNING2, MAGIC_TYPE_BLACKHOLE});
        for (int i = 0; i < 4; ++i) day.place(day.field() + Vec2(float(i) - 1.5f, 0.5f * float(i % 2)));
        // The back key pauses and, once the panel has slid in, resumes; the key answers again once the panel has
        // slid out. Each slide takes half a second of real time.
        const auto pauseFor = [&](float seconds) {
            day.host.pressBack();
            day.host.run(0.6f + seconds);
            EXPECT_EQ(day.scene->getState(), PLAYING_STATE_PAUSE);
            day.host.pressBack();
            day.host.run(0.6f);
        };
        for (int i = 0; i < 20; ++i) {
            const int slot = draw(3);
            const Vec2 target = day.field() + Vec2(float(draw(5)) - 2, float(draw(3)) - 1);
            switch (draw(STEPS)) {
                case CAST:
                    day.cast(slot, target);
                    break;
                case CANCEL:
                    day.pressButton(slot);
                    day.dragTo(target);
                    day.liftOnButton(slot);
                    break;
                case PRESS_AGAIN:  // during the burst of an aimed spell, or the strikes of another
                    day.cast(slot, target);
                    day.cast(slot, target);
                    break;
                case REFILL:  // which readies every spell, in the middle of whatever runs
                    day.refill();
                    break;
                case PAUSE:
                    pauseFor(0.1f * float(draw(5)));
                    break;
                case PAUSE_WHILE_AIMING:  // the pause takes the aim away; the finger comes up while paused
                    day.pressButton(slot);
                    day.dragTo(target);
                    day.host.pressBack();
                    day.liftAt(target);
                    day.host.run(0.6f);
                    EXPECT_EQ(day.scene->getState(), PLAYING_STATE_PAUSE);
                    day.host.pressBack();
                    day.host.run(0.6f);
                    break;
                case HERO_FALLS:
                    day.world()->getAsep()->setHp(0);
                    break;
                default:
                    break;
            }
            day.host.run(0.1f * float(draw(8)));
        }
        // The day ends with a cast under way, or with the black hole still aimed (the HUD then gives the aim up):
        // won on odd seeds, lost on even ones.
        const bool aiming = seed % 4 < 2;
        if (aiming) {
            day.mage()->restoreMana();
            day.pressButton(2);
            day.dragTo(day.field());
        } else {
            day.cast(draw(3), day.field());
        }
        if (seed % 2 == 1) {
            day.controller()->finalWaveFinished();
        } else {
            day.world()->getFortress()->setHp(0);
        }
        day.host.step(FRAME);
        if (aiming) day.liftAt(day.field());
        EXPECT_TRUE(day.settle(15));
        EXPECT_FLOAT_EQ(day.timeScale(), 1.0f);
        EXPECT_FALSE(day.darkened());
    }
}

}  // namespace
