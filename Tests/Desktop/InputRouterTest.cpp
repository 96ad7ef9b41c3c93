/*
 * Hand-built SDL events go through InputRouter::handle(), and what comes out is compared mostly as
 * whole sequences, so a lost, doubled or reordered report fails as a wrong value does. The key
 * tests give the router a null dispatcher and the shared KeySticks, whose listeners append
 * directions to heard_ by side. The finger test does the reverse: a real dispatcher, no sticks,
 * and a listener that logs begins, moves, ends and cancels. The first test calls stickDirection()
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Desktop/InputRouter.h"
#include "Desktop/Window.h"
#include "Engine/input/Touch.h"
#include "Tests/Desktop/PinnedLibraries.h"
#include "Tests/Support/HeadlessHost.h"

namespace desktop {
namespace {

using engine::StickSide;
using engine::Vec2;

// Up with right sums to (1, 1), of length 1.414; brought back to length one, each part is 0.7071.
constexpr float kDiagonal = float(M_SQRT1_2);

TEST(InputRouter, HeldKeysPointAUnitDirection) {
    struct Case {
        bool up, down, left, right;
        Vec2 direction;
    };
    const Case cases[] = {
        {false, false, false, false, {0, 0}},
        {true, false, false, false, {0, 1}},
        {false, true, false, false, {0, -1}},
        {false, false, true, false, {-1, 0}},
        {false, false, false, true, {1, 0}},
        {true, false, false, true, {kDiagonal, kDiagonal}},
        {false, true, true, false, {-kDiagonal, -kDiagonal}},
        {true, true, false, false, {0, 0}},  // opposite keys cancel
        {true, true, true, false, {-1, 0}},  // and leave the third
        {true, true, true, true, {0, 0}},
    };
    for (const Case& c : cases) {
        Vec2 d = stickDirection(c.up, c.down, c.left, c.right);
        EXPECT_NEAR(d.x, c.direction.x, 1e-6) << c.up << c.down << c.left << c.right;
        EXPECT_NEAR(d.y, c.direction.y, 1e-6) << c.up << c.down << c.left << c.right;
    }
}

// The stick tests pass a scancode alone, which holds the router to finding those keys without a
// symbol. The zeroed event leaves repeat at 0, a fresh press.
SDL_Event keyEvent(bool down, SDL_Scancode code, SDL_Keycode sym = SDLK_UNKNOWN) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = sym;
    return event;
}

/// A router with no dispatcher behind it, and a stick on each side recording what its keys tell it.
class InputRouterSticks : public testing::Test {
protected:
    // The listeners made in attach() capture this fixture, so the shared instance must not outlive
    // it or carry held keys into the next test.
    void TearDown() override { engine::KeySticks::destroyInstance(); }
    void attach(StickSide side) {
        // Indexing by the enum makes heard_[0] the left stick and heard_[1] the right, as the
        // tests read them.
        sticks_->attach(side, {[this, side](Vec2 d) { heard_[int(side)].push_back(d); }});
    }
    engine::KeySticks* sticks_ = engine::KeySticks::getInstance();
    InputRouter router_{nullptr, sticks_, [](Vec2 p) { return p; }};
    std::vector<Vec2> heard_[2];
};

TEST_F(InputRouterSticks, WasdDrivesTheLeftStickAndArrowsTheRight) {
    attach(StickSide::Left);
    attach(StickSide::Right);
    EXPECT_TRUE(router_.handle(keyEvent(true, SDL_SCANCODE_W)));
    EXPECT_TRUE(router_.handle(keyEvent(true, SDL_SCANCODE_D)));
    EXPECT_TRUE(router_.handle(keyEvent(true, SDL_SCANCODE_LEFT)));
    EXPECT_TRUE(router_.handle(keyEvent(false, SDL_SCANCODE_W)));
    // W gives (0, 1), D joins it for the diagonal, and releasing W leaves (1, 0). The left arrow
    // in between adds nothing here.
    EXPECT_EQ(heard_[0], (std::vector<Vec2>{{0, 1}, {kDiagonal, kDiagonal}, {1, 0}}));
    EXPECT_EQ(heard_[1], (std::vector<Vec2>{{-1, 0}}));

    // A repeat changes nothing; going to the background lifts every key's finger.
    SDL_Event repeat = keyEvent(true, SDL_SCANCODE_D);
    repeat.key.repeat = 1;
    router_.handle(repeat);
    router_.cancelAll();
    EXPECT_EQ(heard_[0].back(), Vec2(0, 0));
    EXPECT_EQ(heard_[1].back(), Vec2(0, 0));
    // Three directions from the presses and release above, plus the zero from cancelAll(); a fifth
    // would mean the repeat was reported.
    EXPECT_EQ(heard_[0].size(), 4u);
}

TEST_F(InputRouterSticks, KeysHeldBeforeAStickAttachesTakeItAtOnce) {
    router_.handle(keyEvent(true, SDL_SCANCODE_DOWN));
    // KeySticks keeps the direction even with no listener; attaching then reports it at once,
    // hence the single entry below.
    EXPECT_EQ(sticks_->getDirection(StickSide::Right), Vec2(0, -1));
    attach(StickSide::Right);
    EXPECT_EQ(heard_[1], (std::vector<Vec2>{{0, -1}}));
}

TEST_F(InputRouterSticks, OtherKeysAreNotTheRoutersUnlessTheGameKnowsThem) {
    // The result says whether the router claims the key. Escape and Return are claimed even with a
    // null dispatcher, while Q is left to the caller.
    EXPECT_TRUE(router_.handle(keyEvent(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)));
    EXPECT_TRUE(router_.handle(keyEvent(true, SDL_SCANCODE_RETURN, SDLK_RETURN)));
    EXPECT_FALSE(router_.handle(keyEvent(true, SDL_SCANCODE_Q, SDLK_q)));
    EXPECT_EQ(sticks_->getDirection(StickSide::Left), Vec2(0, 0));
}

}  // namespace
}  // namespace desktop

namespace desktop {
namespace {

/// A router in front of a real dispatcher, with a window for real touches to be measured against, and a
/// listener that takes every finger and records what happens to it.
class InputRouterFingers : public testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment. This comes before the
        // window opens because SDL picks its driver when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        window_ = Window::open("fingers", {400, 300}, false, error);
        ASSERT_TRUE(window_) << error;
        testing_support::pinLoadedLibraries();
        auto listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](engine::Touch* t) {
            heard_.push_back({'b', t->getId(), t->getLocation()});
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* t) { heard_.push_back({'m', t->getId(), t->getLocation()}); };
        listener->onTouchEnded = [this](engine::Touch* t) { heard_.push_back({'e', t->getId(), t->getLocation()}); };
        listener->onTouchCancelled = [this](engine::Touch* t) {
            heard_.push_back({'c', t->getId(), t->getLocation()});
        };
        host_.input().addEventListenerWithFixedPriority(listener, 1);
    }
    void TearDown() override {
        // Members are destroyed after TearDown(), so without this reset the window would go only
        // once SDL had already shut down.
        window_.reset();
        SDL_Quit();
    }

    // SDL gives finger positions as fractions of the window: (0.5, 0.5) in this 400 by 300 window
    // is pixel (200, 150).
    SDL_Event touch(Uint32 type, SDL_FingerID finger, float x, float y) const {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 7;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.windowID = SDL_GetWindowID(window_->sdlWindow());
        return event;
    }
    SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) const {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x, event.motion.y = y, event.motion.which = which;
        } else {
            event.button.x = x, event.button.y = y, event.button.which = which, event.button.button = SDL_BUTTON_LEFT;
        }
        return event;
    }

    struct Heard {
        char what;
        int id;
        Vec2 at;
    };
    engine::testing::HeadlessHost host_;
    std::unique_ptr<Window> window_;
    // Window pixels as points, y up, so the test reads what the router itself did.
    InputRouter router_{&host_.input(), nullptr, [](Vec2 p) { return Vec2(p.x, 300 - p.y); }};
    std::vector<Heard> heard_;
};

TEST_F(InputRouterFingers, MouseAndEachTouchAreFingersOfTheirOwn) {
    router_.handle(mouse(SDL_MOUSEMOTION, 5, 5));  // not held: no finger
    router_.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    router_.handle(touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    router_.handle(mouse(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_TOUCH_MOUSEID));  // the same touch as a click
    router_.handle(touch(SDL_FINGERDOWN, 2, 0.25f, 0.0f));
    router_.handle(touch(SDL_FINGERMOTION, 1, 0.75f, 0.5f));
    router_.handle(mouse(SDL_MOUSEMOTION, 12, 22));
    router_.handle(touch(SDL_FINGERUP, 1, 0.75f, 0.5f));
    router_.handle(mouse(SDL_MOUSEBUTTONUP, 12, 22));
    EXPECT_EQ(router_.heldFingerCount(), 1u);
    router_.cancelAll();
    router_.handle(touch(SDL_FINGERUP, 2, 0.25f, 0.0f));  // lifted after the cancel: heard no more
    EXPECT_EQ(router_.heldFingerCount(), 0u);

    // Three begins, two moves, two ends and one cancel; the unheld motion, the click made from a
    // touch and the late lift add none. Stopping on a mismatch keeps the indexing below in range.
    ASSERT_EQ(heard_.size(), 8u);
    const int mouseId = heard_[0].id, first = heard_[1].id, second = heard_[2].id;
    EXPECT_NE(mouseId, first);
    EXPECT_NE(first, second);
    // Finger 1 moved to (0.75, 0.5) is pixel (300, 150), and flipping y gives 300 - 150 = 150.
    // Finger 2 at (0.25, 0) becomes (100, 300), and the cancel reports it there again.
    const Heard expected[] = {
        {'b', mouseId, {10, 280}}, {'b', first, {200, 150}}, {'b', second, {100, 300}}, {'m', first, {300, 150}},
        {'m', mouseId, {12, 278}}, {'e', first, {300, 150}}, {'e', mouseId, {12, 278}}, {'c', second, {100, 300}},
    };
    for (size_t i = 0; i < heard_.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard_[i].what, expected[i].what);
        EXPECT_EQ(heard_[i].id, expected[i].id);
        EXPECT_EQ(heard_[i].at, expected[i].at);
    }
}

}  // namespace
}  // namespace desktop
