/*
 * Chooses the sprite class for a spell's type and binds the new sprite to that spell. The strike
 * spells share two classes, one aimed and one screen-wide, told apart by the element passed in.
 * createFor gives a sprite out only after its initWithMagic has accepted the spell.
 */
#include "Entities/Magic/MagicSprite.h"

#include "Entities/Items/Magic.h"
#include "Entities/Magic/BuffSpellSprite.h"
#include "Entities/Magic/MagicBlackholeSprite.h"
#include "Entities/Magic/StrikeSprites.h"

namespace {

engine::Ref<MagicSprite> makeSpriteOf(MagicType type) {
    switch (type) {
        case MAGIC_TYPE_ICE1:
            return engine::make<AimedStrikeSprite>(StrikeElement::Ice);
        case MAGIC_TYPE_ICE2:
            return engine::make<ScreenStrikeSprite>(StrikeElement::Ice);
        case MAGIC_TYPE_FIRE1:
            return engine::make<AimedStrikeSprite>(StrikeElement::Fire);
        case MAGIC_TYPE_FIRE2:
            return engine::make<ScreenStrikeSprite>(StrikeElement::Fire);
        case MAGIC_TYPE_LIGHTNING1:
            return engine::make<AimedStrikeSprite>(StrikeElement::Lightning);
        case MAGIC_TYPE_LIGHTNING2:
            return engine::make<ScreenStrikeSprite>(StrikeElement::Lightning);
        case MAGIC_TYPE_BLACKHOLE:
            return engine::make<MagicBlackholeSprite>();
        case MAGIC_TYPE_HEAL:
        case MAGIC_TYPE_GUARD:
        case MAGIC_TYPE_RAPID_FIRE:
        case MAGIC_TYPE_AMPLIFY_DAMAGE:
            return engine::make<BuffSpellSprite>();
    }
    // Reached only by a value outside the cases above; createFor passes the null on.
    return nullptr;
}

}  // namespace

engine::Ref<MagicSprite> MagicSprite::createFor(Magic* magic) {
    engine::Ref<MagicSprite> sprite = makeSpriteOf(magic->getType());
    // When initWithMagic refuses the spell, the local reference is the one dropped here. The spell
    // itself must not be null, as its type is read first.
    if (!sprite || !sprite->initWithMagic(magic)) return nullptr;
    return sprite;
}
