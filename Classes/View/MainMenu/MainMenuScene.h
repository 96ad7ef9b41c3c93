#pragma once
// The title menu.

#include "View/LoadableScene.h"
#include "View/MainMenu/MainMenuDelegates.h"

namespace engine {
class LayerColor;
class Node;
}  // namespace engine
class AboutLayer;
class MainMenuLayer;
class MoreGamesLayer;
class SettingLayer;

/// The title menu: the menu layer, and the settings, about and more-games panels, which wait below the screen
/// and slide up over a dimmed menu. It keeps the state the back key acts on, and leaves for the first day or the
/// shop through the loading screen. It is always entered through the loading screen, which calls setup once the
/// title menu's pack is ready.
class MainMenuScene : public LoadableScene,
                      public MainMenuDelegate,
                      public SettingMenuDelegate,
                      public AboutMenuDelegate,
                      public MoreGamesMenuDelegate {
public:
    /// How long a panel takes to slide in or out, seconds.
    static constexpr float PANEL_SLIDE_SECONDS = 0.5f;
    /// The dim over the menu while a panel is up.
    static constexpr uint8_t DIM_ALPHA = 224;

    /// The scene with nothing built yet.
    static engine::Ref<MainMenuScene> create();
    MainMenuScene();
    /// Out of line, where the layers' classes are complete.
    ~MainMenuScene() override;
    /// Builds the menu and the three panels from the title menu's pack.
    void setup() override;

    /// What is open, which the back key acts on.
    MainMenuState getState() const { return state_; }
    void setState(MainMenuState state) { state_ = state; }
    /// The menu and the three panels; null before setup.
    MainMenuLayer* getMainMenuLayer() const;
    SettingLayer* getSettingLayer() const;
    AboutLayer* getAboutLayer() const;
    MoreGamesLayer* getMoreGamesLayer() const;
    /// The black veil over the menu while a panel is up.
    engine::LayerColor* getDimLayer() const;

    /// Asks for the title menu's full-screen ad once the player knows the game, and starts the title music
    /// unless music is playing already (the shop plays the same).
    void onEnterTransitionDidFinish() override;

    // MainMenuDelegate
    void start() override;
    void showSettingMenu() override;
    void showAboutMenu() override;
    void showMoreGamesMenu() override;
    void showExitMenu() override;
    void hideExitMenu() override;
    void closeSetting() override;
    void closeConfirmPhase1() override;
    void closeConfirmPhase2() override;
    void closeAbout() override;
    void closeMoreGames() override;
    int getMainMenuState() override { return state_; }
    int getSettingLayerState() override;
    // SettingMenuDelegate
    void hideSettingMenu() override;
    // AboutMenuDelegate
    void hideAboutMenu() override;
    // MoreGamesMenuDelegate
    void hideMoreGamesMenu() override;

private:
    /// A panel slides up to the screen over the dimmed, switched-off menu.
    void showPanel(engine::Node* panel, MainMenuState state);
    /// It slides back below the screen, and the menu works again.
    void hidePanel(engine::Node* panel);

    engine::Ref<MainMenuLayer> mainMenuLayer_;
    engine::Ref<SettingLayer> settingLayer_;
    engine::Ref<AboutLayer> aboutLayer_;
    engine::Ref<MoreGamesLayer> moreGamesLayer_;
    engine::Ref<engine::LayerColor> dimLayer_;
    MainMenuState state_ = MAIN_MENU_STATE_NONE;
};
