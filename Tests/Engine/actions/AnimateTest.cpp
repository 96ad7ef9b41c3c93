/*
 * Plays frame animations on a sprite in a headless host, steps the clock by hand and checks which
 * sprite frame is showing. The fixture gives the sprite a starting frame that is none of the four
 * animated ones, so each check can tell the animation's pictures from the one before it. Frames
 * are compared by pointer, not by their rectangle.
 */
#include <gtest/gtest.h>

#include "Engine/actions/Action.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine {
namespace {

class AnimateTest : public ::testing::Test {
protected:
    AnimateTest() {
        host.director().runWithScene(scene);
        scene->addChild(sprite);
        // The 64 bytes are 8 by 2 pixels of four bytes each, so every rectangle cut below lies
        // inside the sheet.
        Ref<Texture2D> sheet = Texture2D::createWithRGBA(std::vector<uint8_t>(8 * 2 * 4, 255), 8, 2, false);
        for (int i = 0; i < 4; ++i) frames.push_back(SpriteFrame::createWithTexture(sheet, {float(i), 0, 1, 1}));
        first = SpriteFrame::createWithTexture(sheet, {0, 0, 2, 1});
        sprite->setSpriteFrame(first.get());
    }
    // Declared first so that it is built before the nodes and destroyed after their references are
    // released.
    testing::HeadlessHost host;
    Ref<Scene> scene = Scene::create();
    Ref<Sprite> sprite = Sprite::create();
    std::vector<Ref<SpriteFrame>> frames;
    Ref<SpriteFrame> first;
};

TEST_F(AnimateTest, FramesShowInTurnAndTheLastStays) {
    Ref<Animation> walk = Animation::create(frames, 0.1f, 2);
    sprite->runAction(animate(walk));
    host.step(0.05f);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[0].get());
    host.step(0.2f);  // 0.25 s: the third frame
    EXPECT_EQ(sprite->getSpriteFrame(), frames[2].get());
    host.step(0.2f);  // 0.45 s: into the second loop
    EXPECT_EQ(sprite->getSpriteFrame(), frames[0].get());
    // Two loops of four 0.1 s frames last 0.8 s, so by now the action has ended and removed
    // itself.
    host.run(1);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[3].get());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, AnAnimationThatRestoresShowsTheFirstPictureAgain) {
    Ref<Animation> hit = Animation::create(frames, 0.1f);
    hit->setRestoreOriginalFrame(true);
    sprite->runAction(animate(hit));
    host.step(0.15f);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[1].get());
    host.run(1);
    EXPECT_EQ(sprite->getSpriteFrame(), first.get());
}

TEST_F(AnimateTest, ANullAnimationOrATargetThatIsNoSpriteDoesNothing) {
    bool after = false;
    // The call placed behind the null animation shows that the action finishes and lets the
    // sequence go on.
    sprite->runAction(sequence(animate(nullptr), call([&] { after = true; })));
    Ref<Node> plain = Node::create();
    scene->addChild(plain);
    plain->runAction(animate(Animation::create(frames, 0.1f)));
    host.run(1);
    EXPECT_TRUE(after);
    EXPECT_EQ(sprite->getSpriteFrame(), first.get());
}

}  // namespace
}  // namespace engine
