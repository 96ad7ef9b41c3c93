/*
 * Runs actions on a node in a live scene and checks where they leave it. Each test hands actions
 * to a node, then moves time on through the headless host, in single steps or in runs of frames,
 * since nothing happens until a frame passes. Results are read from the node's properties or from
 * `calls`, the list that the callbacks made by `note` append to, so its order is the order of
 * firing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/actions/Action.h"
#include "Engine/actions/ActionManager.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine {
namespace {

class ActionTest : public ::testing::Test {
protected:
    // The node joins the running scene here because actions on a node that is off stage wait.
    ActionTest() {
        host.director().runWithScene(scene);
        scene->addChild(node);
    }
    ActionManager& manager() { return *host.director().getActionManager(); }
    std::function<void()> note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    // Declared first, so the host is built before the scene and node and destroyed after them.
    testing::HeadlessHost host;
    Ref<Scene> scene = Scene::create();
    Ref<Node> node = Node::create();
    std::vector<std::string> calls;
};

TEST_F(ActionTest, AnInstantActionRunsAtTheNextStepNotInsideRunAction) {
    node->runAction(call(note("now")));
    EXPECT_TRUE(calls.empty());
    host.step();
    EXPECT_EQ(calls, std::vector<std::string>{"now"});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ASequenceFiresEveryCallbackItPassesInOrderHoweverLongTheFrame) {
    node->runAction(sequence(call(note("a")), delay(0.25f), call(note("b")), moveBy(0.5f, {100, 0}), call(note("c")),
                             delay(10), call(note("never"))));
    // One frame of 1 s covers 0.25 + 0.5 s and ends 0.25 s into the long delay, so the last
    // callback is not reached.
    host.step(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionTest, LeftoverTimeCarriesOnFromOneActionToTheNext) {
    node->runAction(sequence(moveBy(0.1f, {10, 0}), moveBy(1.0f, {100, 0})));
    host.step(0.3f);  // 0.2 s into the second move
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3f);
    node->setPosition(0, 0);
    node->stopAllActions();
    node->runAction(repeatForever(moveBy(0.1f, {10, 0})));
    // Three whole passes and half of a fourth: 3 × 10 + 5 = 35. Dropping the leftover at each
    // restart would fall short.
    host.step(0.35f);
    EXPECT_NEAR(node->getPositionX(), 35, 1e-3f);
}

TEST_F(ActionTest, ActionsReachTheirEndsExactly) {
    struct Case {
        const char* what;
        Ref<ActionInterval> action;
        std::function<float(const Node&)> read;
        float expected;
    };
    node->setRotation(350);
    node->setOpacity(100);
    // The cases share one node and run in order, each starting from what the ones before it left.
    // The jump lands at 60 because moveTo ended there; rotateTo goes from 350 up to 370, not back
    // to 10, and the later rotateBy adds 90 to reach 460. Reordering them changes the expected
    // values.
    const Case cases[] = {
        {"moveTo", moveTo(0.5f, {40, 60}), [](const Node& n) { return n.getPositionY(); }, 60},
        {"jumpBy lands", jumpBy(0.5f, {0, 0}, 30, 3), [](const Node& n) { return n.getPositionY(); }, 60},
        {"scaleBy", scaleBy(0.5f, 3), [](const Node& n) { return n.getScaleX(); }, 3},
        {"rotateTo the short way", rotateTo(0.5f, 10), [](const Node& n) { return n.getRotation(); }, 370},
        {"fadeTo", fadeTo(0.5f, 200), [](const Node& n) { return float(n.getOpacity()); }, 200},
        {"tintBy", tintBy(0.5f, -55, 0, 0), [](const Node& n) { return float(n.getColor().r); }, 200},
        {"bounce-eased move", easeBounceOut(moveTo(0.5f, {7, 7})), [](const Node& n) { return n.getPositionX(); }, 7},
        {"back-eased scale", easeBackInOut(scaleTo(0.5f, 2)), [](const Node& n) { return n.getScaleY(); }, 2},
        {"exponential fade", easeExponentialIn(fadeOut(0.5f)), [](const Node& n) { return float(n.getOpacity()); }, 0},
        {"sine", easeSineInOut(rotateBy(0.5f, 90)), [](const Node& n) { return n.getRotation(); }, 460},
    };
    for (const Case& c : cases) {
        node->runAction(c.action);
        // Frames of 0.07 s do not divide 0.5 s evenly, so the end falls inside a frame.
        host.run(0.5f, 0.07f);
        EXPECT_NEAR(c.read(*node), c.expected, 1e-3f) << c.what;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.what;
    }
}

TEST_F(ActionTest, FramesThatAddUpToALengthReachItsEndExactly) {
    // Sixty frames of 1/60 s summed in floats fall a little short of a second.
    struct Probe : ActionInterval {
        Ref<Action> clone() const override { return nullptr; }
        // Notes the progress and whether the elapsed time had reached the duration in the same
        // update, as the two could disagree by a rounding error.
        void update(float t) override {
            lastT = t;
            endSeen = elapsed_ >= duration_;
        }
        float lastT = 0;
        bool endSeen = false;
    };
    Ref<Probe> probe = make<Probe>();
    probe->initWithDuration(1);
    node->runAction(probe);
    for (int i = 0; i < 60; ++i) host.step(1 / 60.f);
    // Compared exactly on purpose: a progress just under 1 would leave an action short of its end.
    EXPECT_EQ(probe->lastT, 1);
    EXPECT_TRUE(probe->endSeen);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, FramesThatAddUpToACallInMidSequenceFireItOnThatFrame) {
    node->runAction(sequence(scaleTo(0.5f, 2), delay(1.0f), call(note("mid")), fadeOut(0.5f)));
    // The call is due at 0.5 + 1.0 = 1.5 s, which is frame 90, so 89 frames must not fire it.
    for (int i = 0; i < 89; ++i) host.step(1 / 60.f);
    EXPECT_TRUE(calls.empty());
    host.step(1 / 60.f);
    EXPECT_EQ(calls, std::vector<std::string>{"mid"});
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    // The fade comes after the call and has had no time yet.
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTest, FadesStartFromTheCurrentOpacity) {
    node->setOpacity(100);
    node->runAction(fadeIn(1));
    host.step(0.5f);
    // 100 + 155 / 2 is 177.5, which rounds up.
    EXPECT_EQ(node->getOpacity(), 178);  // halfway from 100 to 255
}

TEST_F(ActionTest, MovesRunningTogetherAddUp) {
    node->runAction(spawn(moveBy(1, {100, 0}), moveBy(1, {0, 50})));
    node->runAction(moveBy(1, {10, 10}));
    // The spawned pair gives (100, 50) and the separate move adds (10, 10). A move that set
    // positions from its own start would wipe out the others' share.
    host.run(1);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 60, 1e-3f);
}

TEST_F(ActionTest, ABlinkRestoresTheVisibilityItFound) {
    for (bool stoppedEarly : {false, true}) {
        node->setVisible(true);
        node->runAction(blink(1, 3));
        // With three blinks in a second, 0.1 s lies in the hidden part of the first, so stopping
        // here would leave the node unseen if nothing restored it.
        host.step(0.1f);
        EXPECT_FALSE(node->isVisible());
        if (stoppedEarly) {
            node->stopAllActions();
        } else {
            host.run(1);
        }
        EXPECT_TRUE(node->isVisible()) << (stoppedEarly ? "stopped" : "finished");
    }
}

TEST_F(ActionTest, RepeatRunsEveryPassAndRepeatForeverUntilStopped) {
    node->runAction(repeat(sequence(delay(0.1f), call(note("pass"))), 3));
    // All three passes, 0.3 s together, fit in this single frame.
    host.step(1);
    EXPECT_EQ(calls.size(), 3u);
    calls.clear();
    Action* forever = node->runAction(repeatForever(sequence(delay(0.1f), call(note("tick")))));
    host.run(0.5f, 0.05f);
    EXPECT_EQ(calls.size(), 5u);
    node->stopAction(forever);
    host.run(0.5f);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(ActionTest, SpeedChangesThePace) {
    node->runAction(speed(moveBy(1, {100, 0}), 2));
    // A quarter second at double pace is half of the move.
    host.step(0.25f);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3f);
}

TEST_F(ActionTest, ActionsWaitForTheStageUnlessTheNodeRunsOffStage) {
    Ref<Node> waiting = Node::create();
    Ref<Node> controller = Node::create();
    controller->setRunningOffStage();
    waiting->runAction(call(note("waiting")));
    controller->runAction(call(note("controller")));
    // Neither node has a parent. The waiting action is held, not dropped, and runs once its node
    // joins the scene.
    host.step();
    EXPECT_EQ(calls, std::vector<std::string>{"controller"});
    scene->addChild(waiting);
    host.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"controller", "waiting"}));
}

TEST_F(ActionTest, PausingAllReturnsExactlyThePausedTargetsAndSparesWhatComesAfter) {
    Ref<Node> other = Node::create();
    scene->addChild(other);
    Ref<Node> idle = Node::create();
    scene->addChild(idle);
    node->runAction(sequence(delay(0.5f), call(note("node"))));
    other->runAction(sequence(delay(0.5f), call(note("other"))));
    int scheduled = 0;
    // This node has a scheduled callback but no action, so it must not be among the paused
    // targets, and its ticks must go on.
    idle->schedule([&](float) { ++scheduled; }, "tick");

    std::vector<Ref<Node>> paused = manager().pauseAllRunningActions();
    ASSERT_EQ(paused.size(), 2u);
    EXPECT_EQ(paused[0], node);
    EXPECT_EQ(paused[1], other);
    idle->runAction(sequence(delay(0.5f), call(note("after"))));  // the pause panel's own motion
    host.run(1);
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
    EXPECT_GT(scheduled, 0);

    // The two were paused before any frame passed, so their whole 0.5 s delays are still to run.
    manager().resumeTargets(paused);
    host.run(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "node", "other"}));
}

TEST_F(ActionTest, SlowMotionStretchesActions) {
    host.director().getScheduler()->setTimeScale(0.1f);
    node->runAction(sequence(delay(0.1f), call(note("done"))));
    // At a tenth of the pace 0.5 s counts as 0.05 s, short of the delay; the next 0.6 s brings it
    // to 0.11 s.
    host.run(0.5f);
    EXPECT_TRUE(calls.empty());
    host.run(0.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(ActionTest, ACallbackMayStopItsOwnActionOrEveryActionOfItsNode) {
    // Captured by reference because the pointer is known only once runAction returns; the callback
    // runs at a later step, when it is set.
    Action* running = nullptr;
    running = node->runAction(sequence(call([&] { node->stopAction(running); }), call(note("after own stop"))));
    node->runAction(sequence(call([&] { node->stopAllActions(); }), call(note("after stop all"))));
    host.run(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TaggedActionsCanBeFoundAndStopped) {
    node->runAction(tagged(sequence(delay(1), call(note("tagged"))), 7));
    ASSERT_NE(node->getActionByTag(7), nullptr);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    host.run(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ActionTest, ANodeFollowsOneTargetAtATimeWithinItsBounds) {
    // The world is 1000 × 320; the screen is 568 × 320 points.
    Ref<Layer> world = Layer::create();
    scene->addChild(world);
    Ref<Node> hero = Node::create(), shake = Node::create();
    world->addChild(hero);
    world->addChild(shake);
    hero->setPosition(500, 160);
    shake->setPosition(900, 160);
    const Rect bounds{0, 0, 1000, 320};
    world->runAction(follow(hero, bounds));
    host.step();
    // Half the screen's width less the hero's position puts the hero in the middle; -216 lies
    // within the allowed -432 to 0.
    EXPECT_FLOAT_EQ(world->getPositionX(), 284 - 500);
    world->runAction(follow(shake, bounds));
    // The second follow replaced the first, or the two would both set the position.
    EXPECT_EQ(world->getNumberOfRunningActions(), 1u);
    host.step();
    EXPECT_FLOAT_EQ(world->getPositionX(), 568 - 1000);  // clamped at the right edge of the world
    hero->setPosition(10, 160);
    world->runAction(follow(hero, bounds));
    host.step();
    EXPECT_FLOAT_EQ(world->getPositionX(), 0);  // clamped at the left edge
}

TEST_F(ActionTest, CopiesAndReversesRunOnTheirOwn) {
    Ref<ActionInterval> there = sequence(moveBy(0.5f, {100, 0}), call(note("there")));
    // Running a clone and a reverse leaves `there` itself unstarted. The reverse fires the
    // callback first and then moves back by 100, hence two entries and a final position of 0.
    node->runAction(there->clone());
    host.run(0.5f);
    node->runAction(there->reverse());
    host.run(0.5f);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"there", "there"}));
}

}  // namespace
}  // namespace engine
