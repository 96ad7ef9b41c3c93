// A steady frame must not allocate: the game runs sixty of them a second for hours.

#include <gtest/gtest.h>

#include "Engine/actions/Action.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine {
namespace {

// Mixes moves, easing, fades, blinking, callbacks, a follow and a timer, because each could
// allocate when it steps, ends or starts over.
TEST(SteadyFrameTest, MovingDrawingTickingNodesAllocateNothing) {
    testing::HeadlessHost host;
    Ref<Scene> scene = Scene::create();
    host.director().runWithScene(scene);
    Ref<Layer> world = Layer::create();
    scene->addChild(world);
    world->addChild(LayerColor::create({20, 40, 60, 255}));
    int calls = 0;
    for (int i = 0; i < 20; ++i) {
        Ref<LayerColor> box = LayerColor::create({200, 100, 0, 200}, 20, 20);
        box->setPosition(float(i * 25), 100);
        // One round lasts 0.3 + 0.3 + 0.1 + 0.1 = 0.8 seconds, so the three counted seconds
        // include several restarts. The two moves cancel out, so the boxes do not drift.
        box->runAction(
            repeatForever(sequence(moveBy(0.3f, {0, 40}), call([&] { ++calls; }), easeSineInOut(moveBy(0.3f, {0, -40})),
                                   fadeTo(0.1f, 100), fadeTo(0.1f, 200))));
        box->runAction(repeatForever(blink(0.5f, 2)));
        // Gives z -1, 0 and 1 in turn, so sorting and drawing behind the parent take part.
        world->addChild(box, i % 3 - 1);
    }
    Ref<Node> hero = Node::create();
    world->addChild(hero);
    hero->runAction(repeatForever(sequence(moveBy(1, {300, 0}), moveBy(1, {-300, 0}))));
    world->runAction(follow(hero, {0, 0, 1200, 320}));
    scene->schedule([&](float) { ++calls; }, "tick", 0.1f);

    host.run(2);  // warm up: buffers reach their working size
    long allocations = 0;
    {
        // The scope ends the counting before the expectations below, which may allocate
        // themselves.
        testing::CountedAllocations counted;
        host.run(3);
        allocations = counted.count();
    }
    EXPECT_EQ(allocations, 0);
    // With no callbacks run or nothing drawn, a count of zero would mean nothing.
    EXPECT_GT(calls, 0);
    EXPECT_GT(host.renderPort().batches().size(), 0u);
}

}  // namespace
}  // namespace engine
