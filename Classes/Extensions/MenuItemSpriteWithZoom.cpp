/*
 * Ties a zoom to the pressed state of a sprite menu item. Both factories end in the four-argument
 * one, and the press and release handlers let the base class react first, then start a tagged
 * scale action through zoomTo.
 */
#include "Extensions/MenuItemSpriteWithZoom.h"

#include "Engine/actions/Action.h"

namespace {

constexpr float kZoomSeconds = 0.1f;
constexpr float kPressedScale = 1.1f;

}  // namespace

engine::Ref<MenuItemSpriteWithZoom> MenuItemSpriteWithZoom::create(engine::Ref<engine::Node> normal,
                                                                   engine::Ref<engine::Node> selected,
                                                                   Callback callback) {
    return create(std::move(normal), std::move(selected), nullptr, std::move(callback));
}

engine::Ref<MenuItemSpriteWithZoom> MenuItemSpriteWithZoom::create(engine::Ref<engine::Node> normal,
                                                                   engine::Ref<engine::Node> selected,
                                                                   engine::Ref<engine::Node> disabled,
                                                                   Callback callback) {
    engine::Ref<MenuItemSpriteWithZoom> item = engine::make<MenuItemSpriteWithZoom>();
    // A failed initialisation drops the item and gives the caller null.
    if (!item->initWithNormalSprite(std::move(normal), std::move(selected), std::move(disabled), std::move(callback))) {
        return nullptr;
    }
    return item;
}

void MenuItemSpriteWithZoom::selected() {
    if (!isEnabled()) return;
    engine::MenuItemSprite::selected();
    zoomTo(kPressedScale);
}

void MenuItemSpriteWithZoom::unselected() {
    if (!isEnabled()) return;
    engine::MenuItemSprite::unselected();
    zoomTo(1.0f);
}

// Scales from the current size: a release halfway through the press, at 1.05, shrinks from there
// to 1.0 over the full 0.1 s.
void MenuItemSpriteWithZoom::zoomTo(float scale) {
    stopActionByTag(ZOOM_ACTION_TAG);
    runAction(engine::tagged(engine::scaleTo(kZoomSeconds, scale), ZOOM_ACTION_TAG));
}
