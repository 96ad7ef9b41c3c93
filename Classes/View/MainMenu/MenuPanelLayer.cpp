/*
 * Builds the body that the title menu's panels share and gives them helpers to fill it. A panel's
 * own init calls initPanel first, since the helpers for buttons, links, texts and places work on
 * the picture and menu made there. Closing runs from close into the derived class's closed, which
 * passes the news to the owner; the layer does not move or hide itself.
 */
#include "View/MainMenu/MenuPanelLayer.h"

#include "Engine/bridge/Bridge.h"
#include "Engine/scene/Director.h"
#include "Extensions/MenuItemSpriteWithZoom.h"
#include "Preferences/ResourceList.h"
#include "View/ButtonSounds.h"
#include "View/TextColours.h"

namespace {

constexpr const char* FONT = "Arcadepix.ttf";
constexpr engine::Vec2 CLOSE_FROM_CORNER{16, 10};  // points in from the panel's top-right corner
constexpr int MENU_DEPTH = 1;

}  // namespace

bool MenuPanelLayer::initPanel(engine::SpriteFrame* title) {
    if (!engine::Layer::init()) return false;
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    const ResourceList* list = ResourceList::getInstance();

    panel_ = engine::Sprite::createWithSpriteFrame(list->settingsAboutBackground());
    panel_->setPosition(screen.width / 2, screen.height / 2);
    const engine::Size& size = panel_->getContentSize();

    // The plaque hangs over the panel's top edge by a quarter of its height.
    engine::Ref<engine::Sprite> plaque = engine::Sprite::createWithSpriteFrame(title);
    // With a plaque 40 points high, its centre lies 10 below the panel's top edge, so it reaches
    // from 30 below the edge to 10 above it.
    plaque->setPosition(size.width / 2, size.height - plaque->getContentSize().height / 4);
    panel_->addChild(plaque);

    // The buttons lie over every picture and text the panel adds after them.
    menu_ = engine::Menu::create();
    // With the menu at the panel's lower-left corner, the places given to its items are places on
    // the panel.
    menu_->setPosition(0, 0);
    panel_->addChild(menu_, MENU_DEPTH);
    // addButton puts the item into menu_, so the menu has to exist by now. On a panel of 300 by
    // 200 the button's centre is at (284, 190).
    closeItem_ = addButton(list->settingsAboutExitButton(0), list->settingsAboutExitButton(1),
                           {size.width - CLOSE_FROM_CORNER.x, size.height - CLOSE_FROM_CORNER.y}, [this] { close(); });
    addChild(panel_);
    return true;
}

void MenuPanelLayer::close() {
    closed();
    playClick();
}

engine::MenuItem* MenuPanelLayer::addButton(engine::SpriteFrame* normal, engine::SpriteFrame* pressed, engine::Vec2 at,
                                            std::function<void()> press) {
    engine::Ref<engine::MenuItem> button = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrame(normal), engine::Sprite::createWithSpriteFrame(pressed),
        [press = std::move(press)](engine::MenuItem*) { press(); });
    button->setPosition(at);
    menu_->addItem(button);
    // The menu keeps the button alive after the local reference goes; the caller gets a plain
    // pointer that owns nothing.
    return button.get();
}

engine::MenuItem* MenuPanelLayer::addLink(engine::SpriteFrame* picture, engine::Vec2 at, std::function<void()> open) {
    // The item takes two sprites, so the same frame is used to make one for each state.
    engine::Ref<engine::MenuItem> button = MenuItemSpriteWithZoom::create(
        engine::Sprite::createWithSpriteFrame(picture), engine::Sprite::createWithSpriteFrame(picture),
        [open = std::move(open)](engine::MenuItem*) { open(); });
    button->setPosition(at);
    menu_->addItem(button);
    return button.get();
}

void MenuPanelLayer::openLink(const ShellLink& link) {
    engine::Bridge::getInstance()->send(link.message, {{link.key, link.value}});
}

engine::Label* MenuPanelLayer::addText(const std::string& text, float size, engine::Vec2 at) {
    engine::Ref<engine::Label> label = engine::Label::createWithTTF(text, FONT, size);
    label->setColor(TEXT_GREY);
    label->setPosition(at);
    panel_->addChild(label);
    return label.get();
}

engine::Vec2 MenuPanelLayer::fromCentre(float dx, float dy) const {
    const engine::Size& size = panel_->getContentSize();
    return {size.width / 2 + dx, size.height / 2 + dy};
}
