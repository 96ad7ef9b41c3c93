// The overlay drawn from the baked art on the narrowest, the usual and the widest screen, over a plain ground: the
// speech boxes from either side, each banner, a stack of notifications with the combo, the damage flash in every
// direction, and the final story. With AURELVANE_PICTURES set to a folder, the pictures are written there for
// people to look at; the checks hold every text inside the screen and the speech inside its box.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Entities/Player/PlayerState.h"
#include "Preferences/ResourceList.h"
#include "Tests/Classes/View/Playing/CutsceneFixture.h"
#include "Tests/Support/ScreenPicture.h"
#include "Tests/Support/SoftwareRenderPort.h"

using engine::Node;
using engine::Ref;

namespace {

constexpr engine::Color4B GROUND{70, 110, 70, 255};

class CutsceneLayerPictureTest : public CutsceneFixture, public ::testing::WithParamInterface<int> {
protected:
    CutsceneLayerPictureTest() : CutsceneFixture({float(GetParam()), 640}), screen(GetParam(), 640) {
        scene->addChild(engine::LayerColor::create(GROUND), -1);
    }

    /// Draws the scene as it stands; with `keep`, writes it as <name>_<width>.png.
    void draw(const std::string& name) {
        renderer.setPort(&screen);
        renderer.beginFrame({W, H}, screen.outputSize());
        screen.clear({0, 0, 0, 255});
        scene->visit(renderer, engine::AffineTransform::identity(), true);
        renderer.endFrame();
        keep(name);
    }
    void keep(const std::string& name) {
        EXPECT_TRUE(engine::testing::keepPicture(screen, "overlay_" + name + "_" + std::to_string(GetParam())));
    }
    /// The pixel at a point, y up.
    engine::Color4B at(float x, float y) const { return screen.screenPixel(int(x * 2), int((H - y) * 2) - 1); }

    /// Every label on the overlay lies within the screen.
    void expectLabelsOnScreen() {
        for (engine::Label* each : labels(scene)) {
            engine::Rect box = each->getBoundingBox();
            engine::Vec2 low = each->getParent()->convertToWorldSpace(box.origin);
            engine::Vec2 high = each->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
            EXPECT_GE(low.x, 0) << each->getString();
            EXPECT_LE(high.x, W) << each->getString();
            EXPECT_GE(low.y, 0) << each->getString();
            EXPECT_LE(high.y, H) << each->getString();
        }
    }

    engine::testing::SoftwareRenderPort screen;
    engine::Renderer renderer;
};

TEST_P(CutsceneLayerPictureTest, SpeechBoxesFromEitherSideKeepTheirTextInside) {
    overlay->showTextbox(CHATBOX_ASEP, "Yeah, I can handle a lot more than that", true, nullptr);
    // The longest line a speech box is given, from the first day's tutorial.
    const std::string longest =
        "The shield still can be destroyed though, so you must kill the monsters before it's too late";
    overlay->showPersistentTextbox(CHATBOX_BOSS, {longest}, false, nullptr);
    host.run(0.5f);
    // Hold the hint in its shown half.
    host.run(0.3f);
    std::vector<Node*> shown = boxes();
    ASSERT_EQ(shown.size(), 2u);
    shown[0]->setPositionY(0.25f * H);  // the timed box lower, so both show
    draw("speech");

    engine::SpriteFrame* frame = ResourceList::getInstance()->inGameChatbox();
    for (Node* box : shown) {
        auto* text = static_cast<engine::Label*>(box->getChildByTag(11));
        EXPECT_LE(text->getLineCount() * text->getLineHeight(), int(0.4f * frame->getOriginalSize().height))
            << text->getString();
    }
    expectLabelsOnScreen();
}

TEST_P(CutsceneLayerPictureTest, EachBannerStandsWholeOnScreen) {
    PlayerState::getInstance()->setCurrentDay(365);
    struct Case {
        const char* name;
        std::function<void(CutsceneLayer&)> show;
        float at;  // seconds, in its hold
    };
    const Case cases[] = {
        {"day", [](CutsceneLayer& o) { o.showCurrentDay([] {}); }, 1.0f},
        {"ready", [](CutsceneLayer& o) { o.prepare(); }, 1.0f},
        {"coming", [](CutsceneLayer& o) { o.startSpawning(); }, 1.0f},
        {"huge_wave", [](CutsceneLayer& o) { o.firstWave(nullptr); }, 1.0f},
        {"final_wave", [](CutsceneLayer& o) { o.finalWave(nullptr); }, 1.0f},
        {"warning", [](CutsceneLayer& o) { o.bossWarning(nullptr); }, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(*overlay);
        host.run(c.at);
        draw(std::string("banner_") + c.name);
        expectLabelsOnScreen();
        host.run(4);
    }
}

TEST_P(CutsceneLayerPictureTest, NotificationsAndTheComboStayOnScreen) {
    for (const char* text : {"Not Enough Mana!", "Not Enough Crystal!", "Mana Full!"}) overlay->addNotification(text);
    overlay->combo(12, 12);
    host.run(0.1f);
    draw("notifications");
    expectLabelsOnScreen();
}

TEST_P(CutsceneLayerPictureTest, TheDamageFlashInEveryDirection) {
    // All eight in one picture: the one flash sprite is drawn once for each direction.
    renderer.setPort(&screen);
    renderer.beginFrame({W, H}, screen.outputSize());
    screen.clear({0, 0, 0, 255});
    scene->visit(renderer, engine::AffineTransform::identity(), true);
    for (int direction = 0; direction < 8; ++direction) {
        overlay->bloodNotification(direction);
        overlay->visit(renderer, engine::AffineTransform::identity(), true);
    }
    renderer.endFrame();
    keep("blood");
    // The flash at the bottom edge's middle.
    engine::Color4B c = at(W / 2, 3);
    EXPECT_GT(c.r, c.g + 30);
}

TEST_P(CutsceneLayerPictureTest, TheFinalStoryFitsTheScreen) {
    // The story follows the last boss's death, over its dark cover.
    overlay->finalBossDefeated2(nullptr, nullptr);
    for (int line = 0; line < 8; ++line) {
        untilWaiting();
        tap();
    }
    host.run(0.5f);
    ASSERT_TRUE(boxes().empty());
    overlay->finalStory(nullptr);
    host.run(12);
    draw("final_captions");
    expectLabelsOnScreen();
    host.run(6);
    draw("final_note");
    expectLabelsOnScreen();
}

TEST_P(CutsceneLayerPictureTest, ThePointersAtOnce) {
    overlay->pointHealthbar(nullptr);
    overlay->pointSkillbar(nullptr);
    overlay->showHowYouUseSkill(nullptr, {0, 0});
    overlay->showHowYouRestoreMana(nullptr);
    overlay->showUpgradeButton(nullptr);
    overlay->showEquipButton();
    overlay->showEquipAssignButton();
    host.run(0.6f);  // every finger pressed, the arrows up
    draw("pointers");
}

INSTANTIATE_TEST_SUITE_P(Screens, CutsceneLayerPictureTest, ::testing::Values(852, 1136, 1422));

}  // namespace
