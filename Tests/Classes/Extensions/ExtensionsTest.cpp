/*
 * Puts sprites, actions and list helpers through engine frames and checks the result on an
 * in-memory screen or in a node's own state. The fixture runs an empty scene on the shared
 * director; a test adds nodes to it, and frame() moves time on by a chosen step, so a timed effect
 * can be looked at part way and after its end. Drawing is judged by exact pixel colours, so a
 * frame has to run between a change and a look at the screen. The test of duplicate removal needs
 * no scene and stands outside the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Extensions/ArrayWithRemoveDuplicates.h"
#include "Extensions/BlankSprite.h"
#include "Extensions/ButtonPop.h"
#include "Extensions/NullFrame.h"
#include "Extensions/Shake.h"
#include "Extensions/SpriteWithStroke.h"
#include "Tests/Support/SoftwareRenderPort.h"

namespace {

using engine::Vec2;

// A running 480 x 320 scene drawn into memory at one pixel a point.
class ExtensionsTest : public testing::Test {
protected:
    // The view and render port are set before the scene runs, so the first frame already has
    // somewhere to draw. That frame has length 0: it takes the director once round its loop
    // without using up time that a test's action would count.
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::View::create("test", engine::Size(480, 320)));
        director->getOpenGLView()->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FixedHeight);
        director->setRenderPort(&screen);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        frame(0);
    }
    // The director is a singleton, so it is destroyed here to give the next test a fresh one. The
    // port it draws to is a fixture member and outlives this call.
    void TearDown() override {
        scene = nullptr;
        engine::Director::destroyInstance();
    }
    void frame(float dt = 1 / 60.0f) { engine::Director::getInstance()->mainLoop(dt); }

    engine::testing::SoftwareRenderPort screen{480, 320};
    engine::Ref<engine::Scene> scene;
};

TEST_F(ExtensionsTest, ABlankSpriteIsAWhiteRectangleThatTakesATint) {
    engine::Ref<engine::Sprite> blank = BlankSprite::create({100, 20});
    EXPECT_EQ(blank->getContentSize(), engine::Size(100, 20));
    blank->setAnchorPoint({0, 0});
    scene->addChild(blank);
    frame();
    // With one pixel a point and the bottom left corner at the origin, the rectangle covers whole
    // pixels, so the count is exactly its area of 2000.
    EXPECT_EQ(screen.countScreenPixels({255, 255, 255, 255}), 100 * 20);
    blank->setColor(engine::Color3B::red());
    frame();
    EXPECT_EQ(screen.countScreenPixels({255, 0, 0, 255}), 100 * 20);
}

TEST_F(ExtensionsTest, ASpriteOnTheNullFrameDrawsNothingAndHasNoSize) {
    engine::Ref<engine::Sprite> sprite = BlankSprite::create({50, 50});
    sprite->setSpriteFrame(NullFrame::create().get());
    EXPECT_EQ(sprite->getContentSize(), engine::Size(0, 0));
    scene->addChild(sprite);
    frame();
    // The whole screen is still opaque black, so not one pixel of the former 50 x 50 square was
    // drawn.
    EXPECT_EQ(screen.countScreenPixels({0, 0, 0, 255}), 480 * 320);
    // Both temporaries live until the comparison is done, so differing addresses prove two
    // separate frames rather than one shared or reused.
    EXPECT_NE(NullFrame::create().get(), NullFrame::create().get());
}

TEST_F(ExtensionsTest, AShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    // A fixed seed makes draws from the drand48 family repeat from run to run.
    srand48(7);
    engine::Ref<engine::Node> node = engine::Node::create();
    node->setPosition(200, 100);
    scene->addChild(node);
    node->runAction(Shake::create(0.5f, 2));
    bool moved = false;
    // 49 frames of 0.01 s come to 0.49 s, just short of the 0.5 s shake, so the bounds are checked
    // only while it is running.
    for (int i = 0; i < 49; ++i) {
        frame(0.01f);
        const Vec2 offset = node->getPosition() - Vec2(200, 100);
        EXPECT_LT(std::fabs(offset.x), 2);
        EXPECT_LT(std::fabs(offset.y), 2);
        // Without this flag a shake that never moved the node would pass the bounds checks too.
        moved = moved || offset != Vec2();
    }
    EXPECT_TRUE(moved);
    // This step carries the total to 0.54 s, past the end of the shake.
    frame(0.05f);
    EXPECT_EQ(node->getPosition(), Vec2(200, 100));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ExtensionsTest, AShakeEndsWhereItStartedHoweverItIsRun) {
    // wrap puts the 0.2 s shake inside another action or hands it back bare; runFor is how many
    // seconds pass before the node's actions are stopped.
    struct Case {
        const char* how;
        std::function<engine::Ref<engine::Action>(engine::Ref<Shake>)> wrap;
        float runFor;
    };
    // At 0.3 s the shake's own 0.2 s are over while the sequence (0.7 s) and the spawn (0.5 s) are
    // still going, so the node must be restored by the shake's end and not by that of its wrapper.
    // In the last case 0.1 s leaves the shake half done, and only the stop can restore the node.
    const Case cases[] = {
        {"inside a sequence", [](engine::Ref<Shake> s) { return engine::sequence(s, engine::delay(0.5f)); }, 0.3f},
        {"inside a spawn", [](engine::Ref<Shake> s) { return engine::spawn(s, engine::delay(0.5f)); }, 0.3f},
        {"under an ease that stops short of the end", [](engine::Ref<Shake> s) { return engine::easeExponentialIn(s); },
         0.3f},
        {"stopped half way", [](engine::Ref<Shake> s) { return s; }, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        engine::Ref<engine::Node> node = engine::Node::create();
        node->setPosition(200, 100);
        scene->addChild(node);
        node->runAction(c.wrap(Shake::create(0.2f, 2)));
        for (float t = 0; t < c.runFor; t += 0.01f) frame(0.01f);
        node->stopAllActions();
        EXPECT_EQ(node->getPosition(), Vec2(200, 100));
        node->removeFromParent();
    }
}

TEST_F(ExtensionsTest, AShakeAroundAReferenceFollowsItButEndsAtItsOwnStart) {
    engine::Ref<engine::Node> camera = engine::Node::create();
    engine::Ref<engine::Node> node = engine::Node::create();
    node->setPosition(10, 10);
    scene->addChild(camera);
    scene->addChild(node);
    // The reference is at the origin when the shake starts and jumps to (300, 200) after one
    // frame, so a shake that read its place only once would fail the distance check.
    node->runAction(Shake::create(0.2f, 3, camera.get()));
    frame(0.01f);
    camera->setPosition(300, 200);
    frame(0.05f);
    // Up to 3 points on each axis allow a diagonal of 3 * sqrt(2), about 4.24 points.
    EXPECT_LT((node->getPosition() - Vec2(300, 200)).length(), 3 * std::sqrt(2.0f));
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
}

// A 20-point white square at (100, 100) with a red outline of 3 points: red just outside its edge, white inside,
// nothing farther out; the sprite itself is left as it was.
TEST_F(ExtensionsTest, AStrokeRingsTheSpriteBehindItAndComesOffAgain) {
    engine::Ref<engine::Texture2D> white =
        engine::Texture2D::createWithRGBA(std::vector<uint8_t>(20 * 20 * 4, 255), 20, 20, false);
    engine::Ref<SpriteWithStroke> sprite = SpriteWithStroke::createWithTexture(white.get());
    ASSERT_TRUE(sprite);
    sprite->setPosition(110, 110);
    scene->addChild(sprite);
    sprite->applyStroke(3, engine::Color3B::red(), 255);
    sprite->applyStroke(3, engine::Color3B::red(), 255);  // replaces, never stacks
    // Two calls leave one child, so the second stroke took the place of the first.
    EXPECT_EQ(sprite->getChildrenCount(), 1u);
    ASSERT_NE(sprite->getChildByTag(SpriteWithStroke::STROKE_TAG), nullptr);
    // The negative order has the ring drawn before its parent, which keeps the white square on
    // top.
    EXPECT_EQ(sprite->getChildByTag(SpriteWithStroke::STROKE_TAG)->getLocalZOrder(), -256);
    EXPECT_EQ(sprite->getPosition(), Vec2(110, 110));
    EXPECT_EQ(sprite->getColor(), engine::Color3B::white());

    frame();
    // Screen rows run down from the top of the 320-pixel screen.
    auto at = [&](int x, int y) { return screen.screenPixel(x, 319 - y); };
    EXPECT_EQ(at(110, 110), engine::Color4B(255, 255, 255, 255));
    // The square spans 100 to 120 on both axes. This point is 2 left of it and the next one just
    // above its top edge, both within the 3-point ring; x = 94 is 6 away and stays black.
    EXPECT_EQ(at(98, 110), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(110, 121), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(94, 110), engine::Color4B(0, 0, 0, 255));

    sprite->removeStroke();
    // Wiping the screen by hand makes sure that red counted below could only come from the new
    // frame.
    screen.clear({0, 0, 0, 255});
    frame();
    EXPECT_EQ(sprite->getChildByTag(SpriteWithStroke::STROKE_TAG), nullptr);
    EXPECT_EQ(screen.countScreenPixels({255, 0, 0, 255}), 0);
}

TEST(RemoveDuplicates, KeepsTheFirstOfEachInOrder) {
    engine::Ref<engine::Node> a = engine::Node::create(), b = engine::Node::create(), c = engine::Node::create();
    std::vector<engine::Ref<engine::Node>> list{a, b, a, c, b};
    removeDuplicates(list);
    EXPECT_EQ(list, (std::vector<engine::Ref<engine::Node>>{a, b, c}));
    // The list held this node twice, so dropping the duplicate also released its reference. The
    // temporary list compared above is gone by now and adds none.
    EXPECT_EQ(a->referenceCount(), 2);  // the list and this test
}

TEST_F(ExtensionsTest, APoppedButtonJumpsUpAndSettlesBackAndASecondPressRestartsThePop) {
    engine::Ref<engine::Node> button = engine::Node::create();
    scene->addChild(button);
    pop_button(button.get());
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    frame(0.3f);
    EXPECT_GT(button->getScale(), 1.0f);
    // The first pop would be over 0.6 s after its start, as it settles within 0.55 s. A scale
    // still above 1 after the next 0.3 s therefore shows that the second press began anew.
    pop_button(button.get());  // pressed again mid-bounce: one pop, from the top again
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
    frame(0.3f);
    EXPECT_GT(button->getScale(), 1.0f);
    frame(0.25f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    // The two numbers are the scale the pop starts from and the one it settles at; the calls above
    // rely on the defaults, 1.1 and 1.
    pop_button(button.get(), 0.95f, 0.75f);  // a counter icon's pop
    EXPECT_FLOAT_EQ(button->getScale(), 0.95f);
    frame(0.55f);
    EXPECT_FLOAT_EQ(button->getScale(), 0.75f);
}

}  // namespace
