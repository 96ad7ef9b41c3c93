#include "Engine/graphics/Sprite.h"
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
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = std::move(image);
    if (slot) {
        // Pictures fill the item from its lower-left corner, whatever anchor they came with.
        slot->setAnchorPoint({0, 0});
        slot->setPosition(0, 0);
        addChild(slot);
    }
    if (normal_) setContentSize(normal_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Ref<Node> image) { replaceImage(normal_, std::move(image)); }

void MenuItemSprite::setSelectedImage(Ref<Node> image) { replaceImage(selected_, std::move(image)); }

void MenuItemSprite::setDisabledImage(Ref<Node> image) { replaceImage(disabled_, std::move(image)); }

void MenuItemSprite::selected() {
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
    if (!isEnabled() && disabled_) shown = disabled_.get();
    if (isEnabled() && isSelected() && selected_) shown = selected_.get();
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()})
        if (image) image->setVisible(image == shown);
}

// ---- Items from files and frame names ---------------------------------------------------------------------------

namespace {

// Makes the three pictures with one factory and the item over them; an empty name leaves a picture out.
template <class MakePicture>
Ref<MenuItemImage> makeImageItem(MakePicture makePicture, const std::string& normal, const std::string& selected,
                                 const std::string& disabled, MenuItem::Callback callback) {
    auto picture = [&](const std::string& name) -> Ref<Node> { return name.empty() ? nullptr : makePicture(name); };
    Ref<MenuItemImage> item = make<MenuItemImage>();
    if (!item->initWithNormalSprite(picture(normal), picture(selected), picture(disabled), std::move(callback)))
        return nullptr;
    return item;
}

Ref<Node> spriteFromFile(const std::string& file) { return Sprite::create(file); }
Ref<Node> spriteFromFrame(const std::string& name) { return Sprite::createWithSpriteFrameName(name); }

}  // namespace

Ref<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
    return makeImageItem(spriteFromFile, normal, selected, {}, std::move(callback));
}

Ref<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, Callback callback) {
    return makeImageItem(spriteFromFile, normal, selected, disabled, std::move(callback));
}

Ref<MenuItemImage> MenuItemImage::createWithFrameNames(const std::string& normal, const std::string& selected,
                                                       const std::string& disabled, Callback callback) {
    return makeImageItem(spriteFromFrame, normal, selected, disabled, std::move(callback));
}

}  // namespace engine
