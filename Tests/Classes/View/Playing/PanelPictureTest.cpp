// The three panels fully arrived, with both corner items, on the narrowest, the usual and the widest screens, over
// a battlefield stand-in: every text and icon stays inside the dark box it stands on, every text clear of every
// other text, icon and button, and the corner items cover no part of the panel. With AURELVANE_PICTURES set to a
// folder, each panel is drawn on a software screen and kept there as a PNG for people to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Engine/graphics/Renderer.h"
#include "Entities/World/GameWorld.h"
#include "Tests/Classes/View/Playing/PanelStage.h"
#include "Tests/Support/ScreenPicture.h"
#include "View/Playing/GameOverLayer.h"
#include "View/Playing/PauseLayer.h"
#include "View/Playing/ResultLayer.h"

namespace {

using engine::Rect;
using engine::Ref;
using engine::testing::onScreen;
using engine::testing::overlap;
using engine::testing::SCREEN_HEIGHT;
using engine::testing::SCREEN_WIDTHS;
using engine::testing::within;

constexpr int DAY = 120, COIN = 123456, GEM = 1234;       // a late game's balances, wide numbers
constexpr engine::Color4B BATTLEFIELD{70, 110, 60, 255};  // under the dim

struct Piece {
    std::string what;
    Rect rect;
};

/// What a panel shows, sorted into its dark boxes, its texts and the rest (icons and buttons), each on screen.
struct Layout {
    std::vector<Piece> boxes, texts, others;

    explicit Layout(const engine::Node* panel) { collect(panel); }

    void collect(const engine::Node* node) {
        for (const Ref<engine::Node>& child : node->getChildren()) {
            if (!child->isVisible()) continue;
            if (auto* label = dynamic_cast<const engine::Label*>(child.get())) {
                texts.push_back({"\"" + label->getString() + "\"", onScreen(label)});
            } else if (dynamic_cast<const engine::MenuItem*>(child.get())) {
                others.push_back({"a button", onScreen(child)});
                continue;
            } else if (dynamic_cast<const engine::Sprite*>(child.get())) {
                // The dark boxes are the panel's black, half-transparent plain pictures.
                const bool box = child->getColor() == engine::Color3B::black() && child->getOpacity() == 128;
                (box ? boxes : others).push_back({box ? "a dark box" : "an icon", onScreen(child)});
            }
            collect(child);
        }
    }
};

/// Every text and icon stays inside any dark box it touches, and no text meets another text, an icon or a button.
void expectReadable(const engine::Node* panel) {
    const Layout layout(panel);
    for (const Piece& other : layout.others) {
        for (const Piece& box : layout.boxes) {
            if (overlap(other.rect, box.rect)) {
                EXPECT_TRUE(within(other.rect, box.rect)) << other.what << " sticks out of its dark box";
            }
        }
    }
    for (size_t i = 0; i < layout.texts.size(); ++i) {
        const Piece& text = layout.texts[i];
        for (const Piece& box : layout.boxes) {
            if (overlap(text.rect, box.rect)) {
                EXPECT_TRUE(within(text.rect, box.rect)) << text.what << " runs out of its dark box";
            }
        }
        for (size_t j = i + 1; j < layout.texts.size(); ++j) {
            EXPECT_FALSE(overlap(text.rect, layout.texts[j].rect)) << text.what << " meets " << layout.texts[j].what;
        }
        for (const Piece& other : layout.others) {
            EXPECT_FALSE(overlap(text.rect, other.rect)) << text.what << " meets " << other.what;
        }
        EXPECT_TRUE(within(text.rect, onScreen(panel))) << text.what << " runs off the panel";
    }
}

/// The corner items, both shown, cover no part of the panel, the frame's corners included.
void expectCornersClear(DayPanelLayer* layer) {
    const Rect panel = onScreen(layer->getPanel());
    for (engine::MenuItem* item :
         {layer->getCornerItems()->getBannerItem(), layer->getCornerItems()->getRateMeItem()}) {
        ASSERT_TRUE(item->isVisible());
        EXPECT_FALSE(overlap(onScreen(item), panel)) << "a corner item covers the panel";
    }
    EXPECT_LE(panel.maxY(), layer->getContentSize().height) << "the panel runs off the top of the screen";
}

/// A panel brought fully onto the stage.
struct PanelShot {
    const char* name;
    std::function<Ref<DayPanelLayer>(PanelStage&)> arrive;
};

const PanelShot SHOTS[] = {
    {"pause",
     [](PanelStage& stage) -> Ref<DayPanelLayer> {
         Ref<PauseLayer> panel = stage.place<PauseLayer>();
         panel->show();
         stage.host.run(0.6f);
         return panel;
     }},
    {"game_over",
     [](PanelStage& stage) -> Ref<DayPanelLayer> {
         Ref<GameOverLayer> panel = stage.place<GameOverLayer>();
         Ref<GameWorld> world = GameWorld::create();
         panel->showWithData(world);
         panel->showTheAds();
         stage.host.run(3.1f);
         return panel;
     }},
    {"result",
     [](PanelStage& stage) -> Ref<DayPanelLayer> {
         Ref<ResultLayer> panel = stage.place<ResultLayer>();
         Ref<GameWorld> world = GameWorld::create();
         world->setCurrentDay(DAY);
         world->setMonsterKilled(187);
         world->setComboCounter(64);
         panel->showWithData(world);
         panel->showTheAds();
         stage.host.run(6.5f);
         return panel;
     }},
};

TEST(PanelPictureTest, EveryPanelReadsWellWithBothCornerItemsOnEveryScreen) {
    for (int width : SCREEN_WIDTHS) {
        for (const PanelShot& shot : SHOTS) {
            const std::string name = std::string("panel_") + shot.name + "_" + std::to_string(width);
            SCOPED_TRACE(name);
            PanelStage stage(DAY, {float(width), float(SCREEN_HEIGHT)});
            stage.offerAllBanners();
            PlayerState::getInstance()->addCoin(COIN - PlayerState::getInstance()->getCoin());
            PlayerState::getInstance()->addGem(GEM - PlayerState::getInstance()->getGem());
            stage.scene->addChild(engine::LayerColor::create(BATTLEFIELD), -1);

            Ref<DayPanelLayer> layer = shot.arrive(stage);
            expectReadable(layer->getPanel());
            expectCornersClear(layer);
            engine::testing::keepScreenPicture(stage.host, width, SCREEN_HEIGHT, name);
        }
    }
}

}  // namespace
