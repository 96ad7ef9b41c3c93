/*
 * Checks the table that passes key-driven directions to on-screen sticks, with one receiver at a
 * time for each side. A test attaches receivers that record what they are told, sets directions,
 * and compares the records. The token from attach is what detach needs later.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/input/KeySticks.h"

namespace engine {
namespace {

/// The table of key-driven sticks, fresh for each test.
class KeySticksTest : public testing::Test {
protected:
    // The table is a shared instance, and receivers left in it would still refer to variables of a
    // finished test.
    void TearDown() override { KeySticks::destroyInstance(); }
    KeyStickReceiver recorder(std::vector<Vec2>& heard) {
        return {[&heard](Vec2 d) { heard.push_back(d); }};
    }
    KeySticks* sticks_ = KeySticks::getInstance();
};

TEST_F(KeySticksTest, AStickHearsOnlyItsOwnSideAndOnlyChanges) {
    std::vector<Vec2> left, right;
    sticks_->attach(StickSide::Left, recorder(left));
    sticks_->attach(StickSide::Right, recorder(right));
    EXPECT_TRUE(left.empty());  // no key held: nothing to tell at attach
    sticks_->setDirection(StickSide::Left, {1, 0});
    // The same direction again is no change and is not passed on.
    sticks_->setDirection(StickSide::Left, {1, 0});
    sticks_->setDirection(StickSide::Left, {0, 0});
    EXPECT_EQ(left, (std::vector<Vec2>{{1, 0}, {0, 0}}));
    EXPECT_TRUE(right.empty());
}

TEST_F(KeySticksTest, ASideTakenOverLiftsTheFingerFromTheStickBefore) {
    std::vector<Vec2> first, second;
    // The direction is kept although no stick is attached yet, so the first one hears it on
    // attaching. When the second takes over, the first is sent (0, 0) and the second hears the
    // held direction.
    sticks_->setDirection(StickSide::Right, {0, 1});
    int firstToken = sticks_->attach(StickSide::Right, recorder(first));
    int secondToken = sticks_->attach(StickSide::Right, recorder(second));
    EXPECT_NE(firstToken, secondToken);
    EXPECT_EQ(first, (std::vector<Vec2>{{0, 1}, {0, 0}}));
    EXPECT_EQ(second, (std::vector<Vec2>{{0, 1}}));

    // The old stick's late detach leaves the new one in place.
    sticks_->detach(firstToken);
    sticks_->setDirection(StickSide::Right, {-1, 0});
    EXPECT_EQ(second.back(), Vec2(-1, 0));
    sticks_->detach(secondToken);
    // With no stick attached the side still records its direction, but the old receiver hears
    // nothing more.
    sticks_->setDirection(StickSide::Right, {0, 0});
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(sticks_->getDirection(StickSide::Right), Vec2(0, 0));
}

TEST_F(KeySticksTest, AStickMayDetachItselfWhileItHears) {
    int token = 0, calls = 0;
    // The receiver reads token by reference. No key is held, so attach does not call it before
    // token has been assigned.
    token = sticks_->attach(StickSide::Left, {[&](Vec2) {
                                ++calls;
                                sticks_->detach(token);
                            }});
    sticks_->setDirection(StickSide::Left, {0, -1});
    sticks_->setDirection(StickSide::Left, {0, 1});
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
