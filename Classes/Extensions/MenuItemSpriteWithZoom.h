#pragma once
// A menu button that grows while pressed.

#include "Engine/widgets/MenuItem.h"

/// A sprite menu item that zooms to 110 % over 0.1 s while pressed and back to 100 % when released or dragged
/// off, about its anchor. A new press or release replaces a zoom still running; a disabled item neither changes
/// its picture nor zooms.
class MenuItemSpriteWithZoom : public engine::MenuItemSprite {
public:
    /// Tag of the zoom action.
    static constexpr int ZOOM_ACTION_TAG = 110;

    /// An item with a normal and a pressed picture.
    static engine::Ref<MenuItemSpriteWithZoom> create(engine::Ref<engine::Node> normal,
                                                      engine::Ref<engine::Node> selected, Callback callback);
    /// An item with a normal, a pressed and a disabled picture.
    static engine::Ref<MenuItemSpriteWithZoom> create(engine::Ref<engine::Node> normal,
                                                      engine::Ref<engine::Node> selected,
                                                      engine::Ref<engine::Node> disabled, Callback callback);

    void selected() override;
    void unselected() override;

private:
    void zoomTo(float scale);
};
