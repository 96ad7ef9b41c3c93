// The title menu and each of its panels, questions and the exit dialog, fully arrived on the narrowest, the usual
// and the widest screens, with the real texts: nothing is cut off at an edge, the landscape covers the screen
// however far it is dragged, and every text stays inside the picture it is written on, clear of the buttons.
// With AURELVANE_PICTURES set to a folder, each is drawn on a software screen and kept there as a PNG.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Engine/graphics/Renderer.h"
#include "Tests/Classes/View/MainMenu/MenuStage.h"
#include "Tests/Support/ImageFiles.h"
#include "Tests/Support/ScreenPicture.h"
#include "Tests/Support/SoftwareRenderPort.h"

namespace {

using engine::Rect;
using engine::Ref;
using engine::Vec2;
using engine::testing::onScreen;
using engine::testing::overlap;
using engine::testing::SCREEN_HEIGHT;
using engine::testing::SCREEN_WIDTHS;
using engine::testing::within;

constexpr int DAY = 20;                 // late enough for the rate button
constexpr Vec2 ORB_ON_HILL{175, 145};   // the orb on the middle landscape picture, points
constexpr float SHRINE_BELOW_ORB = 34;  // points from the orb down to the foot of its shrine

/// The texts and buttons shown under a node, each with the picture it is written on.
struct Layout {
    struct Text {
        std::string what;
        Rect rect, board;
    };
    std::vector<Text> texts;
    std::vector<Rect> buttons;

    explicit Layout(const engine::Node* root) { collect(root, onScreen(root)); }

