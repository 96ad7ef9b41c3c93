/*
 * Builds picture items from names: each public factory picks a sprite maker, by file or by frame
 * name, and hands it with the names to one shared helper. The helper makes the pictures and passes
 * them to initWithNormalSprite, which sets up the item.
 */
#include "Engine/graphics/Sprite.h"
#include "Engine/widgets/MenuItem.h"

namespace engine {

namespace {

// Makes the three pictures with one factory and the item over them; an empty name leaves a picture out.
template <class MakePicture>
Ref<MenuItemImage> makeImageItem(MakePicture makePicture, const std::string& normal, const std::string& selected,
                                 const std::string& disabled, MenuItem::Callback callback) {
    auto picture = [&](const std::string& name) -> Ref<Node> { return name.empty() ? nullptr : makePicture(name); };
    Ref<MenuItemImage> item = make<MenuItemImage>();
    // An empty normal name gives a null picture, which the init refuses, so the caller gets null
    // and not a blank item. Empty selected or disabled names are accepted.
    if (!item->initWithNormalSprite(picture(normal), picture(selected), picture(disabled), std::move(callback)))
        return nullptr;
    return item;
}

Ref<Node> spriteFromFile(const std::string& file) { return Sprite::create(file); }
Ref<Node> spriteFromFrame(const std::string& name) { return Sprite::createWithSpriteFrameName(name); }

}  // namespace

Ref<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
    // The empty disabled name leaves that slot null, so a disabled item shows its normal picture.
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
