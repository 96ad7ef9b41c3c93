// The spell icons of the battle HUD: each call makes a sprite of its own over the catalogue's frame.

#include "Entities/Magic/MagicSprite.h"
#include "Preferences/ResourceList.h"

engine::Ref<engine::Sprite> MagicSprite::getEmptyIconSprite() {
    return engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->iconMagicSpriteUnused());
}

engine::Ref<engine::Sprite> MagicSprite::getIconSpriteBg(int type) {
    return engine::Sprite::createWithSpriteFrame(
        ResourceList::getInstance()->iconMagicSpriteDisabled(static_cast<MagicType>(type)));
}

engine::Ref<engine::Sprite> MagicSprite::getIconSprite(int type) {
    return engine::Sprite::createWithSpriteFrame(
        ResourceList::getInstance()->iconMagicSprite(static_cast<MagicType>(type)));
}
