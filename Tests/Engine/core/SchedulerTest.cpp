/*
 * Checks when scheduled callbacks run, by stepping a headless host in frames of known length and
 * counting or recording the calls. It covers interval, repeat and delay, changes made from inside
 * a callback, time scale, pausing, and nodes that die. Callbacks belong to a node and are told
 * apart by key, and they run only while that node counts as running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/core/Scheduler.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Node.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine {
namespace {

class SchedulerTest : public ::testing::Test {
protected:
    // The node is in no scene, and without this mark it would count as paused and nothing
    // scheduled on it would run.
    SchedulerTest() { node->setRunningOffStage(); }
    testing::HeadlessHost host;
    Ref<Node> node = Node::create();
    std::vector<std::string> calls;
};

TEST_F(SchedulerTest, TimedCallbacksFollowIntervalRepeatAndDelay) {
    struct Case {
        float interval;
        // Counts the calls after the first, with -1 for no end.
        int repeat;
        float delay;
        int framesOfTenth;
        int expectedCalls;
    };
    // In the second case a timer that carried the remainder over would be due at 0.25, 0.5, 0.75
    // and 1 s, four times instead of three.
    const Case cases[] = {
        {0, -1, 0, 5, 5},       // every frame
        {0.25f, -1, 0, 10, 3},  // at 0.3, 0.6 and 0.9 s: the wait starts again after each call
        {0, 2, 0, 10, 3},       // the first call and two more
        {0, 0, 0.45f, 4, 0},    // still waiting for the delay
        {0, 0, 0.45f, 5, 1},    // once, after the delay
    };
    for (const Case& c : cases) {
        int count = 0;
        node->schedule([&](float) { ++count; }, "tick", c.interval, c.repeat, c.delay);
        for (int i = 0; i < c.framesOfTenth; ++i) host.step(0.1f);
        EXPECT_EQ(count, c.expectedCalls) << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay
                                          << " frames " << c.framesOfTenth;
        // The callback refers to this round's count and the next case reuses the key, so it has to
        // go before the round ends.
        node->unschedule("tick");
    }
}

TEST_F(SchedulerTest, OnceWithNoDelayRunsAtTheNextStepAndReceivesTheTimeWaited) {
    float received = -1;
    node->scheduleOnce([&](float dt) { received = dt; }, 0, "once");
    EXPECT_TRUE(node->isScheduled("once"));
    EXPECT_EQ(received, -1);
    host.step(0.05f);
    EXPECT_FLOAT_EQ(received, 0.05f);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, CallbacksMayScheduleAndUnscheduleFromInside) {
    // A callback that replaces itself under its own key, one that schedules another, and one that unschedules a
    // later one in the same frame.
    node->schedule(
        [&](float) {
            calls.push_back("a");
            // Reuses the key of the callback that is running. The new one must wait for the next
            // frame, not join the current one.
            node->scheduleOnce([&](float) { calls.push_back("a2"); }, 0, "a");
        },
        "a");
    node->schedule(
        [&](float) {
            calls.push_back("b");
            node->unschedule("c");
        },
        "b");
    node->schedule([&](float) { calls.push_back("c"); }, "c");
    host.step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    host.step(0.1f);
    // In the second frame "b" comes before "a2", because the replacement was added behind it. "c"
    // never ran, as "b" took it out before its turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b", "a2"}));
}

TEST_F(SchedulerTest, TimeScaleSlowsCallbacksAndUpdates) {
    struct Ticker : Node {
        float total = 0;
        void update(float dt) override { total += dt; }
    };
    Ref<Ticker> ticker = make<Ticker>();
    ticker->setRunningOffStage();
    ticker->scheduleUpdate();
    float timed = 0;
    node->schedule([&](float dt) { timed += dt; }, "t");
    host.director().getScheduler()->setTimeScale(0.1f);
    // Ten frames of 0.1 s, each scaled to 0.01 s, add up to 0.1 s for both the update and the
    // keyed callback.
    host.run(1.0f, 0.1f);
    EXPECT_NEAR(ticker->total, 0.1f, 1e-5);
    EXPECT_NEAR(timed, 0.1f, 1e-5);
}

TEST_F(SchedulerTest, PausedTargetsWaitAndANodeOffStageIsPaused) {
    int count = 0;
    Ref<Node> offStage = Node::create();
    // Never marked running, so it adds nothing in either step; the final count of 1 comes from the
    // resumed node alone.
    offStage->schedule([&](float) { ++count; }, "t");
    node->schedule([&](float) { ++count; }, "t");
    node->pause();
    host.step(0.1f);
    EXPECT_EQ(count, 0);
    node->resume();
    host.step(0.1f);
    EXPECT_EQ(count, 1);
}

TEST_F(SchedulerTest, ANodeThatGoesTakesItsCallbacksWithIt) {
    int count = 0;
    Ref<Node> doomed = Node::create();
    doomed->setRunningOffStage();
    doomed->schedule([&](float) { ++count; }, "t");
    // The callback removes the last reference to its own node.
    doomed->schedule([&](float) { doomed.reset(); }, "drop", 0, 0, 0);
    host.step(0.1f);
    host.step(0.1f);
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace engine
