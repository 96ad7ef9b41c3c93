/*
 * Presses a menu item by calling selected() and unselected() directly, lets the headless host run
 * for a set time, and checks the scale reached and which picture is showing. The host member
 * supplies the director that runs the item's scene.
 */
#include <gtest/gtest.h>

#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Extensions/MenuItemSpriteWithZoom.h"
#include "Tests/Support/HeadlessHost.h"

namespace {

engine::Ref<engine::Node> picture() {
    engine::Ref<engine::Node> node = engine::Node::create();
    node->setContentSize({40, 20});
    return node;
}

class MenuItemSpriteWithZoomTest : public testing::Test {
protected:
    void SetUp() override {
        // The disabled picture is kept in a field so that a test can ask whether it is showing.
        item = MenuItemSpriteWithZoom::create(picture(), picture(), disabled, [](engine::MenuItem*) {});
        ASSERT_TRUE(item);
        engine::Ref<engine::Scene> scene = engine::Scene::create();
        scene->addChild(item);
        host.director().runWithScene(scene);
        host.step();
    }

    engine::testing::HeadlessHost host;
    engine::Ref<engine::Node> disabled = picture();
    engine::Ref<MenuItemSpriteWithZoom> item;
};

TEST_F(MenuItemSpriteWithZoomTest, APressGrowsTheItemAndARepeatedPressReplacesTheZoom) {
    item->selected();
    host.run(0.05f);
    // This second press comes 0.05 s into the zoom; a single running action afterwards shows that
    // the zooms do not pile up.
    item->selected();
    EXPECT_EQ(item->getNumberOfRunningActions(), 1u);
    host.run(0.2f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.1f);
    EXPECT_TRUE(item->getSelectedImage()->isVisible());

    item->unselected();
    host.run(0.2f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuItemSpriteWithZoomTest, ADisabledItemKeepsItsPictureAndSize) {
    item->setEnabled(false);
    // The call is made although the item is disabled, so the item itself has to ignore it.
    item->selected();
    host.run(0.2f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
}

}  // namespace
