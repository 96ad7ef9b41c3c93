/*
 * Checks both directions of the bridge: messages sent to a recording shell, and replies that come
 * back and run callbacks registered on nodes. A reply is decoded and matched by name on arrival,
 * but its callback waits for the target's next action step, so tests call reply, then step the
 * host, then read the list of runs. The target's life decides the outcome: one that is deleted or
 * cleaned up must take its waiting callback along. Log output is captured as well, because
 * malformed replies show up only there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/audio/Audio.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/RecordingShellPort.h"

namespace engine {
namespace {

// A bridge on a recording shell, a running scene for targets, and the replies that ran.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        bridge_.setShellPort(&shell_);
        // The shell needs the way back to the bridge so that its reply() can deliver text to it.
        shell_.bridge = &bridge_;
        scene_ = Scene::create();
        host_.director().runWithScene(scene_);
        host_.step();
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is gone.
        previousSink_ = setLogSink([this](LogLevel level, std::string_view, std::string_view line) {
            if (level >= LogLevel::Warning) warnings_.emplace_back(line);
        });
    }
    void TearDown() override { setLogSink(previousSink_); }

    // A node on stage whose replies are recorded under its name.
    Ref<Node> addTarget(const std::string& name) {
        Ref<Node> node = Node::create();
        node->setName(name);
        scene_->addChild(node);
        return node;
    }
    Bridge::Callback recorder(const std::string& label) {
        return [this, label](Node* target, const Value& params) {
            // Each run is noted as label, target name and number of params: "banners@ads:1" is the
            // banners recorder on node "ads" with one param. A null Value reads as an empty map
            // and gives 0.
            runs_.push_back(label + "@" + (target ? target->getName() : "null") + ":" +
                            std::to_string(params.asValueMap().size()));
            lastParams_ = params;
        };
    }

    // Declared first and so destroyed last, after the bridge and the scene reference.
    testing::HeadlessHost host_;
    testing::RecordingShellPort shell_;
    Bridge bridge_;
    Ref<Scene> scene_;
    std::vector<std::string> runs_;
    Value lastParams_;
    std::vector<std::string> warnings_;
    LogSink previousSink_;
};

TEST_F(BridgeTest, SendsOneMessageForEachNonEmptyName) {
    bridge_.send("initAdsController", {{"status", "OK"}});
    // An empty name sends nothing, which is why "rate" is the second message, at index 1.
    bridge_.send("");
    bridge_.send("rate");
    EXPECT_EQ(shell_.names(), (std::vector<std::string>{"initAdsController", "rate"}));
    EXPECT_EQ(shell_.sent[1], R"({"calling_method_name":"rate"})");
    EXPECT_EQ(shell_.last("initAdsController")->params, Value(ValueMap{{"status", "OK"}}));

    Bridge unplugged;
    unplugged.send("rate");  // no shell: nothing to do, nothing to crash
}

TEST_F(BridgeTest, ReplyRunsOnItsTargetAtTheNextActionStep) {
    Ref<Node> ads = addTarget("ads");
    bridge_.addCallback("AdsControllerSelectors", "updateBannersAvailability", recorder("banners"), ads);
    shell_.reply("updateBannersAvailability", {{"bannersAvailability", ValueVector{true, false, true}}});
    EXPECT_TRUE(runs_.empty()) << "a reply never runs inside receive()";
    host_.step();
    ASSERT_EQ(runs_, std::vector<std::string>{"banners@ads:1"});
    EXPECT_EQ(lastParams_.asValueMap().at("bannersAvailability"), Value(ValueVector{true, false, true}));
    host_.step();
    EXPECT_EQ(runs_.size(), 1u) << "one-shot";
}

TEST_F(BridgeTest, FirstRegistrationOfANameWinsWhateverItsGroup) {
    Ref<Node> first = addTarget("first"), second = addTarget("second");
    // Group "B" is registered first but sorts after "A". A lookup that walked the groups in order
    // of name would pick "two" here.
    bridge_.addCallback("B", "moreAppsLoadFailed", recorder("one"), first);
    bridge_.addCallback("A", "moreAppsLoadFailed", recorder("two"), second);
    bridge_.addCallback("A", "other", recorder("other"), second);
    shell_.reply("moreAppsLoadFailed");
    host_.step();
    EXPECT_EQ(runs_, std::vector<std::string>{"one@first:0"});
    EXPECT_TRUE(lastParams_.isNull());

    // With "B" gone, the registration made second is the first one left for this name. Removing
    // "A" then takes away that one and "other" together, so the last two replies run nothing.
    bridge_.removeCallbackGroup("B");
    shell_.reply("moreAppsLoadFailed");
    host_.step();
    bridge_.removeCallbackGroup("A");
    shell_.reply("moreAppsLoadFailed");
    shell_.reply("other");
    host_.step();
    EXPECT_EQ(runs_, (std::vector<std::string>{"one@first:0", "two@second:0"}));
}

TEST_F(BridgeTest, MalformedRepliesAreLoggedAndDropped) {
    Ref<Node> target = addTarget("t");
    bridge_.addCallback("G", "x", recorder("x"), target);
    // Broken JSON, a missing name, empty text and a bare number: each has to leave exactly one
    // warning.
    for (const char* text : {"{oops", R"({"calling_method_params":{}})", "", "42"}) shell_.replyText(text);
    host_.step();
    EXPECT_TRUE(runs_.empty());
    EXPECT_EQ(warnings_.size(), 4u);

    shell_.reply("unknown");  // no callback: dropped quietly
    host_.step();
    EXPECT_TRUE(runs_.empty());
    EXPECT_EQ(warnings_.size(), 4u);
}

// A garbled reply reaches the log escaped: no control character, no byte beyond ASCII and no NUL cutting it short
// comes through from the shell, and the escapes cannot be mistaken for the text they stand for.
TEST_F(BridgeTest, GarbledReplyIsLoggedEscaped) {
    struct Case {
        std::string reply;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"\x1b[2J{\"calling_method_name\":\n", R"(\x1b[2J{"calling_method_name":\x0a)"},
        {std::string("{\0\x7f\r\t", 5), R"({\x00\x7f\x0d\x09)"},
        {"{\"a\\n\": \xc3\xa9 \xff}", R"({"a\\n": \xc3\xa9 \xff})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        warnings_.clear();
        shell_.replyText(c.reply);
        ASSERT_EQ(warnings_.size(), 1u);
        const std::string& line = warnings_[0];
        EXPECT_TRUE(line.ends_with(": " + c.shown)) << line;
        // Where char is signed, bytes from 0x80 up are negative and fail the first comparison;
        // where it is unsigned they fail the second.
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char ch) { return ch >= 0x20 && ch < 0x7f; })) << line;
    }

    // A well-formed reply that no callback takes names itself in a debug line, escaped as well.
    std::vector<std::string> lines;
    // The fixture's sink drops anything below a warning, so this one takes its place for a moment
    // to catch the debug line.
    const LogSink sink =
        setLogSink([&](LogLevel, std::string_view, std::string_view line) { lines.emplace_back(line); });
    // The JSON escape is plain ASCII on arrival and becomes a real control byte only through
    // decoding, so the decoded name has to be escaped again.
    shell_.replyText(R"({"calling_method_name":"\u001b[2Jnope"})");
    setLogSink(sink);
    EXPECT_EQ(lines, std::vector<std::string>{R"(no callback for \x1b[2Jnope)"});
}

// However the target goes, its callback never runs and nothing is left pointing at it.
TEST_F(BridgeTest, CallbackOfAGoneTargetNeverRuns) {
    {
        // First way to go: the last reference ends with this block, before the reply arrives. The
        // node was marked running, so being paused cannot be what keeps the callback from running.
        Ref<Node> deletedBeforeReply = Node::create();
        deletedBeforeReply->setRunningOffStage();
        bridge_.addCallback("G", "a", recorder("a"), deletedBeforeReply);
    }
    shell_.reply("a");

    Ref<Node> deletedAfterReply = addTarget("b");
    bridge_.addCallback("G", "b", recorder("b"), deletedAfterReply);
    shell_.reply("b");
    // Second way: the reply is already waiting when the node leaves the scene and loses its last
    // reference here.
    deletedAfterReply->removeFromParentAndCleanup(true);
    deletedAfterReply.reset();

    Ref<Node> cleanedUp = addTarget("c");
    bridge_.addCallback("G", "c", recorder("c"), cleanedUp);
    shell_.reply("c");
    // Third way: the node itself stays alive through this reference, so the cleanup alone has to
    // cancel the waiting callback.
    cleanedUp->removeFromParentAndCleanup(true);

    host_.step();
    // A second step catches a callback that would run one frame late.
    host_.step();
    EXPECT_TRUE(runs_.empty());
}

TEST_F(BridgeTest, GoneTargetGivesWayToTheNextRegistration) {
    Ref<Node> later = addTarget("later");
    {
        // This registration comes first for "m" and would win if the death of its node didn't take
        // it out of the running.
        Ref<Node> gone = Node::create();
        bridge_.addCallback("G", "m", recorder("gone"), gone);
    }
    bridge_.addCallback("G", "m", recorder("later"), later);
    shell_.reply("m");
    host_.step();
    EXPECT_EQ(runs_, std::vector<std::string>{"later@later:0"});
}

TEST_F(BridgeTest, TargetOffStageRunsWhenMarkedRunning) {
    Ref<Node> controller = Node::create();
    controller->setRunningOffStage();
    bridge_.addCallback("G", "m", recorder("c"), controller);
    shell_.reply("m", {{"k", 1}});
    host_.step();
    // The node was never named, hence nothing between "@" and ":"; the 1 counts the single param.
    EXPECT_EQ(runs_, std::vector<std::string>{"c@:1"});
}

TEST_F(BridgeTest, CallbackMayChangeTheRegistry) {
    Ref<Node> target = addTarget("t");
    bridge_.addCallback(
        "G", "m",
        [&](Node*, const Value&) {
            // This drops the registration whose function is running right now, so the function has
            // to stay alive until it returns.
            bridge_.removeCallbackGroup("G");
            bridge_.addCallback("H", "m", recorder("again"), target);
        },
        target);
    shell_.reply("m");
    shell_.reply("m");  // both queued on the first registration
    host_.step();
    shell_.reply("m");
    host_.step();
    // The first two replies ran the function above, which records nothing. Had the second been
    // matched only when it ran, it would have found the new registration and "again" would appear
    // twice.
    EXPECT_EQ(runs_, std::vector<std::string>{"again@t:0"});
}

TEST(HeadlessHostPorts, SingletonsPlayAndSendThroughTheHost) {
    // Constructing the host is enough to plug its recording ports into the shared Bridge and
    // Audio.
    testing::HeadlessHost host;
    Bridge::getInstance()->send("leaderboard");
    EXPECT_EQ(host.shellPort().names(), std::vector<std::string>{"leaderboard"});
    EXPECT_EQ(Audio::getInstance()->getPort(), &host.audioPort());
}

}  // namespace
}  // namespace engine
