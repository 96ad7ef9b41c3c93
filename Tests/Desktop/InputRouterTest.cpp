#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Desktop/InputRouter.h"

namespace desktop {
namespace {

using engine::StickSide;
using engine::Vec2;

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
    void TearDown() override { engine::KeySticks::destroyInstance(); }
    void attach(StickSide side) {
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
    EXPECT_EQ(heard_[0], (std::vector<Vec2>{{0, 1}, {kDiagonal, kDiagonal}, {1, 0}}));
    EXPECT_EQ(heard_[1], (std::vector<Vec2>{{-1, 0}}));

    // A repeat changes nothing; going to the background lifts every key's finger.
    SDL_Event repeat = keyEvent(true, SDL_SCANCODE_D);
    repeat.key.repeat = 1;
    router_.handle(repeat);
    router_.cancelAll();
    EXPECT_EQ(heard_[0].back(), Vec2(0, 0));
    EXPECT_EQ(heard_[1].back(), Vec2(0, 0));
    EXPECT_EQ(heard_[0].size(), 4u);
}

TEST_F(InputRouterSticks, KeysHeldBeforeAStickAttachesTakeItAtOnce) {
    router_.handle(keyEvent(true, SDL_SCANCODE_DOWN));
    EXPECT_EQ(sticks_->getDirection(StickSide::Right), Vec2(0, -1));
    attach(StickSide::Right);
    EXPECT_EQ(heard_[1], (std::vector<Vec2>{{0, -1}}));
}

TEST_F(InputRouterSticks, OtherKeysAreNotTheRoutersUnlessTheGameKnowsThem) {
    EXPECT_TRUE(router_.handle(keyEvent(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)));
    EXPECT_TRUE(router_.handle(keyEvent(true, SDL_SCANCODE_RETURN, SDLK_RETURN)));
    EXPECT_FALSE(router_.handle(keyEvent(true, SDL_SCANCODE_Q, SDLK_q)));
    EXPECT_EQ(sticks_->getDirection(StickSide::Left), Vec2(0, 0));
}

}  // namespace
}  // namespace desktop
