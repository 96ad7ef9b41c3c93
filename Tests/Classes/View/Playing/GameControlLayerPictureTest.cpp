// The controls and HUD drawn from the baked art over the first day's battle on the narrowest, the usual and the
// widest screen, with three spells (one ready, one cooling down, one the mage cannot pay for): at the day start
// with the stick signs, and in the fight with both sticks held and a refill's crystal sinking. With
// AURELVANE_PICTURES set to a folder, the pictures are written there for people to look at; the checks hold every
// piece inside the screen and the top pieces clear of each other.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/graphics/Renderer.h"
#include "Entities/Fortress/Fortress.h"
#include "Tests/Classes/View/Playing/ControlStage.h"
#include "Tests/Support/ScreenPicture.h"
#include "Tests/Support/SoftwareRenderPort.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float H = 320;  // points

class GameControlLayerPictureTest : public ::testing::TestWithParam<int> {
protected:
    GameControlLayerPictureTest() : stage({float(GetParam()), 640}), screen(GetParam(), 640) {
        PlayerState* player = PlayerState::getInstance();
        player->addCoin(98765 - player->getCoin());  // as wide as the counters get in a long campaign
        player->addGem(1234 - player->getGem());
        stage.world->getFortress()->setHp(stage.world->getFortress()->getMaxHP() * 2 / 5);
        Euis* euis = stage.world->getEuis();
        euis->setMp(50);  // pays for the ice spike, not for the storm
        Magic* heal = euis->getSkill(1);
        heal->execute();
        heal->update(heal->getCooldown() * 0.6f);
        stage.recorder.refillPrice = 3;
        stage.controls->showController(true, false);
        stage.host.run(0.6f);
    }

    /// The visible width, points.
    float width() const { return stage.screen().width; }

    /// Draws the scene as it stands and, with a pictures folder, writes it as hud_<name>_<pixel width>.png.
    void draw(const std::string& name) {
        renderer.setPort(&screen);
        renderer.beginFrame({width(), H}, screen.outputSize());
        screen.clear({0, 0, 0, 255});
        stage.scene->visit(renderer, engine::AffineTransform::identity(), true);
        renderer.endFrame();
        EXPECT_TRUE(engine::testing::keepPicture(screen, "hud_" + name + "_" + std::to_string(GetParam())));
    }

    /// A node's drawn rectangle in screen points.
    static Rect onScreen(engine::Node* node) {
        const Rect box = node->getBoundingBox();
        engine::Node* parent = node->getParent();
        const Vec2 low = parent->convertToWorldSpace(box.origin);
        const Vec2 high = parent->convertToWorldSpace({box.maxX(), box.maxY()});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    void expectInsideScreen(engine::Node* node, const char* what) const {
        const Rect r = onScreen(node);
        EXPECT_TRUE(r.minX() >= 0 && r.maxX() <= width() && r.minY() >= 0 && r.maxY() <= H)
            << what << " at " << r.origin.x << "," << r.origin.y << " size " << r.size.width << "x" << r.size.height;
    }
    static bool overlap(const Rect& a, const Rect& b) {
        return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
    }

    ControlStage stage;  // the ice spike, the heal and the storm
    engine::testing::SoftwareRenderPort screen;
    engine::Renderer renderer;
};

TEST_P(GameControlLayerPictureTest, TheDayStartShowsEveryPieceWholeAndApart) {
    GameControlLayer* hud = stage.controls.get();
    hud->showAllJoystickSign(true);
    stage.host.run(0.3f);
    draw("start");

    struct Piece {
        const char* name;
        engine::Node* node;
    };
    const std::vector<Piece> top{{"bar", hud->getInformationBar()},
                                 {"pause", hud->getPauseButton()},
                                 {"spell 0", hud->getSkillButton(0)},
                                 {"spell 1", hud->getSkillButton(1)},
                                 {"spell 2", hud->getSkillButton(2)}};
    const std::vector<Piece> bottom{{"move stick", hud->getMoveJoystick()},
                                    {"shoot stick", hud->getShootJoystick()},
                                    {"move sign", hud->getMoveSign()},
                                    {"shoot sign", hud->getShootSign()},
                                    {"hand", hud->getHandSign()}};
    for (const std::vector<Piece>* group : {&top, &bottom}) {
        for (const Piece& piece : *group) expectInsideScreen(piece.node, piece.name);
    }
    for (size_t i = 0; i < top.size(); ++i) {
        for (size_t j = i + 1; j < top.size(); ++j) {
            EXPECT_FALSE(overlap(onScreen(top[i].node), onScreen(top[j].node))) << top[i].name << " / " << top[j].name;
        }
        for (const Piece& low : bottom) {
            EXPECT_FALSE(overlap(onScreen(top[i].node), onScreen(low.node))) << top[i].name << " / " << low.name;
        }
    }
    // The pause button keeps clear of the glow round a ready spell.
    for (int slot = 0; slot < GameControlLayer::SKILL_SLOTS; ++slot) {
        engine::Node* glow = hud->getSkillButton(slot)->getChildByTag(GameControlLayer::SKILL_GLOW_TAG);
        EXPECT_FALSE(overlap(onScreen(glow), onScreen(hud->getPauseButton()))) << slot;
        EXPECT_FALSE(overlap(onScreen(glow), onScreen(hud->getInformationBar()))) << slot;
    }
    // The signs stand over their sticks and clear of the hand between them.
    for (engine::Node* sign : {hud->getMoveSign(), hud->getShootSign()}) {
        EXPECT_FALSE(overlap(onScreen(sign), onScreen(hud->getHandSign())));
    }
    // The coin counter ends before the crystal icon begins; the crystal counter stays on the bar's end.
    EXPECT_LT(onScreen(hud->getCoinLabel()).maxX(), onScreen(hud->getGemIcon()).minX());
    EXPECT_LE(onScreen(hud->getGemLabel()).maxX(), onScreen(hud->getInformationBar()).maxX());
    expectInsideScreen(hud->getGemLabel(), "crystal counter");
}

TEST_P(GameControlLayerPictureTest, TheFightShowsTheHeldSticksAndTheSinkingCrystal) {
    stage.host.touchDown(1, {90, 70});
    stage.host.touchMove(1, {110, 90});
    stage.host.touchDown(2, {width() - 100, 80});
    stage.host.touchMove(2, {width() - 130, 95});
    stage.host.tap(ControlStage::centreOf(stage.controls->getGemButton()), 3);
    stage.host.run(0.4f);
    draw("fight");
    engine::Node* crystal = stage.controls->getChildren().back();
    expectInsideScreen(crystal, "sinking crystal");
    expectInsideScreen(crystal->getChildren().front(), "its price");
    EXPECT_FALSE(overlap(onScreen(crystal), onScreen(stage.controls->getMoveJoystick())));
}

// 4:3, 16:9 and 20:9 screens at 640 pixels high.
INSTANTIATE_TEST_SUITE_P(Screens, GameControlLayerPictureTest, ::testing::Values(852, 1136, 1422));

}  // namespace