    void collect(const engine::Node* node, Rect board) {
        for (const Ref<engine::Node>& child : node->getChildren()) {
            if (!child->isVisible()) continue;
            if (auto* label = dynamic_cast<const engine::Label*>(child.get())) {
                texts.push_back({"\"" + label->getString() + "\"", onScreen(label), board});
            } else if (dynamic_cast<const engine::MenuItem*>(child.get())) {
                buttons.push_back(onScreen(child));
                continue;
            }
            collect(child, dynamic_cast<const engine::Sprite*>(child.get()) ? onScreen(child) : board);
        }
    }
};

/// Every text within the picture it is written on and clear of every button; every button on the screen.
void expectReadable(const engine::Node* root, const Rect& screen) {
    const Layout layout(root);
    for (const Layout::Text& text : layout.texts) {
        EXPECT_TRUE(within(text.rect, text.board)) << text.what << " runs out of its picture";
        EXPECT_TRUE(within(text.rect, screen)) << text.what << " runs off the screen";
        for (const Rect& button : layout.buttons) EXPECT_FALSE(overlap(text.rect, button)) << text.what;
    }
    for (const Rect& button : layout.buttons) {
        EXPECT_TRUE(within(button, screen)) << "a button at " << button.origin.x << "," << button.origin.y;
    }
}

/// Draws the running scene on a software screen and keeps it as `name`.png in the pictures folder.
void keep(MenuStage& stage, int width, const std::string& name) {
    ASSERT_TRUE(engine::testing::keepScreenPicture(stage.host, width, SCREEN_HEIGHT, name));
}

/// A screen brought about by the player; returns the node whose texts and buttons are to be read.
struct Shot {
    const char* name;
    std::function<const engine::Node*(MenuStage&)> arrive;
};

const engine::Node* openSettings(MenuStage& stage) {
    stage.tap(stage.menu()->getSettingsItem());
    stage.host.run(0.6f);
    return stage.settings();
}

/// The question or note the settings panel shows once the reset has been answered Yes `yeses` times.
const engine::Node* resetAnswered(MenuStage& stage, int yeses) {
    openSettings(stage);
    stage.tap(stage.settings()->getResetItem());
    for (int i = 0; i < yeses; ++i) {
        stage.host.run(0.3f);
        stage.tap(stage.settings()->getQuestion()->getYesItem());
    }
    stage.host.run(0.4f);
    SettingLayer* panel = stage.settings();
    return panel->getQuestion() ? panel->getQuestion() : panel->getNote();
}

const Shot SHOTS[] = {
    {"title", [](MenuStage& stage) -> const engine::Node* { return stage.menu(); }},
    {"title_dragged",
     [](MenuStage& stage) -> const engine::Node* {
         // As far as a finger can drag it: from the lower-left corner to the upper-right.
         stage.host.touchDown(0, {0, 0});
         stage.host.touchMove(0, {stage.screen().width, stage.screen().height});
         stage.host.step();
         return stage.menu();
     }},
    {"settings", openSettings},
    {"settings_question_1", [](MenuStage& stage) { return resetAnswered(stage, 0); }},
    {"settings_question_2", [](MenuStage& stage) { return resetAnswered(stage, 1); }},
    {"settings_erased", [](MenuStage& stage) { return resetAnswered(stage, 2); }},
    {"about",
     [](MenuStage& stage) -> const engine::Node* {
         stage.tap(stage.menu()->getAboutItem());
         stage.host.run(0.6f);
         return stage.scene->getAboutLayer();
     }},
    {"more_games",
     [](MenuStage& stage) -> const engine::Node* {
         stage.host.shellPort().reply("moreAppsLoadFailed");
         stage.host.run(0.6f);
         return stage.scene->getMoreGamesLayer();
     }},
    {"exit",
     [](MenuStage& stage) -> const engine::Node* {
         stage.back();
         stage.host.run(0.3f);
         return stage.menu()->getExitDialog();
     }},
};

TEST(MainMenuPictureTest, EveryScreenOfTheTitleMenuReadsWellOnEveryScreen) {
    for (int width : SCREEN_WIDTHS) {
        for (const Shot& shot : SHOTS) {
            const std::string name = std::string("title_menu_") + shot.name + "_" + std::to_string(width);
            SCOPED_TRACE(name);
            MenuStage stage(DAY, {float(width), float(SCREEN_HEIGHT)});
            stage.offerBanner();
            stage.enter();
            stage.host.run(0.5f);
            const engine::Node* root = shot.arrive(stage);
            ASSERT_NE(root, nullptr);
            const Rect screen({}, stage.screen());
            expectReadable(root, screen);
            keep(stage, width, name);
        }
    }
}

TEST(MainMenuPictureTest, TheTitleAndTheShrineKeepClearOfTheButtonsAndTheBanner) {
    for (int width : SCREEN_WIDTHS) {
        SCOPED_TRACE(width);
        MenuStage stage(DAY, {float(width), float(SCREEN_HEIGHT)});
        stage.offerBanner();
        stage.enter();
        stage.host.run(0.5f);
        MainMenuLayer* menu = stage.menu();
        const Rect screen({}, stage.screen());
        const Rect title = onScreen(menu->getTitle());
        EXPECT_TRUE(within(title, screen));
        std::vector<Rect> pieces{onScreen(menu->getBannerItem())};
        for (const auto& item : menu->getMenu()->getChildren()) pieces.push_back(onScreen(item));
        // The orb's shrine stands on its steps, whose foot lies 34 points below the orb: clear above the banner.
        const engine::Sprite* hill = menu->getBackground(1);
        const float orbY = hill->convertToWorldSpace(ORB_ON_HILL).y;
        EXPECT_GE(orbY - SHRINE_BELOW_ORB, onScreen(menu->getBannerItem()).maxY()) << "the banner hides the shrine";
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(within(pieces[i], screen)) << "piece " << i;
            EXPECT_FALSE(overlap(pieces[i], title)) << "piece " << i;
            for (size_t j = i + 1; j < pieces.size(); ++j) EXPECT_FALSE(overlap(pieces[i], pieces[j])) << i << j;
        }
    }
}

TEST(MainMenuPictureTest, TheLandscapeCoversTheScreenHoweverFarItIsDragged) {
    for (int width : SCREEN_WIDTHS) {
        MenuStage stage(DAY, {float(width), float(SCREEN_HEIGHT)});
        stage.enter();
        const engine::Size size = stage.screen();
        const Rect screen({}, size);
        // From corner to corner, each way, as far as a finger on the screen can go.
        const Vec2 corners[][2] = {{{0, 0}, {size.width, size.height}},
                                   {{size.width, size.height}, {0, 0}},
                                   {{0, size.height}, {size.width, 0}},
                                   {{size.width, 0}, {0, size.height}}};
        for (const auto& drag : corners) {
            SCOPED_TRACE(std::to_string(width) + " from " + std::to_string(drag[0].x) + "," +
                         std::to_string(drag[0].y));
            stage.host.touchDown(0, drag[0]);
            stage.host.touchMove(0, drag[1]);
            stage.host.step();
            for (int layer : {0, 2}) {
                EXPECT_TRUE(within(screen, onScreen(stage.menu()->getBackground(layer)))) << "layer " << layer;
            }
            stage.host.touchUp(0, drag[1]);
            stage.host.run(1.1f);
        }
    }
}

}  // namespace
