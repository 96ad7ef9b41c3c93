// Each spell over a battle, drawn as the game draws it from the baked assets, laid out by the battle view:
// the aimed spells while aiming at a group of monsters and in the middle of their effect, the others in the
// middle of theirs. With AURELVANE_PICTURES set to a folder, the pictures are written there for people to look
// at. Whatever the pictures, the drawn circle must cover exactly the ground whose monsters it marks.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Entities/Magic/AimedMagicSprite.h"
#include "Tests/Classes/Controller/SpellStage.h"
#include "Tests/Support/ScreenPicture.h"

using engine::Vec2;

namespace {

constexpr float WIDTH = 568, HEIGHT = 320;  // points of the headless host's screen
constexpr engine::Color3B MARKED{255, 64, 64};

class SpellPictureTest : public spell_testing::SpellStage {
protected:
    void SetUp() override {
        SpellStage::SetUp();
        run(0.5f);  // the camera settles on the hero
        centre = layer->getCenterPoint();
    }

    /// A group of monsters round a point, metres: some inside a 2.5 m circle, some just outside it.
    void gather(Vec2 at) {
        for (Vec2 offset : {Vec2(0, 0), Vec2(1.5f, 0.8f), Vec2(-1.2f, -1.0f), Vec2(0.5f, -2.0f), Vec2(3.6f, 0.4f),
                            Vec2(-3.4f, 1.8f)}) {
            spawn(at + offset);
        }
    }

    /// Draws the screen as the game draws it and keeps it in the pictures folder.
    void keep(const std::string& name) {
        EXPECT_TRUE(engine::testing::keepScreenPicture(host, int(WIDTH) * 2, int(HEIGHT) * 2, name));
    }

    static bool marked(const Monster* monster) {
        return static_cast<engine::Sprite*>(monster->getSprite()->getChildren().at(0).get())->getColor() == MARKED;
    }

    Vec2 centre;
};

TEST_F(SpellPictureTest, AimedSpellsMarkWhatTheirCircleCoversAndStrikeThere) {
    struct Case {
        MagicType type;
        const char* name;
        float effectTime;  // real seconds after the release
    };
    const Case cases[] = {{MAGIC_TYPE_ICE1, "ice_spike", 0.9f},
                          {MAGIC_TYPE_FIRE1, "fire_ball", 0.85f},
                          {MAGIC_TYPE_LIGHTNING1, "thunder_strike", 0.75f},
                          {MAGIC_TYPE_BLACKHOLE, "blackhole", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* spell = equip<AimedMagic>(0, c.type);
        const Vec2 target = centre + Vec2(2, -1);
        gather(target);
        aim(0, target);
        run(0.1f);

        // The circle's picture spans the radius across and three quarters of it up, as the ground is squashed.
        const engine::Rect drawn = static_cast<AimedMagicSprite*>(spell->getSprite())->getCircle()->getBoundingBox();
        EXPECT_NEAR(drawn.size.width / 2, spell->getRadius() * constants::PTM_RATIO, 0.5f);
        EXPECT_NEAR(drawn.size.height / 2, spell->getRadius() * constants::PTM_RATIO * constants::HEIGHT_SCALING, 0.5f);
        for (const engine::Ref<Monster>& monster : world->getMonsters()) {
            const Vec2 d = monster->getPositionInVec2() - target;
            EXPECT_EQ(marked(monster), std::sqrt(d.x * d.x + d.y * d.y) <= spell->getRadius());
        }
        keep(std::string("spell_") + c.name + "_aiming");

        release(0);
        run(c.effectTime);
        keep(std::string("spell_") + c.name);
        run(8.0f);
        EXPECT_TRUE(battle.settled());
        clearMonsters();
    }
}

TEST_F(SpellPictureTest, ScreenWideAndInstantSpellsInTheMiddleOfTheirEffect) {
    struct Case {
        MagicType type;
        const char* name;
        float effectTime;
    };
    const Case cases[] = {{MAGIC_TYPE_ICE2, "storm_of_ice", 0.9f},
                          {MAGIC_TYPE_FIRE2, "rain_of_fire", 0.75f},
                          {MAGIC_TYPE_LIGHTNING2, "wrath_of_thunder", 0.5f},
                          {MAGIC_TYPE_HEAL, "heal", 0.4f},
                          {MAGIC_TYPE_GUARD, "guard", 0.4f},
                          {MAGIC_TYPE_RAPID_FIRE, "rapid_fire", 0.4f},
                          {MAGIC_TYPE_AMPLIFY_DAMAGE, "amplify_damage", 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        equip(0, c.type);
        gather(centre + Vec2(2, -1));
        release(0);
        run(c.effectTime);
        keep(std::string("spell_") + c.name);
        run(4.0f);
        EXPECT_TRUE(battle.settled());
        clearMonsters();
    }
}

}  // namespace
