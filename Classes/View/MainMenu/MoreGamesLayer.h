#pragma once
// The title menu's more-games panel.

#include "View/MainMenu/MainMenuDelegates.h"
#include "View/MainMenu/MenuPanelLayer.h"

/// The studio's other games, shown when the shell cannot show its own list: three icons, each asking the shell to
/// open its game's store page, and the line "and many more coming...".
class MoreGamesLayer : public MenuPanelLayer {
public:
    /// Games on the panel.
    static constexpr int GAMES = 3;

    /// The panel at the centre of the screen, built from the title menu's pack.
    static engine::Ref<MoreGamesLayer> create();
    bool init() override;

    /// The title scene, told when the panel closes.
    MoreGamesMenuDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MoreGamesMenuDelegate* delegate) { delegate_ = delegate; }

    /// The game buttons, silent.
    void openGames1() { openGame(0); }
    void openGames2() { openGame(1); }
    void openGames3() { openGame(2); }

private:
    void openGame(int entry);
    void closed() override;

    MoreGamesMenuDelegate* delegate_ = nullptr;
};
