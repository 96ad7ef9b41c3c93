/*
 * Checks a slider from both sides: values set by code must place the thumb, and touches must set
 * the value. A touch at scene x gives (x - 184) / 200, clamped to 0..1, and the thumb stands at
 * value × 200 within the slider.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/widgets/MenuItem.h"
#include "Engine/widgets/Slider.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine {
namespace {

// A 200×10 track centred at (284, 160), so it spans x 184..384, with a 20×20 thumb.
class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<Sprite> track = Sprite::create();
        track->setContentSize({200, 10});
        Ref<Node> thumbPicture = Node::create();
        thumbPicture->setContentSize({20, 20});
        thumb_ = MenuItemSprite::create(thumbPicture, nullptr, nullptr);
        slider_ = Slider::create(track, thumb_);
        ASSERT_TRUE(slider_);
        slider_->setPosition(284, 160);
        Ref<Scene> scene = Scene::create();
        scene->addChild(slider_);
        host_.director().runWithScene(scene);
        host_.step();
    }
    float thumbX() const { return thumb_->getPositionX(); }

    testing::HeadlessHost host_;
    Ref<MenuItemSprite> thumb_;
    Ref<Slider> slider_;
};

TEST_F(SliderTest, ValueIsClampedAndPlacesTheThumb) {
    // NaN has to end up as 0 like any value below the range. The thumb's y stays at 5, half the
    // track's height of 10.
    const struct { float set, value, x; } cases[] = {{0.3f, 0.3f, 60}, {-1, 0, 0}, {2, 1, 200}, {std::nanf(""), 0, 0}};
    for (const auto& c : cases) {
        slider_->setValue(c.set);
        EXPECT_FLOAT_EQ(slider_->getValue(), c.value) << c.set;
        EXPECT_FLOAT_EQ(thumbX(), c.x) << c.set;
        EXPECT_FLOAT_EQ(thumb_->getPositionY(), 5);
    }
}

TEST_F(SliderTest, FingerMovesTheThumbAndDragsItToTheEnds) {
    host_.touchDown(0, {234, 160});
    // (234 - 184) / 200 = 0.25, and x 334 below gives 0.75. The value changes as soon as the
    // finger lands, without waiting for a move.
    EXPECT_FLOAT_EQ(slider_->getValue(), 0.25f);
    EXPECT_TRUE(thumb_->isSelected());
    host_.touchMove(0, {334, 200});  // off the track vertically: still held
    EXPECT_FLOAT_EQ(slider_->getValue(), 0.75f);
    host_.touchMove(0, {100, 160});
    EXPECT_FLOAT_EQ(slider_->getValue(), 0.0f) << "dragging past the end mutes";
    host_.touchUp(0, {100, 160});
    EXPECT_FALSE(thumb_->isSelected());
    EXPECT_FLOAT_EQ(slider_->getValue(), 0.0f);
}

TEST_F(SliderTest, TouchAwayFromTheTrackIsNotTaken) {
    slider_->setValue(0.5f);
    host_.tap({284, 200});
    host_.tap({100, 160});
    EXPECT_FLOAT_EQ(slider_->getValue(), 0.5f);
    // The thumb is at the middle here, so the margin counts wherever the thumb stands: x 180 is 4
    // points left of the track, within half a thumb's width of 10, and clamps to 0.
    host_.tap({180, 160});  // on the thumb's overhang past the left end
    EXPECT_FLOAT_EQ(slider_->getValue(), 0.0f);
}

TEST_F(SliderTest, TouchHandlingOffOrHiddenLeavesTheValue) {
    slider_->setValue(0.5f);
    slider_->setTouchEnabled(false);
    // The track's left end, which would set 0 if the touch were taken, so an unchanged 0.5 shows
    // that it was not.
    host_.tap({184, 160});
    slider_->setTouchEnabled(true);
    slider_->setVisible(false);
    host_.tap({184, 160});
    EXPECT_FLOAT_EQ(slider_->getValue(), 0.5f);

    // Turned off under the finger, it lets go at once.
    slider_->setVisible(true);
    host_.touchDown(0, {234, 160});
    slider_->setTouchEnabled(false);
    EXPECT_FALSE(thumb_->isSelected());
    // The right end would give 1. The value stays at the 0.25 set when the finger landed.
    host_.touchMove(0, {384, 160});
    host_.touchUp(0, {384, 160});
    EXPECT_FLOAT_EQ(slider_->getValue(), 0.25f);
}

TEST_F(SliderTest, NeedsATrackAndAThumb) {
    EXPECT_FALSE(Slider::create(nullptr, thumb_));
    EXPECT_FALSE(Slider::create(Sprite::create(), nullptr));
}

}  // namespace
}  // namespace engine
