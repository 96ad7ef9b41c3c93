/*
 * Exercises menus by sending synthetic touches through a headless host and reading back a journal
 * of what happened. The items' press and release hooks, their tap callbacks and the listener
 * behind the menu all append to that one journal, so its order is the order in which the engine
 * called them. A touch the menu declines falls through to the layer and shows up as "behind",
 * while a touch it takes leaves no such entry. The later tests build items of their own to check
 * pictures, opacity, labels, frames and fonts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/text/Label.h"
#include "Engine/widgets/Menu.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine {
namespace {

// A picture stand-in: a plain node with a size.
Ref<Node> picture(float w, float h) {
    Ref<Node> node = Node::create();
    node->setContentSize({w, h});
    return node;
}

// An item that writes its touches into a journal, as a game subclass would hook them.
class JournalItem : public MenuItemSprite {
public:
    // Not owned. Both hooks write through it unchecked, so it has to be set before the item can be
    // touched; item() does so right after the init call.
    std::vector<std::string>* journal = nullptr;
    void selected() override {
        // The base class goes first, so the item's own state has already changed when the entry is
        // written.
        MenuItemSprite::selected();
        journal->push_back(getName() + " down");
    }
    void unselected() override {
        MenuItemSprite::unselected();
        journal->push_back(getName() + " up");
    }
};

// A scene with a catch-all layer behind a panel holding a menu at the origin that holds two 40×20 buttons: "a" at (100,
// 100) and "b" at (200, 100).
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        behind_ = Layer::create();
        scene_->addChild(behind_);
        behindListener_ = TouchListener::create();
        behindListener_->onTouchBegan = [this](Touch*) {
            journal_.push_back("behind");
            // Only the began handler is set, so a tap that gets this far leaves a single entry,
            // made when the finger lands.
            return true;
        };
        // The listener's priority follows the layer's place in the scene. The panel is added later
        // and stands in front, so the menu is offered each touch before this listener.
        host_.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(behindListener_, behind_);
        a_ = item("a", {100, 100});
        b_ = item("b", {200, 100});
        menu_ = Menu::create(a_, b_);
        // With the menu and panel at the origin, item positions and touch points share the same
        // coordinates: "a" covers x 80 to 120 and y 90 to 110, "b" covers x 180 to 220.
        menu_->setPosition(0, 0);
        panel_ = Node::create();
        panel_->addChild(menu_);
        scene_->addChild(panel_);
        host_.director().runWithScene(scene_);
        host_.step();
    }

    Ref<JournalItem> item(const std::string& name, Vec2 at) {
        Ref<JournalItem> item = make<JournalItem>();
        item->initWithNormalSprite(picture(40, 20), picture(40, 20), picture(40, 20),
                                   [this](MenuItem* sender) { journal_.push_back(sender->getName() + " tapped"); });
        item->journal = &journal_;
        item->setName(name);
        item->setPosition(at);
        return item;
    }

    // Declared first, so it is built before the references below and destroyed after them.
    testing::HeadlessHost host_;
    Ref<Scene> scene_;
    Ref<Layer> behind_;
    Ref<Node> panel_;
    Ref<TouchListener> behindListener_;
    Ref<JournalItem> a_, b_;
    Ref<Menu> menu_;
    std::vector<std::string> journal_;
};

TEST_F(MenuTest, TapOnAnItemSelectsThenActivatesIt) {
    host_.touchDown(0, {110, 105});
    EXPECT_EQ(journal_, std::vector<std::string>{"a down"});
    EXPECT_EQ(menu_->getSelectedItem(), a_.get());
    host_.touchUp(0, {110, 105});
    // The item is released before its callback runs, so a callback finds it already unselected.
    EXPECT_EQ(journal_, (std::vector<std::string>{"a down", "a up", "a tapped"}));
    EXPECT_EQ(menu_->getSelectedItem(), nullptr);
}

// The finger goes from "a" across the gap between x 120 and 180, onto "b", then away from both.
// Each crossing selects or unselects, and since nothing is selected at the release, no "tapped"
// entry follows.
TEST_F(MenuTest, FingerThatLeavesUnselectsAndReleasingOutsideDoesNothing) {
    host_.touchDown(0, {100, 100});
    host_.touchMove(0, {150, 100});  // off "a", on nothing
    host_.touchMove(0, {200, 100});  // onto "b"
    host_.touchMove(0, {300, 300});
    host_.touchUp(0, {300, 300});
    EXPECT_EQ(journal_, (std::vector<std::string>{"a down", "a up", "b down", "b up"}));
}

TEST_F(MenuTest, TouchThatMissesEveryItemPassesOnAndOneThatHitsIsSwallowed) {
    host_.tap({10, 10});
    host_.tap({200, 100});
    EXPECT_EQ(journal_, (std::vector<std::string>{"behind", "b down", "b up", "b tapped"}));
}

// Each way of taking a menu out of play lets the touch through to what lies behind.
TEST_F(MenuTest, HiddenOrDisabledMenuAndDisabledItemTakeNoTouch) {
    struct Case {
        const char* name;
        // Called with true to take the menu or item out of play and with false to put it back, so
        // each case tests a single cause.
        std::function<void(bool)> off;
    };
    const Case cases[] = {
        {"menu hidden", [&](bool off) { menu_->setVisible(!off); }},
        {"ancestor hidden", [&](bool off) { panel_->setVisible(!off); }},
        {"menu disabled", [&](bool off) { menu_->setEnabled(!off); }},
        {"item disabled", [&](bool off) { a_->setEnabled(!off); }},
        {"item hidden", [&](bool off) { a_->setVisible(!off); }},
    };
    for (const auto& c : cases) {
        journal_.clear();
        c.off(true);
        // This is the centre of "a", which would swallow the tap if it were still in play.
        host_.tap({100, 100});
        c.off(false);
        EXPECT_EQ(journal_, std::vector<std::string>{"behind"}) << c.name;
    }
    // The journal is emptied first, so the last entry can only come from this tap.
    journal_.clear();
    host_.tap({100, 100});
    EXPECT_EQ(journal_.back(), "a tapped") << "back in play";
}

TEST_F(MenuTest, MenuDisabledUnderTheFingerLetsGoWithoutActing) {
    host_.touchDown(0, {100, 100});
    menu_->setEnabled(false);
    host_.touchUp(0, {100, 100});
    // "a up" without "a tapped" is what matters. The check comes after the release, so it does not
    // tell whether disabling the menu or lifting the finger let the item go.
    EXPECT_EQ(journal_, (std::vector<std::string>{"a down", "a up"}));
}

TEST_F(MenuTest, FrontMostItemWinsWhereItemsOverlap) {
    // "b" now covers x 90 to 130 and "a" still covers 80 to 120, so x 115 lies on both and only
    // their order decides.
    b_->setPosition(110, 100);
    menu_->reorderChild(a_, 1);
    host_.tap({115, 100});
    EXPECT_EQ(journal_.back(), "a tapped");
    menu_->reorderChild(a_, -1);
    host_.tap({115, 100});
    EXPECT_EQ(journal_.back(), "b tapped");
}

TEST_F(MenuTest, CallbackMayRemoveTheMenuItself) {
    a_->setCallback([this](MenuItem*) { panel_->removeAllChildrenWithCleanup(true); });
    // Dropping the fixture's own references leaves the scene tree to hold the menu and its items.
    // The callback then removes them while their touch is still being handled, which is the
    // situation under test.
    menu_.reset();
    a_.reset();
    b_.reset();
    host_.tap({100, 100});
    host_.step();
    EXPECT_EQ(panel_->getChildrenCount(), 0u);
    host_.tap({100, 100});
    EXPECT_EQ(journal_.back(), "behind");
}

TEST_F(MenuTest, SpriteItemShowsThePictureForItsState) {
    Ref<Node> normal = picture(30, 10), pressed = picture(30, 10), disabled = picture(30, 10);
    Ref<MenuItemSprite> item = MenuItemSprite::create(normal, pressed, disabled, nullptr);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getContentSize(), Size(30, 10));
    // Visibility in the order normal, pressed, disabled; exactly one is expected to be true in
    // each state.
    auto shown = [&] { return std::vector<bool>{normal->isVisible(), pressed->isVisible(), disabled->isVisible()}; };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    item->selected();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));

    // Without a disabled picture the normal one stands in.
    Ref<Node> only = picture(30, 10);
    Ref<MenuItemSprite> plain = MenuItemSprite::create(only, nullptr, nullptr);
    plain->setEnabled(false);
    EXPECT_TRUE(only->isVisible());
    EXPECT_FALSE(MenuItemSprite::create(nullptr, only, nullptr)) << "a normal picture is required";
}

TEST_F(MenuTest, OpacityPassesDownToThePictures) {
    // The children's own opacity is untouched and full, so 100 arrives unchanged: 100 × 255 / 255.
    menu_->setOpacity(100);
    EXPECT_EQ(a_->getDisplayedOpacity(), 100);
    EXPECT_EQ(a_->getNormalImage()->getDisplayedOpacity(), 100);
}

TEST_F(MenuTest, LabelItemZoomsWhilePressedAndGreysWhenDisabled) {
    Ref<Node> text = picture(60, 16);
    Ref<MenuItemLabel> item = MenuItemLabel::create(text, nullptr);
    item->setPosition(300, 200);
    // A colour other than white, so the last check can tell restoring the item's colour from
    // resetting it.
    item->setColor({166, 166, 166});
    menu_->addItem(item);
    host_.touchDown(0, {300, 200});
    // Long enough for the zoom to finish, so the exact end scale can be compared.
    host_.run(0.2f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    host_.touchMove(0, {400, 300});
    host_.run(0.2f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    host_.touchUp(0, {400, 300});

    item->setEnabled(false);
    // The colour is set on the item and read from its text, so this also checks that it is passed
    // down: 126 replaces 166 while disabled, and 166 returns afterwards.
    EXPECT_EQ(text->getDisplayedColor(), (Color3B{126, 126, 126}));
    item->setEnabled(true);
    EXPECT_EQ(text->getDisplayedColor(), (Color3B{166, 166, 166}));
}

TEST_F(MenuTest, ImageItemTakesItsPicturesFromFrameNames) {
    // Four bytes per pixel, 16 × 8 × 4 = 512 in all. The two frames cut from it are 8 × 4 each and
    // do not overlap.
    Ref<Texture2D> sheet = Texture2D::createWithRGBA(std::vector<uint8_t>(16 * 8 * 4, 255), 16, 8, false);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, {0, 0, 8, 4}), "b_0.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, {0, 4, 8, 4}), "b_1.png");
    Ref<MenuItemImage> item = MenuItemImage::createWithFrameNames("b_0.png", "b_1.png", "", nullptr);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getContentSize(), Size(8, 4));
    // Both frames have the same size, so the frames themselves are compared. The cast relies on
    // the item's images being sprites.
    auto frameOf = [](Node* image) { return static_cast<Sprite*>(image)->getSpriteFrame(); };
    EXPECT_EQ(frameOf(item->getNormalImage()), SpriteFrameCache::getInstance()->getSpriteFrameByName("b_0.png"));
    EXPECT_EQ(frameOf(item->getSelectedImage()), SpriteFrameCache::getInstance()->getSpriteFrameByName("b_1.png"));
    EXPECT_EQ(item->getDisabledImage(), nullptr);
}

TEST_F(MenuTest, TextItemsUseTheDefaultFont) {
    host_.useRepoAssets();
    // The font is named without its folder, so the search path has to be in place before it is
    // looked up, and the default font has to be set before the text item is created.
    FileUtils::getInstance()->addSearchPath("fonts");
    MenuItemLabel::setDefaultFont("MorrisRoman-Black.ttf", 32);
    Ref<MenuItemLabel> skip =
        MenuItemLabel::createWithText("SKIP >>", [this](MenuItem*) { journal_.push_back("skip"); });
    ASSERT_TRUE(skip);
    auto* label = dynamic_cast<Label*>(skip->getLabel());
    ASSERT_TRUE(label && label->hasFont());
    EXPECT_EQ(label->getString(), "SKIP >>");
    EXPECT_GT(skip->getContentSize().width, 60.0f);
    // The item takes its label's size, so the area that reacts to a tap is the text itself.
    EXPECT_EQ(skip->getContentSize(), label->getContentSize());

    skip->setPosition(400, 250);
    menu_->addItem(skip);
    host_.tap({400, 250});
    EXPECT_EQ(journal_.back(), "skip");
}

}  // namespace
}  // namespace engine
