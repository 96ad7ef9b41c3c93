/*
 * Plays a strike spell as a series of sprites in the layer that holds the spell's own sprite, one
 * node per hit, each passed to the element's play function with its start delay. A StrikeCast
 * gathers the nodes of one cast, while effects_ gathers those of every cast, so that cleanup and
 * the destructor can take them off the layer. initWithMagic must have succeeded before
 * animateAction, which uses strike_ without a test.
 */
#include <algorithm>

#include "Engine/core/Log.h"
#include "Entities/Magic/StrikeCast.h"
#include "Entities/Magic/StrikeSprites.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"

template <class Base>
StrikeSprite<Base>::~StrikeSprite() {
    endEffects();
}

template <class Base>
bool StrikeSprite<Base>::initWithMagic(Magic* magic) {
    // A magic that is not a StrikeMagic gives null here, and the sprite then refuses it before the
    // base is initialised.
    strike_ = dynamic_cast<StrikeMagic*>(magic);
    return strike_ && Base::initWithMagic(magic);
}

/// Hit 0 comes at once; each later one (0.1 / D) × (0.9 to 1.1) scaled seconds after the one before, D being the
/// gap divisor, so that in slow motion the gaps last a D-th of a second.
template <class Base>
void StrikeSprite<Base>::animateAction() {
    engine::Node* layer = this->getParent();
    ENGINE_ASSERT(layer, "A strike spell's sprite plays its hits in the battle layer");
    if (!layer) return;
    // Nodes that have left the layer are dropped at the next cast, so the list does not grow with
    // each one.
    std::erase_if(effects_, [](const engine::Ref<engine::Sprite>& node) { return !node->getParent(); });

    const StrikeElementRow& row = strikeElementRow(element_);
    const StrikeArea area = strike_->getStrikeArea();
    const int hits = strike_->getHitCount();
    // With 4 hits and a floor of 10, an aimed strike divides by 10 and any other by 4.
    const float gapDivisor = static_cast<float>(area.isAimed() ? std::max(hits, row.aimedGapFloor) : hits);
    auto cast = engine::make<StrikeCast>(strike_, area, hits);

    float wait = 0;
    for (int i = 0; i < hits; ++i) {
        const engine::Vec2 point = area.hitPoint(i);
        engine::Ref<engine::Sprite> node = engine::Sprite::create();
        node->setPosition(point.x * constants::PTM_RATIO, point.y * constants::PTM_RATIO * constants::HEIGHT_SCALING);
        cast->addNode(node);
        effects_.push_back(node);
        layer->addChild(node, constants::Constants::Z_ORDER(point.y));
        if (i >= 1) wait += constants::SLOW_MOTION_FACTOR / gapDivisor * Helper::random_between(0.9f, 1.1f);
        row.play(*cast, *node, i, wait);
    }
}

template <class Base>
void StrikeSprite<Base>::cleanup() {
    endEffects();
    Base::cleanup();
}

template <class Base>
void StrikeSprite<Base>::endEffects() {
    // The list is emptied before the first removal, so whatever a removal sets off finds effects_
    // empty and cannot disturb this loop.
    std::vector<engine::Ref<engine::Sprite>> nodes = std::move(effects_);
    effects_.clear();
    for (const engine::Ref<engine::Sprite>& node : nodes) node->removeFromParentAndCleanup(true);
}

// The member bodies are visible in this file alone, so a further base needs its own line here and
// an extern one in the header.
template class StrikeSprite<AimedMagicSprite>;
template class StrikeSprite<MagicSprite>;
