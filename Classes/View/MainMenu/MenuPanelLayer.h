#pragma once
// What the title menu's panels share.

#include <functional>

#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/Label.h"
#include "Engine/widgets/Menu.h"
#include "Preferences/ShellLinks.h"

/// The common body of the settings, about and more-games panels: the wooden panel picture at the centre of the
/// screen with its title plaque over the top edge, a close button at the top-right corner, and a menu holding the
/// panel's buttons. The title scene parks a panel below the screen and slides it in and out. Places on the panel
/// are in the panel picture's points, from its lower-left corner.
class MenuPanelLayer : public engine::Layer {
public:
    /// The player closes the panel, by its button or by the back key: the owner hears of it, then the click.
    void close();

    /// The panel picture, parent of everything the panel shows.
    engine::Sprite* getPanel() const { return panel_.get(); }
    /// The panel's buttons, the close button first.
    engine::Menu* getMenu() const { return menu_.get(); }
    engine::MenuItem* getCloseItem() const { return closeItem_.get(); }

protected:
    /// The layer, the panel picture with `title` on its plaque, the close button and the menu.
    bool initPanel(engine::SpriteFrame* title);
    /// Tells the owner that the panel has closed.
    virtual void closed() = 0;
    /// A button of the panel from a normal and a pressed picture, centred at `at`.
    engine::MenuItem* addButton(engine::SpriteFrame* normal, engine::SpriteFrame* pressed, engine::Vec2 at,
                                std::function<void()> press);
    /// A button with one picture that grows while pressed; it opens something outside the game, so it is silent.
    engine::MenuItem* addLink(engine::SpriteFrame* picture, engine::Vec2 at, std::function<void()> open);
    /// Asks the shell to open a page or a game.
    static void openLink(const ShellLink& link);
    /// Text in the panels' font, `size` points high, centred at `at` on the panel.
    engine::Label* addText(const std::string& text, float size, engine::Vec2 at);
    /// A point of the panel from its centre, points.
    engine::Vec2 fromCentre(float dx, float dy) const;

private:
    engine::Ref<engine::Sprite> panel_;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<engine::MenuItem> closeItem_;
};
