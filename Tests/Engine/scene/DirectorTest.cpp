/*
 * Runs the director under a headless host and checks scene changes, fades, drawing and teardown.
 * Scenes write each step of their life into a journal, and the tests compare its lines to learn
 * the exact order of calls. A change is first requested and then carried out by a later frame, so
 * most tests ask, step the host, and look at the journal and the running scene. During a change
 * further requests are dropped, and during a fade input is off as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/actions/Action.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/SoftwareRenderPort.h"

namespace engine {
namespace {

// Shared by all scenes, so lines from different scenes keep their order; the fixture clears it
// before each test.
std::vector<std::string> journal;

/// A scene that writes its life into the journal and counts its frames.
class StageScene : public Scene {
public:
    static Ref<StageScene> named(std::string name) {
        // The namespace is spelled out because a plain create would find the scene class's own
        // create first.
        Ref<StageScene> s = engine::create<StageScene>();
        s->setName(std::move(name));
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        // Without this the scene's update is not called and frames stays at 0.
        scheduleUpdate();
        journal.push_back(getName() + " entered");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        journal.push_back(getName() + " transition finished");
        // Called last, after the base class has been told, so a test's callback may already ask
        // for another scene.
        if (onFinished) onFinished();
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        journal.push_back(getName() + " leaving");
    }
    void onExit() override {
        journal.push_back(getName() + " exited");
        Scene::onExit();
    }
    void update(float) override { ++frames; }
    int frames = 0;
    std::function<void()> onFinished;
};

class DirectorTest : public ::testing::Test {
protected:
    DirectorTest() {
        // Cleared before the first scene runs, since that scene writes its entering lines during
        // runWithScene.
        journal.clear();
        director.runWithScene(first);
    }
    testing::HeadlessHost host;
    Director& director = host.director();
    Ref<StageScene> first = StageScene::named("first");
    Ref<StageScene> second = StageScene::named("second");
};

TEST_F(DirectorTest, DesignSpaceIs320PointsHighAtTwoPixelsAPoint) {
    EXPECT_EQ(director.getWinSize(), (Size{568, 320}));
    EXPECT_EQ(first->getContentSize(), (Size{568, 320}));
    EXPECT_FLOAT_EQ(director.getOpenGLView()->getScaleX(), 2);
    EXPECT_FLOAT_EQ(director.getContentScaleFactor(), 2);
}

TEST_F(DirectorTest, TheFirstSceneEntersAtOnce) {
    EXPECT_EQ(journal, (std::vector<std::string>{"first entered", "first transition finished"}));
    EXPECT_EQ(director.getRunningScene(), first.get());
}

TEST_F(DirectorTest, AReplacementTakesEffectBetweenFrames) {
    // The request comes from inside a frame, while the scene is being updated. That frame finishes
    // with the old scene, and the next step makes the change.
    first->runAction(call([&] { director.replaceScene(second); }));
    host.step();
    EXPECT_EQ(director.getRunningScene(), first.get());
    EXPECT_TRUE(director.isSceneChanging());
    journal.clear();
    host.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first leaving", "first exited", "second entered",
                                                 "second transition finished"}));
    EXPECT_EQ(director.getRunningScene(), second.get());
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(director.isSceneChanging());
}

TEST_F(DirectorTest, DuringAFadeBothScenesAreOnStageAndTickAndInputIsOff) {
    Ref<TouchListener> listener = TouchListener::create();
    std::vector<std::string> touches;
    listener->onTouchBegan = [&](Touch*) {
        touches.push_back("began");
        return true;
    };
    listener->onTouchCancelled = [&](Touch*) { touches.push_back("cancelled"); };
    // A fixed priority ties the listener to no scene, so its silence during the fade comes from
    // input being off and not from a scene leaving.
    director.getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    host.touchDown(1, {10, 10});

    Ref<StageScene> third = StageScene::named("third");
    director.replaceSceneWithFade(second, 0.5f);
    // The held touch is cancelled by the request itself, before another frame has run.
    EXPECT_EQ(touches, (std::vector<std::string>{"began", "cancelled"}));
    director.replaceSceneWithFade(third, 0.5f);  // a second tap's request is dropped
    journal.clear();
    host.step();
    // The old scene has begun to leave but has not exited, and the new one is already on stage.
    EXPECT_EQ(journal, (std::vector<std::string>{"first leaving", "second entered"}));

    journal.clear();
    host.run(0.25f);
    EXPECT_TRUE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_GT(first->frames, 10);
    EXPECT_GT(second->frames, 10);
    host.touchDown(2, {10, 10});
    EXPECT_EQ(touches.size(), 2u);
    EXPECT_TRUE(journal.empty());

    // Together with the 0.25 seconds before, this passes the 0.5 seconds of the fade. The old
    // scene exits before the new one hears that the transition has finished.
    host.run(0.3f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first exited", "second transition finished"}));
    EXPECT_FALSE(director.isSceneChanging());
    EXPECT_EQ(director.getRunningScene(), second.get());
    host.touchDown(3, {10, 10});
    EXPECT_EQ(touches.size(), 3u);
}

TEST_F(DirectorTest, ANodeAddedDuringAFadeHearsTheTransitionFinishOnceAtItsEnd) {
    auto count = [](const std::string& line) { return std::count(journal.begin(), journal.end(), line); };
    director.replaceSceneWithFade(second, 0.5f);
    host.step();
    Ref<StageScene> during = StageScene::named("during");
    // Added in the middle of the fade, the node enters at once but must wait for the end to hear
    // the transition finish.
    second->addChild(during);
    host.run(0.25f);
    EXPECT_EQ(count("during entered"), 1);
    EXPECT_EQ(count("during transition finished"), 0);
    // 0.25 + 0.35 = 0.6 seconds, past the fade's 0.5.
    host.run(0.35f);
    EXPECT_EQ(count("during transition finished"), 1);
    Ref<StageScene> after = StageScene::named("after");
    // The scene's transition is already over, so a node added now hears of it immediately, and the
    // earlier node must not hear it twice.
    second->addChild(after);
    EXPECT_EQ(count("after transition finished"), 1);
    EXPECT_EQ(count("during transition finished"), 1);
}

TEST_F(DirectorTest, RequestsWhileAChangeIsUnderWayAreDropped) {
    // Asked from the old scene's leaving and from the new one's entering, before the change has finished.
    struct Asker : StageScene {
        std::function<void()> onEntering;
        void onEnter() override {
            StageScene::onEnter();
            if (onEntering) onEntering();
        }
    };
    Ref<StageScene> other = StageScene::named("other");
    Ref<Asker> asker = engine::create<Asker>();
    asker->setName("asker");
    // The request is made inside the new scene's onEnter, while the change that brought it in is
    // still unfinished.
    asker->onEntering = [&] { director.replaceScene(other); };
    // A fade of 0 is included to cover a change without a visible fade, and running for 1 second
    // outlasts either one.
    for (float fade : {0.f, 0.5f}) {
        director.replaceSceneWithFade(asker, fade);
        host.run(1);
        EXPECT_EQ(director.getRunningScene(), asker.get()) << "fade " << fade;
        EXPECT_FALSE(director.isSceneChanging());
        EXPECT_TRUE(director.getEventDispatcher()->isInputEnabled());
        // Goes back to the first scene so that the second round starts from the same place.
        director.replaceScene(first);
        host.step();
    }
}

TEST_F(DirectorTest, ASceneMayAskForTheNextOneWhenItsTransitionFinishes) {
    Ref<StageScene> third = StageScene::named("third");
    // By the time this callback runs the change counts as finished, so the request is accepted,
    // unlike one made from onEnter.
    second->onFinished = [&] { director.replaceScene(third); };
    director.replaceSceneWithFade(second, 0.5f);
    host.run(1);
    EXPECT_EQ(director.getRunningScene(), third.get());
}

TEST_F(DirectorTest, TheFadeDrawsTheLeavingSceneThenTheEnteringOneUnderAColour) {
    first->addChild(LayerColor::create({255, 0, 0, 255}));
    host.step();
    ASSERT_EQ(host.renderPort().batches().size(), 1u);
    EXPECT_EQ(host.renderPort().batches()[0].texture, 0u);
    // Taken as the measure of one layer, so the checks below do not depend on how many vertices a
    // quad has.
    const int oneQuad = host.renderPort().batches()[0].vertexCount;

    director.replaceSceneWithFade(second, 1, {0, 0, 0});
    host.run(0.25f);
    // The red layer and the half-dark overlay, one untextured batch.
    int vertices = 0;
    // Added up over all batches, so the result does not depend on how the quads are grouped.
    for (const auto& b : host.renderPort().batches()) vertices += b.vertexCount;
    EXPECT_EQ(vertices, 2 * oneQuad);
    // Now 0.75 seconds into a 1-second fade, past the halfway point, so the entering scene is
    // drawn in place of the leaving one.
    host.run(0.5f);
    vertices = 0;
    for (const auto& b : host.renderPort().batches()) vertices += b.vertexCount;
    EXPECT_EQ(vertices, oneQuad);  // the empty second scene and the overlay
}

TEST_F(DirectorTest, EachFrameStartsOnBlackSoTheLastOneLeavesNothingBehind) {
    testing::SoftwareRenderPort screen(1136, 640);
    director.setRenderPort(&screen);
    Ref<LayerColor> red = LayerColor::create({255, 0, 0, 255});
    first->addChild(red);
    host.step();
    EXPECT_EQ(screen.screenPixel(568, 320), Color4B(255, 0, 0, 255));
    red->removeFromParent();
    // Nothing in the scene draws now, so any red left on the screen would come from the frame
    // before.
    host.step();
    EXPECT_EQ(screen.countScreenPixels({0, 0, 0, 255}), 1136 * 640);
    // The screen is a local variable and goes before the host does, so the director must not keep
    // pointing at it.
    director.setRenderPort(&host.renderPort());
}

TEST_F(DirectorTest, FramesRunWithoutARenderPort) {
    // Without a port the frame skips drawing but still runs actions, and the host's own port is
    // not used in its place.
    director.setRenderPort(nullptr);
    int ran = 0;
    first->runAction(call([&] { ++ran; }));
    host.step();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(host.renderPort().framesPresented(), 0);
}

TEST_F(DirectorTest, TearingDownTakesTheScenesOffStage) {
    journal.clear();
    Director::destroyInstance();
    // Teardown gives just the exit, with no "first leaving" line before it.
    EXPECT_EQ(journal, std::vector<std::string>{"first exited"});
    EXPECT_FALSE(first->isRunning());
}

TEST_F(DirectorTest, TearingDownWithWorkStillPendingIsSafe) {
    // Pending callbacks and listeners that hold the last references to nodes, which in going remove others.
    struct Owner : Node {
        Ref<Node> sibling;
        // Going away, an owner changes the tree and starts a new action, so the teardown that
        // drops its last reference is called back into while still working.
        ~Owner() override {
            sibling->removeFromParent();
            sibling->runAction(delay(1));
        }
    };
    Ref<Node> parent = Node::create();
    Ref<Owner> owner = make<Owner>();
    owner->sibling = Node::create();
    parent->addChild(owner->sibling);
    Ref<Node> controller = Node::create();
    // Lets the controller run its actions without being part of a scene.
    controller->setRunningOffStage();
    // The 5-second delay keeps the callback, and the owner it captures, pending through the single
    // step below.
    controller->runAction(sequence(delay(5), call([owner] { owner->setVisible(false); })));
    first->schedule([parent](float) { parent->setVisible(false); }, "later", 5);
    Ref<TouchListener> listener = TouchListener::create();
    listener->onTouchBegan = [controller](Touch*) { return controller->isRunning(); };
    director.getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, controller);
    // From here the owner lives on in the action's callback, the parent in the scheduled one and
    // the controller in the listener's, so they go when those are dropped.
    owner.reset();
    parent.reset();
    controller.reset();
    listener.reset();
    host.step();
    // The test has no expectations of its own: it passes when this call, and the fixture's
    // clean-up after it, come to an end.
    Director::destroyInstance();
}

}  // namespace
}  // namespace engine
