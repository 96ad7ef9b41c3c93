#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Extensions/ArrayWithRemoveDuplicates.h"
#include "Extensions/BlankSprite.h"
#include "Extensions/NullFrame.h"
#include "Extensions/Shake.h"
#include "Tests/Support/SoftwareRenderPort.h"

namespace {

using engine::Vec2;

// A running 480 x 320 scene drawn into memory at one pixel a point.
class ExtensionsTest : public testing::Test {
   protected:
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::View::create("test", engine::Size(480, 320)));
        director->getOpenGLView()->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FixedHeight);
        director->setRenderPort(&screen);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        frame(0);
    }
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
    EXPECT_EQ(screen.countScreenPixels({0, 0, 0, 255}), 480 * 320);
    EXPECT_NE(NullFrame::create().get(), NullFrame::create().get());
}

TEST_F(ExtensionsTest, AShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    srand48(7);
    engine::Ref<engine::Node> node = engine::Node::create();
    node->setPosition(200, 100);
    scene->addChild(node);
    node->runAction(Shake::create(0.5f, 2));
    bool moved = false;
    for (int i = 0; i < 49; ++i) {
        frame(0.01f);
        const Vec2 offset = node->getPosition() - Vec2(200, 100);
        EXPECT_LT(std::fabs(offset.x), 2);
        EXPECT_LT(std::fabs(offset.y), 2);
        moved = moved || offset != Vec2();
    }
    EXPECT_TRUE(moved);
    frame(0.05f);
    EXPECT_EQ(node->getPosition(), Vec2(200, 100));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ExtensionsTest, AShakeAroundAReferenceFollowsItButEndsAtItsOwnStart) {
    engine::Ref<engine::Node> camera = engine::Node::create();
    engine::Ref<engine::Node> node = engine::Node::create();
    node->setPosition(10, 10);
    scene->addChild(camera);
    scene->addChild(node);
    node->runAction(Shake::create(0.2f, 3, camera.get()));
    frame(0.01f);
    camera->setPosition(300, 200);
    frame(0.05f);
    EXPECT_LT((node->getPosition() - Vec2(300, 200)).length(), 3 * std::sqrt(2.0f));
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
}

TEST(RemoveDuplicates, KeepsTheFirstOfEachInOrder) {
    engine::Ref<engine::Node> a = engine::Node::create(), b = engine::Node::create(), c = engine::Node::create();
    std::vector<engine::Ref<engine::Node>> list{a, b, a, c, b};
    removeDuplicates(list);
    EXPECT_EQ(list, (std::vector<engine::Ref<engine::Node>>{a, b, c}));
    EXPECT_EQ(a->referenceCount(), 2);  // the list and this test
}

}  // namespace
