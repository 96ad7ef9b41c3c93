#pragma once
// The title menu's about panel.

#include "View/MainMenu/MainMenuDelegates.h"
#include "View/MainMenu/MenuPanelLayer.h"

/// The credits: the two studios and the libraries the game is built with, drawn in one picture, and three buttons
/// that ask the shell to open the studio's pages (the social page, the news feed and the website).
class AboutLayer : public MenuPanelLayer {
public:
    /// The panel at the centre of the screen, built from the title menu's pack.
    static engine::Ref<AboutLayer> create();
    bool init() override;

    /// The title scene, told when the panel closes.
    AboutMenuDelegate* getDelegate() const { return delegate_; }
    void setDelegate(AboutMenuDelegate* delegate) { delegate_ = delegate; }

    /// The link buttons, silent.
    void openFacebook();
    void openTwitter();
    void openWebsite();

private:
    void closed() override;

    AboutMenuDelegate* delegate_ = nullptr;
};
