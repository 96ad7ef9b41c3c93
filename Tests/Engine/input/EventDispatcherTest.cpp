/*
 * Sends touches and key presses through a headless host and compares the order in which listeners
 * hear them. Each helper listener writes its name, the event and the touch id into one shared
 * list, so a single comparison checks both who heard and when. The scene is running before a test
 * begins, so nodes added to it are on stage at once. Together the tests cover order, swallowing,
 * claiming, visibility, removal during a dispatch and switching input off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine {
namespace {

class EventDispatcherTest : public ::testing::Test {
protected:
    // The host and scene have initialisers of their own, so both exist before this body runs.
    EventDispatcherTest() { host.director().runWithScene(scene); }

    /// A listener on a new node under `parent` that writes what it hears, claiming touches when `claims`.
    Ref<TouchListener> listen(const std::string& name, Node* parent, int z = 0, bool claims = true,
                              bool swallows = true) {
        // The node is also kept in nodes, in the order of the calls, so that a test can remove it
        // later by index.
        Ref<Node> node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        nodes.push_back(node);
        return listenOn(name, node, claims, swallows);
    }
    // For a node the caller already has. The name and the claim are captured by value because the
    // callbacks outlive this call, and the returned listener lets a test replace single callbacks.
    Ref<TouchListener> listenOn(const std::string& name, Node* node, bool claims = true, bool swallows = true) {
        Ref<TouchListener> l = TouchListener::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, name, claims](Touch* t) {
            heard.push_back(name + " began " + std::to_string(t->getId()));
            return claims;
        };
        l->onTouchMoved = [this, name](Touch* t) { heard.push_back(name + " moved " + std::to_string(t->getId())); };
        l->onTouchEnded = [this, name](Touch* t) { heard.push_back(name + " ended " + std::to_string(t->getId())); };
        l->onTouchCancelled = [this, name](Touch* t) {
            heard.push_back(name + " cancelled " + std::to_string(t->getId()));
        };
        input().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    EventDispatcher& input() { return host.input(); }

    testing::HeadlessHost host;
    Ref<Scene> scene = Scene::create();
    std::vector<Ref<Node>> nodes;
    std::vector<std::string> heard;
};

// Negative fixed priorities hear first, then listeners on nodes from front to back, then positive
// fixed priorities. Among nodes a higher z is in front, and at equal z the one added later is, so
// "middle" comes before "back".
TEST_F(EventDispatcherTest, TheFrontMostListenerHearsFirstAndSwallowing) {
    listen("back", scene, 0, true, false);
    listen("front", scene, 5, false);  // hears first, declines
    listen("middle", scene, 0, true, false);
    Ref<TouchListener> fixedLast = TouchListener::create();
    fixedLast->onTouchBegan = [&](Touch*) {
        heard.push_back("fixed");
        return false;
    };
    input().addEventListenerWithFixedPriority(fixedLast, 1);
    Ref<TouchListener> fixedFirst = TouchListener::create();
    fixedFirst->onTouchBegan = [&](Touch*) {
        heard.push_back("fixed first");
        return false;
    };
    input().addEventListenerWithFixedPriority(fixedFirst, -1);

    host.touchDown(1, {5, 5});
    EXPECT_EQ(heard,
              (std::vector<std::string>{"fixed first", "front began 1", "middle began 1", "back began 1", "fixed"}));
    // A listener that returned false for the touch's beginning hears nothing more of that touch,
    // which leaves "middle" and "back".
    heard.clear();
    host.touchMove(1, {6, 6});
    host.touchUp(1, {6, 6});
    EXPECT_EQ(heard, (std::vector<std::string>{"middle moved 1", "back moved 1", "middle ended 1", "back ended 1"}));

    // A swallowing claim stops the touch there.
    nodes[2]->removeFromParent();
    listen("swallower", scene, 3);
    heard.clear();
    host.touchDown(2, {5, 5});
    EXPECT_EQ(heard, (std::vector<std::string>{"fixed first", "front began 2", "swallower began 2"}));
}

TEST_F(EventDispatcherTest, AHiddenNodeOrOneUnderAHiddenAncestorTakesNone) {
    Ref<Node> menu = Node::create();
    scene->addChild(menu);
    listen("item", menu);
    Ref<Node> loose = Node::create();  // never on stage
    listenOn("off stage", loose);
    // Only the ancestor is hidden; the item's own flag stays set, so the dispatcher has to look up
    // the tree.
    menu->setVisible(false);
    host.tap({1, 1});
    EXPECT_TRUE(heard.empty());
    menu->setVisible(true);
    host.tap({1, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"item began 0", "item ended 0"}));
}

TEST_F(EventDispatcherTest, ManyFingersAtOnce) {
    listen("stick", scene, 0, true, false);
    host.touchDown(1, {1, 1});
    host.touchDown(2, {2, 2});
    EXPECT_EQ(input().heldTouchCount(), 2u);
    // Lifting one finger must not end the other's touch: each is followed by its own id.
    host.touchUp(1, {1, 1});
    host.touchMove(2, {3, 3});
    host.touchUp(2, {3, 3});
    EXPECT_EQ(heard, (std::vector<std::string>{"stick began 1", "stick began 2", "stick ended 1", "stick moved 2",
                                               "stick ended 2"}));
    EXPECT_EQ(input().heldTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, ClaimingATouchCancelsItForTheOthers) {
    Ref<TouchListener> pager = listen("pager", scene, 0, true, false);
    listen("button", scene, 1, true, false);
    Touch* held = nullptr;
    // This replaces the helper's callback, so no "pager moved" line is written. The button is in
    // front and hears the move first; then the pager claims the touch, the button is cancelled,
    // and the lift reaches the pager alone.
    pager->onTouchMoved = [&](Touch* t) {
        held = t;
        input().claimTouch(t, pager.get());
    };
    host.touchDown(1, {1, 1});
    host.touchMove(1, {50, 1});
    host.touchUp(1, {50, 1});
    // The pointer is compared with null just to show that the pager's callback ran.
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"button began 1", "pager began 1", "button moved 1",
                                               "button cancelled 1", "pager ended 1"}));
}

TEST_F(EventDispatcherTest, ListenersMayGoInTheMiddleOfADispatch) {
    Ref<TouchListener> first = listen("first", scene, 2, true, false);
    listen("second", scene, 1, true, false);
    // The front listener takes the second one's node away, and with it its listener.
    first->onTouchBegan = [&](Touch*) {
        nodes[1]->removeFromParent();
        nodes[1].reset();
        return true;
    };
    host.touchDown(1, {1, 1});
    host.touchUp(1, {1, 1});
    EXPECT_EQ(heard, std::vector<std::string>{"first ended 1"});
}

TEST_F(EventDispatcherTest, InputOffCancelsHeldTouchesAndIgnoresNewOnes) {
    listen("button", scene);
    host.touchDown(1, {1, 1});
    // Held touches are cancelled at this call, so the lift that follows finds no touch to end.
    // Touch 2 begins while input is off and is not delivered later when input comes back.
    input().setInputEnabled(false);
    host.touchUp(1, {1, 1});
    host.touchDown(2, {1, 1});
    input().setInputEnabled(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"button began 1", "button cancelled 1"}));
}

TEST_F(EventDispatcherTest, TheBackKeyReachesKeyListenersOnStage) {
    std::vector<KeyCode> released;
    Ref<KeyListener> keys = KeyListener::create();
    keys->onKeyReleased = [&](KeyCode k) { released.push_back(k); };
    Ref<Layer> layer = Layer::create();
    scene->addChild(layer);
    input().addEventListenerWithSceneGraphPriority(keys, layer);
    host.pressBack();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(int(released[0]), 6);
    // Off stage the layer's listener stays silent, so the second press leaves the count at 1.
    layer->removeFromParent();
    host.pressBack();
    EXPECT_EQ(released.size(), 1u);
}

}  // namespace
}  // namespace engine
