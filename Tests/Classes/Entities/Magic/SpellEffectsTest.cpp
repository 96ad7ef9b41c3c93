/*
 * Plays spells on a battle stage and checks what they show and sound like over time: the aiming
 * circle, the burst at release, the hits of strike spells and the black hole's vortex. A typical
 * test equips a spell in a slot, aims and releases it through the stage, then runs frames for a
 * stretch of real seconds and looks at nodes, sounds and the battle's records. The checks are tied
 * to time, so changing one run() shifts those after it. Two further tests examine StrikeArea,
 * which picks the hit points, without a stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/graphics/ParticleSystem.h"
#include "Entities/Magic/MagicBlackholeSprite.h"
#include "Entities/Magic/StrikeArea.h"
#include "Entities/Magic/StrikeSprites.h"
#include "Tests/Classes/Controller/SpellStage.h"

using engine::Vec2;
using spell_testing::SpellStage;

namespace {

/// A world point in the battle layer's points.
Vec2 pointsOf(Vec2 metres) {
    // Height is squashed as well as scaled: with 32 points to a metre and a factor of three
    // quarters, {10, 10} becomes {320, 240}.
    return {metres.x * constants::PTM_RATIO, metres.y * constants::PTM_RATIO * constants::HEIGHT_SCALING};
}

class SpellEffectsTest : public SpellStage {
protected:
    /// The hit nodes of a strike spell's casts still held by its sprite.
    static const std::vector<engine::Ref<engine::Sprite>>& effectsOf(Magic* spell) {
        // Aimed and screen-wide strikes keep their hits in separate sprite classes, so both are
        // tried. The spell must be one of the two, as the second cast isn't checked.
        if (auto* aimed = dynamic_cast<AimedStrikeSprite*>(spell->getSprite())) return aimed->getEffects();
        return dynamic_cast<ScreenStrikeSprite*>(spell->getSprite())->getEffects();
    }
    static size_t onField(const std::vector<engine::Ref<engine::Sprite>>& nodes) {
        // A finished hit may still be held in the list, so having a parent is what tells that it
        // is on the field.
        return std::count_if(nodes.begin(), nodes.end(), [](const auto& node) { return node->getParent(); });
    }
    /// Real seconds from now until the monster's HP next drops, at most `limit`.
    float untilHit(Monster* monster, float limit = 2.0f) {
        const int hp = monster->getHp();
        float t = 0;
        // Steps frame by frame, so the result is a frame count in seconds, exact to about 0.017.
        // Without a hit it ends near limit, which then fails the caller's comparison.
        while (monster->getHp() == hp && t < limit) {
            run(1 / 60.f);
            t += 1 / 60.f;
        }
        return t;
    }
    int plays(const std::string& sound) const {
        // The host's accessor isn't const, hence the cast; nothing is changed through it. Sounds
        // are matched by a part of their path.
        const auto& effects = const_cast<SpellEffectsTest*>(this)->host.audioPort().effects;
        return static_cast<int>(std::count_if(effects.begin(), effects.end(), [&](const auto& play) {
            return play.path.find(sound) != std::string::npos;
        }));
    }
};

TEST_F(SpellEffectsTest, TheAimingCircleCoversTheRadiusAndFollowsTheAim) {
    struct Case {
        MagicType type;
        int level;
        float scale;
    };
    for (const Case& c :
         {Case{MAGIC_TYPE_ICE1, 1, 1.0f}, Case{MAGIC_TYPE_ICE1, 10, 2.08f}, Case{MAGIC_TYPE_BLACKHOLE, 1, 2.0f}}) {
        SCOPED_TRACE(c.level);
        auto* spell = equip<AimedMagic>(0, c.type, c.level);
        auto* sprite = static_cast<AimedMagicSprite*>(spell->getSprite());
        aim(0, {10, 8});
        run(1 / 60.f);
        ASSERT_EQ(sprite->getCircle()->getParent(), sprite);
        EXPECT_FLOAT_EQ(sprite->getCircle()->getScale(), c.scale);
        EXPECT_EQ(sprite->getPosition(), pointsOf({10, 8}));
        controller->updateSkillTarget(0, {12, 9});
        run(1 / 60.f);
        EXPECT_EQ(sprite->getPosition(), pointsOf({12, 9}));
        controller->cancelSkill(0);
        EXPECT_EQ(sprite->getCircle()->getParent(), nullptr);
    }
}

TEST_F(SpellEffectsTest, TheBurstLastsAThirdOfASecondInSlowMotionAndTheBlackHolesAFlash) {
    auto* spike = equip<AimedMagic>(0, MAGIC_TYPE_ICE1);
    auto* circle = static_cast<AimedMagicSprite*>(spike->getSprite())->getCircle();
    aimAndRelease(0, {10, 10});
    // The two runs bracket the burst: at 0.25 s the circle is still growing and fading, at 0.35 s
    // it has gone.
    run(0.25f);
    EXPECT_EQ(circle->getParent(), spike->getSprite());
    EXPECT_GT(circle->getScale(), 1.0f);
    EXPECT_LT(circle->getOpacity(), 255);
    run(0.1f);
    EXPECT_EQ(circle->getParent(), nullptr);
    EXPECT_FALSE(spike->getBursting());

    // A new aim shows the circle whole again, whatever the burst left.
    spike->resetCooldown();
    aim(0, {10, 10});
    EXPECT_FLOAT_EQ(circle->getScale(), 1.0f);
    EXPECT_EQ(circle->getOpacity(), 255);
    controller->cancelSkill(0);

    // Without slow motion (the spike's walls have broken) the black hole's burst is over in a flash.
    run(2.0f);
    ASSERT_TRUE(battle.settled());
    auto* hole = equip<AimedMagic>(1, MAGIC_TYPE_BLACKHOLE);
    aimAndRelease(1, {10, 10});
    // Three frames are 0.05 s, far less than the burst above took.
    run(3 / 60.f);
    EXPECT_EQ(static_cast<AimedMagicSprite*>(hole->getSprite())->getCircle()->getParent(), nullptr);
}

TEST_F(SpellEffectsTest, IceWallsRiseOneByOneAtTheirDepthsAndBreakTogetherAfterTheLast) {
    Magic* spike = equip(0, MAGIC_TYPE_ICE1);
    spawn({10, 10});
    aimAndRelease(0, {10, 10});
    run(0.31f);  // the burst is over: all three walls are placed, the first strikes
    const auto& walls = effectsOf(spike);
    ASSERT_EQ(walls.size(), 3u);
    EXPECT_EQ(walls[0]->getPosition(), pointsOf({10, 10}));
    for (const auto& wall : walls) {
        // Back from points to metres, since Z_ORDER takes a depth in metres.
        const float y = wall->getPosition().y / (constants::PTM_RATIO * constants::HEIGHT_SCALING);
        EXPECT_EQ(wall->getLocalZOrder(), constants::Constants::Z_ORDER(y));
        // Hits scatter over at most 0.8 of the 2.5 m radius, which is 64 points either side of the
        // aim at 320. The 0.01 absorbs rounding.
        EXPECT_NEAR(wall->getPosition().x, 320, 0.8f * 2.5f * 32 + 0.01f);
    }
    // The attacker is recorded once for the whole cast, with the last wall. The check follows each
    // frame, so it also covers the frame in which that happens.
    while (battle.attackers.empty()) {
        run(1 / 60.f);
        EXPECT_EQ(onField(walls), 3u);  // every wall stands until the last is up
    }
    EXPECT_EQ(plays("magic_ice_break"), 1);
    EXPECT_EQ(plays("magic_ice_show"), 3);
    run(0.25f);  // four frames of 0.05 s, slow motion over
    EXPECT_EQ(onField(walls), 0u);
    EXPECT_EQ(battle.attackers.size(), 1u);
}

TEST_F(SpellEffectsTest, ThunderStrikesThreeBoltsAQuarterSecondApartThenEndsOnce) {
    Monster* struck = spawn({10, 10});
    equip(0, MAGIC_TYPE_LIGHTNING1);
    aimAndRelease(0, {10, 10});
    // The wait for the first bolt includes the burst and isn't checked; it only puts the clock at
    // a hit, so that the next two waits measure the gaps between bolts.
    untilHit(struck);
    const float second = untilHit(struck), third = untilHit(struck);
    // The tolerance is a little over two frames, as both ends of the gap fall on frame borders.
    EXPECT_NEAR(second, 0.25f, 0.04f);
    EXPECT_NEAR(third, 0.25f, 0.04f);
    run(0.45f);
    EXPECT_EQ(battle.slowMotion, 1);  // the third bolt plays for half a second
    run(0.1f);
    // Three bolts, but a single attacker record: the cast reports its end once.
    EXPECT_EQ(battle.attackers.size(), 1u);
    EXPECT_TRUE(battle.settled());
    EXPECT_EQ(plays("magic_lightning_impact"), 3);
}

TEST_F(SpellEffectsTest, FireBallsFallUnseenUntilTheirTurnAndLandInHalfASecond) {
    Magic* ball = equip(0, MAGIC_TYPE_FIRE1);
    aimAndRelease(0, {10, 10});
    run(0.31f);
    const auto& balls = effectsOf(ball);
    ASSERT_EQ(balls.size(), 3u);
    // The last ball waits its turn unseen, up and to the left of where it lands.
    EXPECT_EQ(balls[2]->getOpacity(), 0);
    const Vec2 start = balls[2]->getPosition();
    // A ball starts 100 points left of its landing place, so adding 100 gives the landing x, which
    // keeps to the same 64 points round the aim.
    EXPECT_NEAR(start.x + 100, 320, 0.8f * 2.5f * 32 + 0.01f);
    run(0.25f);
    EXPECT_EQ(balls[0]->getOpacity(), 255);
    // The first ball lands on the aim at x 320 and so starts at 220. About halfway through its
    // fall it must lie between the two.
    EXPECT_GT(balls[0]->getPosition().x, 220);
    EXPECT_LT(balls[0]->getPosition().x, 320);
    run(0.27f);
    EXPECT_EQ(balls[0]->getPosition(), pointsOf({10, 10}));
    EXPECT_EQ(balls[0]->getAnchorPoint(), Vec2(0.5f, 0.2f));  // exploding
    run(0.4f);
    // The whole path of a ball is 100 points right and 200 down from where it waited.
    EXPECT_EQ(balls[2]->getPosition(), start + Vec2(100, -200));
}

TEST_F(SpellEffectsTest, AStormCastTwiceShowsTenWallsAndFreezesOnceEachTime) {
    Magic* storm = equip(0, MAGIC_TYPE_ICE2);
    const engine::Rect view = layer->getScreenAreaWithOffset(1);
    Monster* struck = spawn({view.midX(), view.midY()});
    for (int cast = 1; cast <= 2; ++cast) {
        SCOPED_TRACE(cast);
        // Clears the cooldown left by the previous round, so the second cast can follow at once.
        storm->resetCooldown();
        release(0);
        // Still ten at the second cast: the new walls replace the old ones in the list instead of
        // joining them.
        EXPECT_EQ(effectsOf(storm).size(), 10u);
        run(2.0f);
        EXPECT_EQ(onField(effectsOf(storm)), 0u);
        EXPECT_EQ(static_cast<int>(battle.attackers.size()), cast);
        EXPECT_TRUE(battle.settled());
    }
    EXPECT_TRUE(struck->getBuffs().has(BUFF_TYPE_FREEZE));
}

TEST(StrikeArea, ScreenWideHitsKeepOffTheViewsBorderAndOnTheField) {
    const engine::Rect views[] = {
        {-1, -1, 19.75f, 12},         // the camera at the lower-left corner, grown by 1 m
        {12.5f, 20.25f, 19.75f, 12},  // at the upper-right corner
        {6, 9, 19.75f, 12},           // in the middle
    };
    for (const engine::Rect& view : views) {
        SCOPED_TRACE(view.origin.x);
        // The hits stay 2 m inside the given view and on the field. For the first view, x runs
        // from -1 to 18.75, which leaves 1 to 16.75.
        const StrikeArea area = StrikeArea::inside(view);
        for (int i = 0; i < 500; ++i) {
            const Vec2 p = area.hitPoint(i);
            EXPECT_TRUE(p.x >= 0 && p.x <= constants::WORLD_WIDTH && p.y >= 0 && p.y <= constants::WORLD_HEIGHT);
            EXPECT_TRUE(p.x >= view.minX() + 2 && p.x <= view.maxX() - 2);
            EXPECT_TRUE(p.y >= view.minY() + 2 && p.y <= view.maxY() - 2);
        }
    }
}

TEST(StrikeArea, AimedHitsStartOnTheAimAndScatterWithinTheSquashedRadius) {
    const StrikeArea area = StrikeArea::around({10, 10}, 5);
    EXPECT_EQ(area.hitPoint(0), Vec2(10, 10));
    for (int i = 1; i < 500; ++i) {
        const Vec2 p = area.hitPoint(i);
        // For a radius of 5 the scatter is 0.8 x 5 = 4 m across, and three quarters of that, 3 m,
        // in depth.
        EXPECT_LE(std::abs(p.x - 10), 4.0f);
        EXPECT_LE(std::abs(p.y - 10), 3.0f);
    }
    // The reach itself is a true circle on the ground, not a squashed one: offsets 3 and 4 give
    // exactly 5, while 3 and 4.01 give about 5.008.
    EXPECT_TRUE(area.contains({13, 14}));  // 5 m away: the border counts
    EXPECT_FALSE(area.contains({13, 14.01f}));
}

TEST_F(SpellEffectsTest, TheVortexSoundsOnlyWhileItPullsInItsSpirallingCloud) {
    auto* hole = equip<MagicBlackhole>(0, MAGIC_TYPE_BLACKHOLE);
    auto* sprite = static_cast<MagicBlackholeSprite*>(hole->getSprite());
    aimAndRelease(0, {10, 12});
    run(2 / 60.f);
    engine::ParticleSystem* cloud = nullptr;
    // The cloud is a child of the battle layer and not of the spell's sprite, so it is found by
    // its type.
    for (const auto& child : layer->getChildren()) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child.get())) cloud = particles;
    }
    ASSERT_NE(cloud, nullptr);
    EXPECT_FLOAT_EQ(cloud->getDuration(), 5.5f);
    EXPECT_EQ(cloud->getPosition(), pointsOf({10, 12}));
    EXPECT_EQ(sprite->getVortex()->getLocalZOrder(), constants::Constants::Z_ORDER(12));
    EXPECT_TRUE(host.audioPort().effectsPlaying().empty());

    run(0.5f);
    ASSERT_TRUE(hole->getPulling());
    auto playing = host.audioPort().effectsPlaying();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_TRUE(playing[0]->loop);
    EXPECT_NE(playing[0]->path.find("magic_blackhole_sfx"), std::string::npos);
    EXPECT_FLOAT_EQ(sprite->getVortex()->getScale(), 1.0f);
    // Brackets the end of the pull: about 5.43 s after the release the loop still plays, and at
    // about 5.58 s both pull and sound have stopped.
    run(4.9f);
    EXPECT_EQ(host.audioPort().effectsPlaying().size(), 1u);
    run(0.15f);
    EXPECT_FALSE(hole->getPulling());
    EXPECT_TRUE(host.audioPort().effectsPlaying().empty());
    run(0.6f);
    EXPECT_EQ(sprite->getVortex()->getParent(), nullptr);
}

TEST_F(SpellEffectsTest, ASpellThatGoesInMidCastTakesItsHitsAndVortexWithIt) {
    // Counted before the spells are equipped, so their sprites must be gone again as well for the
    // numbers to match.
    const size_t before = layer->getChildrenCount();
    auto* hole = equip<MagicBlackhole>(1, MAGIC_TYPE_BLACKHOLE);
    equip(0, MAGIC_TYPE_FIRE1);
    aimAndRelease(1, {12, 12});
    run(0.6f);
    ASSERT_TRUE(hole->getPulling());
    aimAndRelease(0, {10, 10});
    run(0.5f);
    // The day ends: its spell controller goes, then the mage lets her spells go.
    controller = nullptr;
    // Letting go of a spell can destroy it, so hole must not be read from here on.
    world->getEuis()->setSkill(nullptr, 0);
    world->getEuis()->setSkill(nullptr, 1);
    // Longer than the 5.5 s vortex and the falling balls, so whatever is left afterwards isn't
    // just playing out.
    run(7.0f);
    size_t clouds = 0;
    // Particle clouds may remain on the layer, so they are left out of the comparison.
    for (const auto& child : layer->getChildren()) clouds += dynamic_cast<engine::ParticleSystem*>(child.get()) != 0;
    EXPECT_EQ(layer->getChildrenCount() - clouds, before);
    // A one-shot sound ends by itself, but a loop that lost its spell would have nothing left to
    // stop it.
    for (const auto* play : host.audioPort().effectsPlaying()) EXPECT_FALSE(play->loop) << play->path;
}

}  // namespace
