// The about and more-games panels: their buttons open the studio's pages and games without a sound, and closing
// either by its button or by the back key has the same effect.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Tests/Classes/View/MainMenu/MenuStage.h"

namespace {

/// Opens a panel the way the player does: the about button, or the shell failing to show its list.
void openAbout(MenuStage& stage) { stage.tap(stage.menu()->getAboutItem()); }
void openMoreGames(MenuStage& stage) {
    stage.host.shellPort().reply("moreAppsLoadFailed");
    stage.host.step();
}

TEST(InfoPanelsTest, EachButtonAsksTheShellForItsOwnPageOrGameSilently) {
    struct Case {
        const char* panel;
        void (*open)(MenuStage&);
        MenuPanelLayer* (*layer)(MainMenuScene*);
        const std::array<ShellLink, 3>& links;
    };
    const Case cases[] = {
        {"about", openAbout, [](MainMenuScene* s) -> MenuPanelLayer* { return s->getAboutLayer(); },
         shell_links::ABOUT},
        {"more games", openMoreGames, [](MainMenuScene* s) -> MenuPanelLayer* { return s->getMoreGamesLayer(); },
         shell_links::OTHER_GAMES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        MenuStage stage;
        stage.enter();
        c.open(stage);
        stage.host.run(0.6f);
        stage.forget();
        MenuPanelLayer* panel = c.layer(stage.scene.get());
        // The close button comes first; the link buttons follow in their order on the panel.
        const auto& items = panel->getMenu()->getChildren();
        ASSERT_EQ(items.size(), 4u);
        for (size_t i = 0; i < c.links.size(); ++i) {
            stage.tap(items[i + 1].get());
            stage.host.run(0.2f);
        }
        const auto& sent = stage.host.shellPort().messages;
        ASSERT_EQ(sent.size(), 3u);
        for (size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_EQ(sent[i].name, c.links[i].message);
            EXPECT_EQ(sent[i].params.asValueMap().at(c.links[i].key).asString(), c.links[i].value);
        }
        EXPECT_TRUE(stage.effects().empty());
    }
}

TEST(InfoPanelsTest, TheLinksPointOnlyAtNamesReservedForExamples) {
    // Nobody's real page or game: addresses on example.com, store identifiers under com.example.
    for (const ShellLink& link : shell_links::ABOUT) {
        const std::string url = link.value;
        EXPECT_TRUE(url == "https://www.example.com" || url.rfind("https://www.example.com/", 0) == 0) << url;
    }
    for (const ShellLink& link : shell_links::OTHER_GAMES) {
        EXPECT_EQ(std::string(link.value).rfind("com.example.", 0), 0u) << link.value;
    }
}

TEST(InfoPanelsTest, ClosingByTheButtonOrTheBackKeyIsTheSame) {
    for (bool byKey : {false, true}) {
        for (void (*open)(MenuStage&) : {openAbout, openMoreGames}) {
            SCOPED_TRACE(std::string(open == openAbout ? "about" : "more games") + (byKey ? ", back key" : ", button"));
            MenuStage stage;
            stage.enter();
            open(stage);
            stage.host.run(0.6f);
            MenuPanelLayer* panel = open == openAbout ? static_cast<MenuPanelLayer*>(stage.scene->getAboutLayer())
                                                      : stage.scene->getMoreGamesLayer();
            expectAt(panel, {0, 0});
            stage.forget();
            if (byKey)
                stage.back();
            else
                stage.tap(panel->getCloseItem());
            EXPECT_EQ(stage.state(), MAIN_MENU_STATE_IDLE);
            EXPECT_EQ(stage.clicks(), 1);
            EXPECT_FALSE(stage.scene->getDimLayer()->isVisible());
            EXPECT_TRUE(stage.menu()->getMenu()->isEnabled());
            stage.host.run(0.6f);
            expectAt(panel, {0, -stage.screen().height});
            // The menu is usable again.
            stage.tap(stage.menu()->getSettingsItem());
            EXPECT_EQ(stage.state(), MAIN_MENU_STATE_SETTING);
        }
    }
}

}  // namespace
