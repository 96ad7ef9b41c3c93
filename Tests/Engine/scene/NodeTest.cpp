/*
 * Exercises the node tree on a headless host: placement, draw order, cascading colour, entering
 * and leaving the stage, and removal at awkward moments. The fixture puts an empty scene on stage,
 * so a node added to it enters during addChild, and host.step() or host.run() then moves time on.
 * Witness nodes write what happens to them into one shared journal, which the tests compare with
 * the expected order. Tests about lifetime drop their own Ref first, so that the tree or the
 * scheduler is left holding the node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/actions/Action.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Scene.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine {
namespace {

// Shared by every Witness, which has no way to reach the fixture. The fixture's constructor
// empties it, and the drawing tests empty it again just before the frame they look at, so that
// "enter" lines from building the tree do not mix with "draw" lines.
std::vector<std::string> journal;

/// A node that writes its life and its drawing into the journal.
class Witness : public Node {
public:
    static Ref<Witness> named(std::string name) {
        Ref<Witness> w = make<Witness>();
        w->setName(std::move(name));
        return w;
    }
    // The base class goes first and enters the children, so a child's line stands before its
    // parent's. The hook runs last, when this node is already entered but its parent is still in
    // the middle of its own Node::onEnter.
    void onEnter() override {
        Node::onEnter();
        journal.push_back("enter " + getName());
        if (onEntering) onEntering();
    }
    // Logged before the base class does its part of the exit, the reverse of the order in onEnter.
    void onExit() override {
        journal.push_back("exit " + getName());
        Node::onExit();
    }
    void draw(Renderer&, const AffineTransform&) override { journal.push_back("draw " + getName()); }
    // Optional hook with which a test changes the tree while it is being entered; left empty, it
    // is skipped.
    std::function<void()> onEntering;
};

class NodeTest : public ::testing::Test {
protected:
    // The members below have initialisers, so the host and the scene both exist by the time this
    // body runs.
    NodeTest() {
        journal.clear();
        host.director().runWithScene(scene);
    }
    // Declared before the scene, so it is built first and destroyed last: the fixture's Ref to the
    // scene is let go while the host still lives.
    testing::HeadlessHost host;
    Ref<Scene> scene = Scene::create();
};

// Compares with a tolerance, because turning and scaling go through float arithmetic that need not
// land on exact values.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(NodeTest, ChildrenArePlacedFromTheParentsLowerLeftCornerWithClockwiseRotation) {
    // One local point serves two purposes: it is mapped through the parent directly, and it is the
    // position of a child whose origin must land on the same world point. With a centre anchor the
    // parent's corner sits at (200 - 50, 100 - 25) = (150, 75). Scaling by 2 leaves (50, 25) at
    // (200, 100), because that point is the anchor. A clockwise quarter turn sends (10, 0)
    // straight down, to (200, 90).
    struct Case {
        const char* what;
        Vec2 anchor;
        bool ignoreAnchor;
        float rotation, scale;
        Vec2 local, expectedWorld;
    };
    // The parent is 100 × 50 at (200, 100); each case places the parent and maps a point of it.
    const Case cases[] = {
        {"plain", {0, 0}, false, 0, 1, {10, 5}, {210, 105}},
        {"centre anchor", {0.5f, 0.5f}, false, 0, 1, {0, 0}, {150, 75}},
        {"ignored anchor", {0.5f, 0.5f}, true, 0, 1, {0, 0}, {200, 100}},
        {"scaled about the anchor", {0.5f, 0.5f}, false, 0, 2, {50, 25}, {200, 100}},
        {"a quarter turn clockwise", {0, 0}, false, 90, 1, {10, 0}, {200, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<Node> parent = Node::create();
        parent->setContentSize({100, 50});
        parent->setPosition(200, 100);
        parent->setAnchorPoint(c.anchor);
        parent->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        parent->setRotation(c.rotation);
        parent->setScale(c.scale);
        Ref<Node> child = Node::create();
        child->setPosition(c.local);
        parent->addChild(child);
        scene->addChild(parent);
        expectNear(parent->convertToWorldSpace(c.local), c.expectedWorld);
        expectNear(child->convertToWorldSpace({0, 0}), c.expectedWorld);
        // The way back must undo the way out, so this checks the inverse transform with the same
        // numbers.
        expectNear(parent->convertToNodeSpace(c.expectedWorld), c.local);
        // Empties the scene again before the next case adds its own parent.
        parent->removeFromParent();
    }
}

// A 40 × 20 box centred on (100, 100) becomes 20 wide and 40 high after a quarter turn, so it
// spans x 90 to 110 and y 80 to 120. The box is given in the parent's space, rotation included.
TEST_F(NodeTest, BoundingBoxCoversTheTurnedContent) {
    Ref<Node> n = Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(100, 100);
    n->setRotation(90);
    Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.minX(), 90, 1e-4f);
    EXPECT_NEAR(box.minY(), 80, 1e-4f);
    EXPECT_NEAR(box.size.width, 20, 1e-4f);
    EXPECT_NEAR(box.size.height, 40, 1e-4f);
}

TEST_F(NodeTest, ChildrenDrawByZThenArrivalAndNegativeZBehindTheParent) {
    Ref<Witness> parent = Witness::named("parent");
    parent->addChild(Witness::named("front"), 2);
    parent->addChild(Witness::named("first"), 0);
    parent->addChild(Witness::named("behind"), -1);
    parent->addChild(Witness::named("second"), 0);
    // Arrives last among the siblings at z 0 and is then lifted to 5, so it must end up after
    // "front" at z 2 rather than after "second".
    Ref<Witness> moved = Witness::named("moved");
    parent->addChild(moved, 0);
    parent->reorderChild(moved, 5);
    scene->addChild(parent);
    // Adding the parent to the running scene has just written "enter" lines; without this they
    // would stand before the draw lines.
    journal.clear();
    host.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"draw behind", "draw parent", "draw first", "draw second",
                                                 "draw front", "draw moved"}));
    // The child list itself is kept in z order: "behind" was added third but comes first.
    EXPECT_EQ(parent->getChildren().front()->getName(), "behind");
}

TEST_F(NodeTest, AReorderedChildGoesAfterEverySiblingOfTheSameOrALowerZ) {
    // The order is the full list of siblings after the move. For example "a0" going from z 0 to z
    // 2 passes "a1" and "b", then also "c0" and "c1", which were at z 2 before it, and stops ahead
    // of "d". Giving "c0" the z it already has still counts as a new arrival, so it changes places
    // with "c1".
    struct Case {
        const char* what;
        const char* moved;
        int z;
        std::vector<std::string> order;
    };
    // Siblings a0 a1 (z 0), b (z 1), c0 c1 (z 2), d (z 3); "-" is z -1.
    const Case cases[] = {
        {"up across several", "a0", 2, {"a1", "b", "c0", "c1", "a0", "d"}},
        {"down across several", "d", 0, {"a0", "a1", "d", "b", "c0", "c1"}},
        {"the same z goes last among its equals", "c0", 2, {"a0", "a1", "b", "c1", "c0", "d"}},
        {"below every sibling", "c1", -1, {"c1", "a0", "a1", "b", "c0", "d"}},
        {"above every sibling", "a1", 9, {"a0", "b", "c0", "c1", "d", "a1"}},
        {"onto a z of its own", "b", 1, {"a0", "a1", "b", "c0", "c1", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This parent never goes on stage and no frame is stepped, so the order has to be right as
        // soon as the children are read.
        Ref<Node> parent = Node::create();
        for (const auto& [name, z] :
             std::vector<std::pair<std::string, int>>{{"a0", 0}, {"a1", 0}, {"b", 1}, {"c0", 2}, {"c1", 2}, {"d", 3}}) {
            parent->addChild(Witness::named(name), z);
        }
        // A plain pointer is enough here, since the parent keeps the child alive throughout the
        // case.
        Node* moved = parent->getChildByName(c.moved);
        ASSERT_NE(moved, nullptr);
        parent->reorderChild(moved, c.z);
        EXPECT_EQ(moved->getLocalZOrder(), c.z);
        std::vector<std::string> order;
        for (const Ref<Node>& child : parent->getChildren()) order.push_back(child->getName());
        EXPECT_EQ(order, c.order);
    }
}

// The parent alone is hidden and the child keeps its own visible flag, yet neither may draw: the
// whole branch is skipped.
TEST_F(NodeTest, HiddenNodesDrawNothingBeneathThem) {
    Ref<Witness> parent = Witness::named("parent");
    parent->addChild(Witness::named("child"));
    scene->addChild(parent);
    parent->setVisible(false);
    journal.clear();
    host.step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(NodeTest, ColourAndOpacityPassDownOnlyWhereSwitchedOn) {
    Ref<Node> parent = Node::create();
    Ref<Node> child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    child->setColor({255, 255, 0});
    // Both switches are still off, so the child shows its own values although the parent's were
    // changed first.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 255, 0}));

    // Switching on must push down the values the parent already has, as nothing is set again
    // afterwards. Opacity becomes 255 × 128 / 255 = 128. Colour is multiplied channel by channel,
    // so yellow under red leaves red.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 0}));
    child->setOpacity(128);
    // Two halves multiply: 128 × 128 / 255 is a little over 64, and the fraction is dropped.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);

    // A child that arrives after the switches were set takes the parent's share on being added,
    // and gets its own full opacity back on leaving.
    Ref<Node> late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    late->removeFromParent();
    EXPECT_EQ(late->getDisplayedOpacity(), 255);
}

TEST_F(NodeTest, ANodeAddedToItsParentWhileThatParentEntersEntersOnce) {
    // A view adds its shadow to its parent from inside the parent's entering.
    Ref<Witness> parent = Witness::named("parent");
    Ref<Witness> view = Witness::named("view");
    // Runs while the parent is still entering its children. The shadow could be entered both by
    // addChild and by the parent going on through its list, which would give two "enter shadow"
    // lines. The parent is captured by reference, so the hook adds no count to it.
    view->onEntering = [&] { parent->addChild(Witness::named("shadow")); };
    parent->addChild(view);
    scene->addChild(parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter view", "enter shadow", "enter parent"}));
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_TRUE(parent->getChildren().back()->isRunning());
}

TEST_F(NodeTest, AChildThatTakesItsParentOffStageWhileEnteringStopsTheEntering) {
    Ref<Witness> parent = Witness::named("parent");
    Ref<Witness> first = Witness::named("first");
    // Pulls the parent off stage from below while it is entering. The test's own Ref keeps the
    // parent alive, and passing false leaves actions and timers in place, so what is looked at
    // here is the running state alone.
    first->onEntering = [&] { parent->removeFromParentAndCleanup(false); };
    parent->addChild(first);
    parent->addChild(Witness::named("second"));
    scene->addChild(parent);
    EXPECT_FALSE(parent->isRunning());
    // This includes "first", which had already entered and so has to be taken off stage again.
    for (const Ref<Node>& child : parent->getChildren()) EXPECT_FALSE(child->isRunning()) << child->getName();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter second"), 0);
}

// Removal from inside update lets go of the scene's hold on a node whose method is still on the
// call stack. Without some other holder, the member write after it would touch freed memory.
TEST_F(NodeTest, AnUpdateMayRemoveItsOwnNode) {
    struct Leaver : Node {
        void update(float) override {
            removeFromParent();
            ++updates;  // still here: the scheduler holds the node until its update returns
        }
        int updates = 0;
    };
    Ref<Leaver> leaver = make<Leaver>();
    scene->addChild(leaver);
    leaver->scheduleUpdate();
    // Gives up the test's own hold; otherwise the node would live on regardless and the test would
    // prove nothing.
    leaver.reset();
    host.step();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // A second frame, to show that the scheduler no longer reaches for the node that has gone.
    host.step();
}

TEST_F(NodeTest, ADestructorMayRemoveASiblingFromAParentThatIsGoing) {
    // Like a view that added its shadow to its own parent and takes it away when it goes.
    struct Owner : Node {
        Ref<Node> sibling;
        // Calls back into the parent's removal code while the parent may itself be letting its
        // children go. The sibling is held by a Ref, so it is still a live object at this point.
        ~Owner() override {
            if (sibling) sibling->removeFromParent();
        }
    };
    // The owner is destroyed either before or after its sibling's place in the list has been
    // passed, and the two cases change the list at different points, so both orders are tried.
    for (bool ownerFirst : {true, false}) {
        Ref<Node> parent = Node::create();
        Ref<Owner> owner = make<Owner>();
        Ref<Node> sibling = Node::create();
        Ref<Node> other = Node::create();
        owner->sibling = sibling;
        // The explicit Ref<Node> gives both branches of the conditional the same type.
        parent->addChild(ownerFirst ? Ref<Node>(owner) : sibling);
        parent->addChild(ownerFirst ? sibling : Ref<Node>(owner));
        parent->addChild(other);
        scene->addChild(parent);
        // From here the parent holds the last count on the owner, so the owner's destructor runs
        // when the parent lets it go. The sibling is still held by both the parent and the owner.
        owner.reset();
        sibling.reset();
        parent->removeFromParent();
        parent.reset();  // the parent goes with every child; the owner's destructor runs in the middle
        // This child outlives its parent through the test's Ref, so its back pointer must have
        // been cleared rather than left pointing at a destroyed node.
        EXPECT_EQ(other->getParent(), nullptr);
    }
    // And the same while the parent stays: removing the owner takes its sibling out too.
    Ref<Node> parent = Node::create();
    Ref<Owner> owner = make<Owner>();
    Ref<Node> sibling = Node::create();
    owner->sibling = sibling;
    parent->addChild(owner);
    parent->addChild(sibling);
    // Once the Ref is reset the parent is the sole holder, so removeChild destroys the owner in
    // the middle of its work, and the destructor then removes the sibling from the same list.
    Owner* raw = owner.get();
    owner.reset();
    parent->removeChild(raw);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, RemovingWithCleanUpStopsTheActionsOfTheNodeAndItsChildren) {
    Ref<Node> parent = Node::create();
    Ref<Node> child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    // Counts two actions and one timer together. Zero after half a second, well past the 0.1
    // second delays, means that none of the three survived the removal.
    int calls = 0;
    parent->runAction(sequence(delay(0.1f), call([&] { ++calls; })));
    child->runAction(sequence(delay(0.1f), call([&] { ++calls; })));
    child->schedule([&](float) { ++calls; }, "tick");

    parent->removeFromParent();
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    host.run(0.5f);
    EXPECT_EQ(calls, 0);

    // Without clean-up they only wait for the stage.
    Ref<Node> kept = Node::create();
    scene->addChild(kept);
    kept->runAction(sequence(delay(0.1f), call([&] { ++calls; })));
    // The action stays attached but stands still while the node is off stage, however long the
    // host runs. Adding the node back lets the delay finish, which brings the count to exactly
    // one.
    kept->removeFromParentAndCleanup(false);
    host.run(0.5f);
    EXPECT_EQ(calls, 0);
    scene->addChild(kept);
    host.run(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, ACallbackMayRemoveItsOwnNode) {
    Ref<Node> n = Node::create();
    scene->addChild(n);
    // The lambda holds a plain pointer on purpose: with a captured Ref the action would keep its
    // own node alive, and removal would not destroy it.
    Node* raw = n.get();
    n.reset();
    bool ran = false;
    // The first step removes the node, and with it the sequence that is running at that moment.
    // The call after the one second delay must never be reached.
    raw->runAction(sequence(call([raw, &ran] {
                                raw->removeFromParent();
                                ran = true;
                            }),
                            delay(1), call([] { FAIL() << "the sequence ran on after its node went"; })));
    Ref<Node> flash = Node::create();
    scene->addChild(flash);
    flash->runAction(sequence(fadeOut(0.5f), removeSelf()));
    flash.reset();
    // Half way through the fade: the first node has already gone, and "flash" still has 0.25
    // seconds to live.
    host.run(0.25f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // the fading one
    // Long enough to pass both the rest of the fade and the one second delay of the removed
    // sequence.
    host.run(2);
    EXPECT_TRUE(ran);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, AddingANodeThatHasAParentIsRefused) {
    Ref<Node> a = Node::create(), b = Node::create(), c = Node::create();
    a->addChild(c);
    b->addChild(c);
    EXPECT_EQ(c->getParent(), a.get());
    // "a" has no parent, so the rule tested above would not stop this. Accepting it would make a
    // ring in which each node holds the other and neither is ever freed.
    c->addChild(a);  // its own ancestor
    EXPECT_EQ(a->getParent(), nullptr);
}

}  // namespace
}  // namespace engine
