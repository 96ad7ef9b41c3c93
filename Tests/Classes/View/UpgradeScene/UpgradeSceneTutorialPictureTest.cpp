// The shop's tour on the narrowest, usual and widest screens: each press of the pointing finger lands its tip on
// what the mage speaks of (the hero page's upgrade button, the spell page's equip button, a slot of the open
// picker), her box hides neither that nor the icons of the page she speaks on, and every line of hers fits the
// speech box's text area. With AURELVANE_PICTURES set to a folder, each press and the box with its longest line
// are kept there as PNGs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "Tests/Classes/View/UpgradeScene/ShopTour.h"
#include "Tests/Support/ScreenPicture.h"
#include "View/UpgradeScene/UpgradeMagicLayer.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::testing::onScreen;
using engine::testing::SCREEN_HEIGHT;
using engine::testing::SCREEN_WIDTHS;

/// Where the finger's tip sits in its picture, from the picture's middle, in points.
constexpr Vec2 FINGER_TIP{-30, 20};

class TourPictures {
public:
    TourPictures(ShopStage& stage, ShopTour& tour, int width) : stage_(stage), tour_(tour), width_(width) {}

    /// Runs frames until the finger is pressed, at most a few seconds.
    void untilPressed() {
        for (float t = 0; t < ShopTour::PATIENCE && !pressed(); t += ShopTour::FRAME) stage_.host.step();
    }
    /// The finger is pressed with its tip on `target`; the screen is kept as `name`.
    void expectTipOn(const engine::Node* target, const std::string& name) {
        SCOPED_TRACE(name);
        untilPressed();
        ASSERT_TRUE(pressed());
        expectInSight({target});
        const Vec2 tip = tour_.finger()->getPosition() + FINGER_TIP;
        const Rect aim = onScreen(target);
        EXPECT_TRUE(aim.containsPoint(tip))
            << "tip at (" << tip.x << ", " << tip.y << "), target from (" << aim.minX() << ", " << aim.minY()
            << ") to (" << aim.maxX() << ", " << aim.maxY() << ")";
        keep(name);
    }
    /// Once the speech box has come to rest, the middle of each of `nodes` is in sight. (A box resting against a
    /// row of icons overlaps their edge a little: both pictures have clear margins.)
    void expectInSight(const std::vector<const engine::Node*>& nodes) {
        for (float t = 0; t < ShopTour::PATIENCE && tour_.box()->getNumberOfRunningActions() > 0;
             t += ShopTour::FRAME) {
            stage_.host.step();
        }
        const Rect box = onScreen(tour_.box()->getChildren()[0]);
        for (const engine::Node* node : nodes) {
            const Rect shown = onScreen(node);
            EXPECT_FALSE(box.containsPoint({shown.midX(), shown.midY()}))
                << "a picture at (" << shown.midX() << ", " << shown.midY() << ") under the box up to (" << box.maxX()
                << ", " << box.maxY() << ")";
        }
    }
    void keep(const std::string& name) {
        ASSERT_TRUE(engine::testing::keepScreenPicture(stage_.host, width_, SCREEN_HEIGHT,
                                                       "shop_tour_" + name + "_" + std::to_string(width_)));
    }

private:
    bool pressed() const {
        engine::Sprite* finger = tour_.finger();
        return finger && finger->getSpriteFrame() == ResourceList::getInstance()->tutorialFingerTouch();
    }

    ShopStage& stage_;
    ShopTour& tour_;
    int width_;
};

/// Every line the box shows fits its text area, wrapped at the area's width.
void expectLineFits(const ShopTour& tour) {
    auto* text = static_cast<engine::Label*>(tour.box()->getChildByTag(ShopTour::TAG_TEXT));
    engine::Ref<engine::Label> twin = engine::Label::createWithTTF(text->getString(), CutsceneLayer::FONT_SPEECH, 8);
    twin->setMaxLineWidth(text->getDimensions().width);
    EXPECT_LE(twin->getContentSize().height, text->getDimensions().height) << "\"" << text->getString() << "\"";
    EXPECT_LE(twin->getContentSize().width, text->getDimensions().width) << "\"" << text->getString() << "\"";
}

TEST(UpgradeSceneTutorialPictureTest, EachPressLandsOnWhatItShowsAndEveryLineFitsOnEveryScreen) {
    for (int width : SCREEN_WIDTHS) {
        SCOPED_TRACE(width);
        ShopStage stage(1, {float(width), float(SCREEN_HEIGHT)});
        PlayerState::getInstance()->setUpgradeTutorialPlayed(false);
        ShopTour tour(stage);
        UpgradeScene* shop = tour.enterDue();
        TourPictures pictures(stage, tour, width);
        auto* spells = static_cast<UpgradeMagicLayer*>(shop->getPages()[UPGRADE_PAGE_MAGIC].get());

        // Reads and taps each line away, up to and with `last`; none hides the icons of the page it is said on.
        const auto readThrough = [&](const std::string& last) {
            for (std::string shown; shown != last;) {
                ASSERT_LT(tour.untilWaiting(), ShopTour::PATIENCE);
                shown = tour.shownLine();
                SCOPED_TRACE(shown);
                expectLineFits(tour);
                const BaseUpgradeLayer* page = shop->getPages()[shop->getCurrentMenuId()].get();
                std::vector<const engine::Node*> icons;
                for (int item = 0; item < page->getItemCount(); ++item) icons.push_back(page->getIcon(item));
                pictures.expectInSight(icons);
                if (shown == "Tap the icon to see the description of the status you want to upgrade") {
                    pictures.keep("longest_line");
                }
                tour.tapBox();
            }
        };
        readThrough("Upgrade it by tapping the upgrade button");
        pictures.expectTipOn(shop->getPages()[UPGRADE_PAGE_ASEP]->getBuyButton(), "upgrade_button");
        readThrough("Then assign the magic to the available slot");
        pictures.expectTipOn(spells->getEquipButton(), "equip_button");
        // The picker opens under the second press, which aims at one of its slots.
        for (float t = 0; t < ShopTour::PATIENCE && !spells->isEquipFrameShown(); t += ShopTour::FRAME) {
            stage.host.step();
        }
        ASSERT_TRUE(spells->isEquipFrameShown());
        pictures.expectTipOn(spells->getPicker().getSlot(0), "equip_slot");
        readThrough("Now get yourself ready for the next day!!!");
        ASSERT_TRUE(tour.finish());
    }
}

}  // namespace
