/*
 * Plays the pictures and sound of the instant spells from a table keyed by spell type.
 * initWithMagic refuses a spell without a row, and animateAction later picks the same row to
 * decide which actors get a picture. The pictures are children of the actors' sprites and remove
 * themselves, so nothing here keeps track of them. The cast is reported to the spell in the same
 * call, without waiting for the animations.
 */
#include "Entities/Magic/BuffSpellSprite.h"

#include "Engine/actions/Action.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Fortress/FortressSprite.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Hero/AsepSprite.h"
#include "Entities/Items/MagicKinds.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

using namespace engine;

namespace {

/// What an instant spell shows and plays.
struct BuffSpellRow {
    SpriteFrame* (ResourceList::*image)() const;
    const char* (ResourceList::*sound)() const;
    /// The image also rises over the fortress.
    bool onFortress;
    /// The hero's image is left out while he lies dead; the other kinds are refused then.
    bool skipsDeadHero;
    /// The heal's sparkle on the hero.
    bool sparkles;
};

const BuffSpellRow* rowOf(MagicType type) {
    static const BuffSpellRow HEAL = {&ResourceList::magicHealImage, &ResourceList::magicHealSfx, true, true, true};
    static const BuffSpellRow GUARD = {&ResourceList::magicGuardImage, &ResourceList::magicGuardSfx, true, true, false};
    static const BuffSpellRow RAPID_FIRE = {&ResourceList::magicRapidFireImage, &ResourceList::magicRapidFireSfx, false,
                                            false, false};
    static const BuffSpellRow AMPLIFY_DAMAGE = {&ResourceList::magicAmplifyDamageImage,
                                                &ResourceList::magicAmplifyDamageSfx, false, false, false};
    // The null for other types is what makes initWithMagic turn them away.
    switch (type) {
        case MAGIC_TYPE_HEAL:
            return &HEAL;
        case MAGIC_TYPE_GUARD:
            return &GUARD;
        case MAGIC_TYPE_RAPID_FIRE:
            return &RAPID_FIRE;
        case MAGIC_TYPE_AMPLIFY_DAMAGE:
            return &AMPLIFY_DAMAGE;
        default:
            return nullptr;
    }
}

/// A spell's image over an actor's sprite: unseen at first, it rises, rests, then grows as it fades, and goes.
void rise(SpriteFrame* frame, Node* actor) {
    // With the header's times the image lives 0.3 + 0.5 + 0.3 = 1.1 seconds; removeSelf then
    // detaches it, or it would stay on the actor unseen.
    Ref<Sprite> image = Sprite::createWithSpriteFrame(frame);
    image->setOpacity(0);
    actor->addChild(image, constants::MAX_ZORDER);
    image->runAction(sequence(
        spawn(fadeIn(BuffSpellSprite::RISE_TIME),
              easeSineOut(moveBy(BuffSpellSprite::RISE_TIME, {0, BuffSpellSprite::RISE}))),
        delay(BuffSpellSprite::REST_TIME),
        easeExponentialOut(spawn(fadeOut(BuffSpellSprite::FADE_TIME), scaleBy(BuffSpellSprite::FADE_TIME, 1.5f))),
        removeSelf()));
}

}  // namespace

bool BuffSpellSprite::initWithMagic(Magic* magic) {
    // The row is checked here so that animateAction can dereference rowOf without a test of its
    // own.
    return dynamic_cast<InstantMagic*>(magic) && rowOf(magic->getType()) && MagicSprite::initWithMagic(magic);
}

void BuffSpellSprite::animateAction() {
    auto* spell = static_cast<InstantMagic*>(magic_);
    const BuffSpellRow& row = *rowOf(spell->getType());
    ResourceList* list = ResourceList::getInstance();
    Asep* hero = spell->getAsep();
    // A dead hero gets no picture from heal or guard, whose rows set skipsDeadHero. The sparkle
    // sits inside this branch, so it is left out with the picture.
    if (hero && !(row.skipsDeadHero && hero->getDead())) {
        rise((list->*row.image)(), hero->getSprite());
        if (row.sparkles) {
            Ref<Sprite> sparkle = Sprite::create();
            sparkle->setAnchorPoint({0.5f, 0.3f});
            hero->getSprite()->addChild(sparkle, constants::MAX_ZORDER);
            sparkle->runAction(sequence(repeat(animate(list->magicHealAnim()), 2), removeSelf()));
        }
    }
    // Tested apart from the hero: a heal cast while he is dead still shows over the fortress.
    if (Fortress* fortress = spell->getFortress(); fortress && row.onFortress) {
        rise((list->*row.image)(), fortress->getSprite());
    }
    // Reached whichever pictures were shown, even none, so the spell's effect does not hang on the
    // visuals.
    spell->reportCast();
    AudioPlayer::getInstance()->playSFX((list->*row.sound)());
}
