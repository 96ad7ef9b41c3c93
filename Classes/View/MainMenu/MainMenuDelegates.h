#pragma once
// The small interfaces through which the title menu and its three panels reach the title scene, and the states
// that decide what the back key does there. Each is implemented by the scene and handed over as a plain pointer.

/// Which panel or dialog of the title menu has the screen.
enum MainMenuState {
    MAIN_MENU_STATE_IDLE = 0,        ///< the menu is active; no panel, no dialog
    MAIN_MENU_STATE_SETTING = 1,     ///< the settings panel is open
    MAIN_MENU_STATE_ABOUT = 2,       ///< the about panel is open
    MAIN_MENU_STATE_MORE_GAMES = 3,  ///< the more-games panel is open
    MAIN_MENU_STATE_EXIT = 4,        ///< the exit dialog is shown
    MAIN_MENU_STATE_NONE = 5,        ///< the scene is not set up yet
};

/// Which reset question the settings panel shows.
enum SettingState {
    SETTING_STATE_IDLE = 0,       ///< none (also while the "Data erased!!!" note shows)
    SETTING_STATE_CONFIRM_1 = 1,  ///< the first question
    SETTING_STATE_CONFIRM_2 = 2,  ///< the second, stronger question
};

/// The title menu's buttons and back key.
class MainMenuDelegate {
public:
    /// The play button: leaves for the first day or the shop.
    virtual void start() = 0;
    virtual void showSettingMenu() = 0;
    virtual void showAboutMenu() = 0;
    /// The shell could not show its own list of games: the more-games panel opens instead.
    virtual void showMoreGamesMenu() = 0;
    /// The exit dialog has come up.
    virtual void showExitMenu() = 0;
    /// The exit dialog has been answered No.
    virtual void hideExitMenu() = 0;
    /// The back key on the settings panel: closes it, or answers No to the reset question it shows.
    virtual void closeSetting() = 0;
    virtual void closeConfirmPhase1() = 0;
    virtual void closeConfirmPhase2() = 0;
    /// The back key on the about and more-games panels.
    virtual void closeAbout() = 0;
    virtual void closeMoreGames() = 0;
    /// The scene's MainMenuState.
    virtual int getMainMenuState() = 0;
    /// The settings panel's SettingState.
    virtual int getSettingLayerState() = 0;

protected:
    ~MainMenuDelegate() = default;
};

/// The settings panel has been closed.
class SettingMenuDelegate {
public:
    virtual void hideSettingMenu() = 0;

protected:
    ~SettingMenuDelegate() = default;
};

/// The about panel has been closed.
class AboutMenuDelegate {
public:
    virtual void hideAboutMenu() = 0;

protected:
    ~AboutMenuDelegate() = default;
};

/// The more-games panel has been closed.
class MoreGamesMenuDelegate {
public:
    virtual void hideMoreGamesMenu() = 0;

protected:
    ~MoreGamesMenuDelegate() = default;
};
