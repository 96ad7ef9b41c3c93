/*
 * Keeps up to three picture nodes as children and picks the one to show. The image setters go
 * through replaceImage, which swaps the child and resizes the item, and a change of picture, press
 * or enabled state ends in updateImagesVisibility, which works out the choice afresh.
 */
#include "Engine/widgets/MenuItem.h"

namespace engine {

Ref<MenuItemSprite> MenuItemSprite::create(Ref<Node> normal, Ref<Node> selected, Callback callback) {
    return create(std::move(normal), std::move(selected), nullptr, std::move(callback));
}

Ref<MenuItemSprite> MenuItemSprite::create(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                           Callback callback) {
    Ref<MenuItemSprite> item = make<MenuItemSprite>();
    if (!item->initWithNormalSprite(std::move(normal), std::move(selected), std::move(disabled), std::move(callback)))
        return nullptr;
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Callback callback) {
    if (!normal || !initWithCallback(std::move(callback))) return false;
    setNormalImage(std::move(normal));
    setSelectedImage(std::move(selected));
    setDisabledImage(std::move(disabled));
    return true;
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Ref<Node> image) {
    // Setting the same node again stops here; otherwise it would be removed from the item and
    // added back.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = std::move(image);
    if (slot) {
        // Pictures fill the item from its lower-left corner, whatever anchor they came with.
        slot->setAnchorPoint({0, 0});
        slot->setPosition(0, 0);
        addChild(slot);
    }
    // The size comes from the normal picture whichever slot changed; with no normal picture the
    // last size stays.
    if (normal_) setContentSize(normal_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Ref<Node> image) { replaceImage(normal_, std::move(image)); }

void MenuItemSprite::setSelectedImage(Ref<Node> image) { replaceImage(selected_, std::move(image)); }

void MenuItemSprite::setDisabledImage(Ref<Node> image) { replaceImage(disabled_, std::move(image)); }

void MenuItemSprite::selected() {
    // The base call comes first, as the picture is chosen from the flag it sets.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_.get();
    // Disabled wins over pressed: an item disabled under the finger shows its disabled picture, or
    // the normal one if it has none.
    if (!isEnabled() && disabled_) shown = disabled_.get();
    if (isEnabled() && isSelected() && selected_) shown = selected_.get();
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()})
        if (image) image->setVisible(image == shown);
}

}  // namespace engine
