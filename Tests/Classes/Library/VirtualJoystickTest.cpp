/*
 * Steers an on-screen stick with touches and held keys and checks the knob's place, the pictures
 * shown and what the delegate hears. Input goes in through the director's event dispatcher or the
 * key sticks and acts on the stick at once; the reports of its direction, and the drift and fade
 * of a floating stick, need frames to run. The fixture's stick has its centre at (100, 100), so a
 * touch's offset from there is the knob's offset until it reaches the radius of 32. A last test
 * builds sticks from the game's own pictures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/GameApplication.h"
#include "Engine/graphics/Texture.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/storage/FileUtils.h"
#include "Library/VirtualJoystick.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/ImageFiles.h"

namespace {

using engine::Vec2;

// Changes of state go into one list and the per-frame directions into another, so the order of
// began, moved and ended can be checked without counting frames.
class RecordingDelegate : public VirtualJoystickDelegate {
public:
    std::vector<std::string> events;
    std::vector<Vec2> updates;
    void joystickControlBegan(VirtualJoystick*) override { events.push_back("began"); }
    void joystickControlMoved(VirtualJoystick*) override { events.push_back("moved"); }
    void joystickControlEnded(VirtualJoystick*) override { events.push_back("ended"); }
    void joystickControlDidUpdate(VirtualJoystick*, float x, float y) override { updates.push_back({x, y}); }
};

// A stick of radius 32 with a 64-point base, alone in a running scene whose origin is the screen's.
class VirtualJoystickTest : public testing::Test {
protected:
    // The assets root is set before the stick is created, because the pictures are asked for by
    // bare name. They are 64 points wide, so the radius of 32 reaches just to the edge of the
    // base.
    void SetUp() override {
        const std::vector<uint8_t> pixels(64 * 64 * 4, 255);
        for (const char* name : {"held.png", "idle.png", "knob.png"}) {
            engine::testing::writeFile(folder.path() + "/" + name, engine::testing::encodePng(64, 64, 4, pixels));
        }
        engine::FileUtils::getInstance()->setAssetsRoot(folder.path());
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::View::create("test", engine::Size(480, 320)));
        director->getOpenGLView()->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FixedHeight);
        stick = VirtualJoystick::create("held.png", "idle.png", "knob.png");
        ASSERT_TRUE(stick);
        stick->setRadius(32);
        stick->setPosition(100, 100);
        stick->setDelegate(&delegate);
        scene = engine::Scene::create();
        scene->addChild(stick);
        director->runWithScene(scene);
        frame(0);
    }
    // The key sticks are destroyed too; otherwise a direction still held at the end of one test
    // would grip the stick of the next.
    void TearDown() override {
        stick = nullptr;
        scene = nullptr;
        engine::Director::destroyInstance();
        engine::KeySticks::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
    void frame(float dt = 1 / 60.0f) { engine::Director::getInstance()->mainLoop(dt); }
    engine::EventDispatcher* input() { return engine::Director::getInstance()->getEventDispatcher(); }
    // The knob's place relative to the base's centre.
    Vec2 knob() const { return stick->getController()->getPosition() - Vec2(32, 32); }
    void makeFloating() {
        stick->setFloating(true);
        stick->setBoundaryBox(engine::Rect(0, 0, 240, 240));
    }

    engine::testing::TemporaryFolder folder;
    RecordingDelegate delegate;
    engine::Ref<VirtualJoystick> stick;
    engine::Ref<engine::Scene> scene;
};

TEST_F(VirtualJoystickTest, StartsIdleWithAnInvisibleKnobAtTheCentre) {
    EXPECT_EQ(stick->getController()->getOpacity(), 0);
    EXPECT_EQ(knob(), Vec2(0, 0));
    EXPECT_FALSE(stick->getControlling());
    EXPECT_TRUE(stick->getEnabled());
}

TEST_F(VirtualJoystickTest, AFixedStickTakesTouchesInsideItsCircleAndReportsEachFrame) {
    input()->touchesBegan(1, {140, 100});  // 40 points off: outside
    EXPECT_FALSE(stick->getControlling());

    // 20 right and 10 up is about 22.4 points from the centre, inside the circle of 32.
    input()->touchesBegan(2, {120, 110});
    ASSERT_TRUE(stick->getControlling());
    EXPECT_EQ(knob(), Vec2(20, 10));
    EXPECT_EQ(stick->getController()->getOpacity(), 255);
    EXPECT_EQ(stick->getTexture(), stick->getNormalTexture());
    frame();
    frame();
    // Two frames give two reports although the finger has not moved: the direction is repeated for
    // as long as the stick is held.
    ASSERT_EQ(delegate.updates.size(), 2u);
    // The direction is the knob's offset over the radius: 20 / 32 = 0.625 and 10 / 32 = 0.3125.
    EXPECT_FLOAT_EQ(delegate.updates[1].x, 0.625f);
    EXPECT_FLOAT_EQ(delegate.updates[1].y, 0.3125f);

    input()->touchesEnded(2, {120, 110});
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(knob(), Vec2(0, 0));
    EXPECT_EQ(stick->getTexture(), stick->getIdleTexture());
    frame();
    // No report follows the release, not even one of zero, so a listener has to take the end from
    // the ended event.
    EXPECT_EQ(delegate.updates.size(), 2u);
}

TEST_F(VirtualJoystickTest, AFingerBeyondTheCircleHoldsTheKnobOnItInItsDirection) {
    input()->touchesBegan(1, {100, 100});
    struct Case {
        Vec2 finger, knob;
    };
    // The finger at (60, 60) is 40 left and 40 down, about 56.57 from the centre; scaled by 32 /
    // 56.57 each part becomes 22.627. The last finger is inside the circle again, and the knob
    // follows it exactly.
    for (const Case& c : {Case{{200, 100}, {32, 0}}, Case{{100, 20}, {0, -32}}, Case{{100, 180}, {0, 32}},
                          Case{{60, 60}, {-22.627f, -22.627f}}, Case{{110, 105}, {10, 5}}}) {
        input()->touchesMoved(1, c.finger);
        EXPECT_NEAR(knob().x, c.knob.x, 1e-3) << c.finger.x << ", " << c.finger.y;
        EXPECT_NEAR(knob().y, c.knob.y, 1e-3) << c.finger.x << ", " << c.finger.y;
    }
    EXPECT_EQ(stick->getPosition(), Vec2(100, 100));  // a fixed base never moves
    input()->touchesMoved(1, {200, 100});
    frame();
    // However far off the finger is, the direction does not grow past 1.
    EXPECT_FLOAT_EQ(delegate.updates.back().x, 1.0f);
    EXPECT_FLOAT_EQ(delegate.updates.back().y, 0.0f);
}

TEST_F(VirtualJoystickTest, AFloatingStickJumpsUnderTheFingerInsideItsBoxAndDriftsAfterIt) {
    makeFloating();
    input()->touchesBegan(1, {300, 100});  // outside the box
    EXPECT_FALSE(stick->getControlling());

    // Centred under this finger the base would stick out of the box on the left, so it stops at x
    // = 32, half its width. The knob makes up the rest: 10 - 32 = -22.
    input()->touchesBegan(2, {10, 100});
    ASSERT_TRUE(stick->getControlling());
    EXPECT_EQ(stick->getPosition(), Vec2(32, 100));
    EXPECT_EQ(knob(), Vec2(-22, 0));

    input()->touchesMoved(2, {72, 100});  // 40 right of the base
    frame(0.5f);
    // Half a second moves the base 12 of the 40 points towards the finger; it trails after it
    // instead of jumping.
    EXPECT_NEAR(stick->getPositionX(), 32 + 12, 1e-3);

    input()->touchesEnded(2, {72, 100});
    // Once let go, a floating stick fades out, base and knob alike, within this quarter of a
    // second.
    frame(0.25f);
    EXPECT_EQ(stick->getOpacity(), 0);
    EXPECT_EQ(stick->getController()->getOpacity(), 0);
}

TEST_F(VirtualJoystickTest, OneFingerAtATimeAndDisablingEndsAHold) {
    input()->touchesBegan(1, {100, 100});
    input()->touchesBegan(2, {105, 100});
    // The second finger goes far to the right, yet the knob stays at the centre where the first
    // one holds it.
    input()->touchesMoved(2, {200, 100});
    EXPECT_EQ(knob(), Vec2(0, 0));

    // No finger has been lifted, so the ended event comes from the disabling alone, and the
    // per-frame reports stop with it.
    stick->enableJoystick(false);
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"began", "ended"}));
    EXPECT_FALSE(stick->getControlling());
    const size_t reports = delegate.updates.size();
    frame();
    EXPECT_EQ(delegate.updates.size(), reports);
    input()->touchesBegan(3, {100, 100});
    EXPECT_FALSE(stick->getControlling());
}

TEST_F(VirtualJoystickTest, KeysOfItsSideHoldTheStickLikeAFinger) {
    stick->setKeySide(engine::StickSide::Left);
    engine::KeySticks* keys = engine::KeySticks::getInstance();
    keys->setDirection(engine::StickSide::Right, {1, 0});  // the other side's keys
    EXPECT_FALSE(stick->getControlling());

    // A key has no distance, so its direction puts the knob at the full radius: (0, -1) times 32.
    keys->setDirection(engine::StickSide::Left, {0, -1});
    ASSERT_TRUE(stick->getControlling());
    EXPECT_EQ(knob(), Vec2(0, -32));
    frame();
    EXPECT_FLOAT_EQ(delegate.updates.back().y, -1.0f);
    keys->setDirection(engine::StickSide::Left, {1, 0});
    EXPECT_NEAR(knob().x, 32, 1e-4);
    input()->touchesBegan(1, {100, 100});  // a finger cannot take a stick the keys hold

    keys->setDirection(engine::StickSide::Left, {0, 0});
    EXPECT_FALSE(stick->getControlling());
    // Taking hold by key gives began and at once a moved for the first direction; the second moved
    // is the turn to the right. The finger added nothing.
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
}

TEST_F(VirtualJoystickTest, KeysAlreadyHeldTakeTheStickOnceItIsEnabled) {
    stick->setKeySide(engine::StickSide::Right);
    stick->enableJoystick(false);
    // The direction is set while the stick is disabled and does not change again, so enabling has
    // to look up what is held rather than wait for a key event.
    engine::KeySticks::getInstance()->setDirection(engine::StickSide::Right, {-1, 0});
    EXPECT_FALSE(stick->getControlling());
    stick->enableJoystick(true);
    EXPECT_TRUE(stick->getControlling());
    EXPECT_NEAR(knob().x, -32, 1e-4);
}

// The battle's sticks, from the game's own pictures: a base of 64 points at two pixels a point, with its knob.
TEST_F(VirtualJoystickTest, AMissingBasePictureLeavesTheBaseEmptyAndTheStickStillSteers) {
    // The second name is the idle picture, the one a stick shows before it is held, so without it
    // the base has no size.
    engine::Ref<VirtualJoystick> bare = VirtualJoystick::create("held.png", "no_such_base.png", "knob.png");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->getContentSize(), engine::Size());
    RecordingDelegate heard;
    bare->setRadius(32);
    bare->setPosition(300, 100);
    bare->setDelegate(&heard);
    scene->addChild(bare);
    frame();
    // This touch is 16 points from the bare stick and 216 from the fixture's. It is accepted
    // although the base has no size, so the radius decides what is inside, and 16 / 32 gives the
    // 0.5 below.
    input()->touchesBegan(1, {316, 100});
    ASSERT_TRUE(bare->getControlling());
    frame();
    ASSERT_EQ(heard.updates.size(), 1u);
    EXPECT_FLOAT_EQ(heard.updates[0].x, 0.5f);
}

// Uses a host of its own in place of the fixture, whose assets root is a temporary folder. The
// search paths are added before a stick is made, since the pictures are named without their
// folders.
TEST(VirtualJoystickArt, TheGamesPicturesMakeAStick) {
    engine::testing::HeadlessHost host;
    host.useRepoAssets();
    GameApplication::addSearchPaths();
    for (const char* knob : {"joystick_move-hd.png", "joystick_shoot-hd.png"}) {
        engine::Ref<VirtualJoystick> stick =
            VirtualJoystick::create("joystick_container_active-hd.png", "joystick_container_active-hd.png", knob);
        ASSERT_TRUE(stick) << knob;
        // A stick is created even when its base picture is missing, so the width is what shows
        // that the picture was found.
        EXPECT_GT(stick->getContentSize().width, 0) << knob;
        EXPECT_GT(stick->getController()->getContentSize().width, 0) << knob;
    }
}

}  // namespace
