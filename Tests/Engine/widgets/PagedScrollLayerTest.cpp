/*
 * Drags, taps and calls a pager of five pages, checking where it comes to rest and what it
 * reports. The fixture is the pager's delegate, and the button's callback writes to the same event
 * list, so scroll starts, page reports and taps appear in the order they happened. Most tests act
 * first, then run the host's clock long enough for the movement and the delayed report to finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/scene/Director.h"
#include "Engine/widgets/Menu.h"
#include "Engine/widgets/PagedScrollLayer.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine {
namespace {

// Five window-wide pages (568 points) in a pager, a button under it as the shop's pages have, and the delegate's
// notifications.
class PagedScrollLayerTest : public ::testing::Test, public PagedScrollLayerDelegate {
protected:
    void SetUp() override {
        std::vector<Ref<Layer>> pages;
        for (int i = 0; i < 5; ++i) pages.push_back(Layer::create());
        pager_ = PagedScrollLayer::create(pages, 0);
        // A fatal failure here keeps the test body from running, so the tests can use pager_
        // without checking it.
        ASSERT_TRUE(pager_);
        pager_->setDelegate(this);

        Ref<Node> picture = Node::create();
        picture->setContentSize({100, 100});
        button_ = MenuItemSprite::create(picture, nullptr, nullptr, [this](MenuItem*) { events_.push_back("tap"); });
        button_->setPosition(284, 160);
        Ref<Menu> menu = Menu::create(button_);
        menu->setPosition(0, 0);

        Ref<Scene> scene = Scene::create();
        scene->addChild(menu);
        // Added after the menu, so the pager lies over the button and both have a claim on a touch
        // at the centre.
        scene->addChild(pager_);
        host_.director().runWithScene(scene);
        host_.step();
    }
    void scrollingStarted(PagedScrollLayer*) override { events_.push_back("started"); }
    void pageReached(PagedScrollLayer*, int page) override { events_.push_back("page " + std::to_string(page)); }

    // A finger dragged from the centre by dx in steps of 10 points, then lifted.
    void drag(float dx) {
        const Vec2 start(284, 160);
        host_.touchDown(0, start);
        // A drag of -150 makes 15 moves of -10. The last one already reaches dx, so lifting the
        // finger adds no movement. A dx under 10 makes no moves at all.
        const int steps = int(std::abs(dx) / 10);
        for (int i = 1; i <= steps; ++i) host_.touchMove(0, start + Vec2(dx * float(i) / float(steps), 0));
        host_.touchUp(0, start + Vec2(dx, 0));
    }

    testing::HeadlessHost host_;
    Ref<PagedScrollLayer> pager_;
    Ref<MenuItemSprite> button_;
    std::vector<std::string> events_;
};

TEST_F(PagedScrollLayerTest, PagesStandSideBySide) {
    EXPECT_EQ(pager_->getTotalScreens(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(pager_->getPages()[size_t(i)]->getPositionX(), 568.0f * float(i));
    std::vector<Ref<Layer>> pages = {Layer::create(), Layer::create()};
    // The second argument is taken off the distance between pages: 568 - 68 = 500.
    EXPECT_FLOAT_EQ(PagedScrollLayer::create(pages, 68)->getPages()[1]->getPositionX(), 500.0f);
    EXPECT_FALSE(PagedScrollLayer::create({}, 0));
}

TEST_F(PagedScrollLayerTest, ShortDragSpringsBackWithoutAReport) {
    drag(-50);
    // 50 points are enough to start scrolling but not to turn the page, so there is a start and no
    // page report, even after the spring back.
    EXPECT_EQ(events_, std::vector<std::string>{"started"});
    host_.run(1.0f);
    EXPECT_EQ(pager_->getCurrentScreen(), 0);
    EXPECT_FLOAT_EQ(pager_->getPositionX(), 0.0f);
    EXPECT_EQ(events_, std::vector<std::string>{"started"});
}

TEST_F(PagedScrollLayerTest, LongDragTurnsOnePageAndReportsAQuarterSecondLater) {
    drag(-150);
    EXPECT_EQ(pager_->getCurrentScreen(), 1) << "the page is set at once";
    // 0.2 seconds is short of the quarter second and the next 0.1 passes it, so the two checks
    // bracket the report. The slide itself ends later, hence the further run before the position
    // is compared.
    host_.run(0.2f);
    EXPECT_EQ(events_, std::vector<std::string>{"started"});
    host_.run(0.1f);
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "page 1"}));
    host_.run(0.5f);
    EXPECT_FLOAT_EQ(pager_->getPositionX(), -568.0f);

    drag(150);
    host_.run(1.0f);
    EXPECT_EQ(pager_->getCurrentScreen(), 0);
    EXPECT_EQ(events_.back(), "page 0");
}

TEST_F(PagedScrollLayerTest, NeverPastTheFirstOrLastPage) {
    // Far enough to turn a page, but there is none before the first. The pager returns to page 0
    // and sends no page report, as the event list at the end confirms.
    drag(300);
    host_.run(1.0f);
    EXPECT_EQ(pager_->getCurrentScreen(), 0);
    // Out of range, so it is clamped to the last page, index 4.
    pager_->moveToPage(9);
    host_.run(1.0f);
    EXPECT_EQ(pager_->getCurrentScreen(), 4);
    EXPECT_FLOAT_EQ(pager_->getPositionX(), -4 * 568.0f);
    drag(-300);
    host_.run(1.0f);
    EXPECT_EQ(pager_->getCurrentScreen(), 4);
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "page 4", "started"}));
}

TEST_F(PagedScrollLayerTest, DragTakesTheTouchFromTheButtonUnderIt) {
    drag(-150);
    // The finger landed on the button, so the pager has to take the touch away again, leaving the
    // button neither selected nor tapped.
    EXPECT_FALSE(button_->isSelected());
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "tap"), 0);

    // A tap, or a wobble under the threshold, stays the button's.
    host_.tap({284, 160});
    host_.touchDown(0, {284, 160});
    // 20 points do not start a scroll, so the release still counts as a tap. With the plain tap
    // before it that makes two.
    host_.touchMove(0, {304, 160});
    host_.touchUp(0, {304, 160});
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "tap"), 2);
}

TEST_F(PagedScrollLayerTest, ElasticMoveSettlesExactlyOnThePage) {
    pager_->moveToPage(2);
    host_.run(0.3f);
    const float midway = pager_->getPositionX();
    // After 0.3 seconds the pager is already beyond page 1 on its way to page 2 at -1136.
    EXPECT_LT(midway, -568.0f);
    host_.run(0.5f);
    EXPECT_FLOAT_EQ(pager_->getPositionX(), -2 * 568.0f);
}

TEST_F(PagedScrollLayerTest, QuickMovesReportOnlyTheLastPage) {
    pager_->moveToPage(1);
    // Shorter than the quarter second before a report, so the second move replaces the first and
    // page 1 is never announced.
    host_.run(0.1f);
    pager_->moveToPage(3);
    host_.run(1.0f);
    EXPECT_EQ(events_, std::vector<std::string>{"page 3"});
    pager_->moveToPage(3);
    host_.run(1.0f);
    EXPECT_EQ(events_, std::vector<std::string>{"page 3"}) << "same page: no report";
}

TEST_F(PagedScrollLayerTest, DraggingOffIgnoresTheFingerAndSpringsBackADragUnderWay) {
    pager_->setDraggingEnabled(false);
    drag(-150);
    host_.run(1.0f);
    EXPECT_EQ(pager_->getCurrentScreen(), 0);
    EXPECT_TRUE(events_.empty());

    pager_->setDraggingEnabled(true);
    host_.touchDown(0, {284, 160});
    host_.touchMove(0, {184, 160});
    // Turned off in mid-drag, 100 points to the left. The later moves must not count, and the
    // pager has to go back to 0 instead of staying where the finger left it.
    pager_->setDraggingEnabled(false);
    host_.touchMove(0, {84, 160});
    host_.touchUp(0, {84, 160});
    host_.run(1.0f);
    EXPECT_EQ(pager_->getCurrentScreen(), 0);
    EXPECT_FLOAT_EQ(pager_->getPositionX(), 0.0f);
}

TEST_F(PagedScrollLayerTest, SelectPageJumpsWithoutTelling) {
    // Unlike moveToPage, this sends the delegate nothing, neither at once nor within the following
    // second.
    pager_->selectPage(3);
    host_.run(1.0f);
    EXPECT_FLOAT_EQ(pager_->getPositionX(), -3 * 568.0f);
    EXPECT_TRUE(events_.empty());
}

}  // namespace
}  // namespace engine
