#pragma once
// One cast of a strike spell, shared by the strike sprites' body and their hit nodes.

#include <vector>

#include "Engine/graphics/Sprite.h"
#include "Entities/Items/MagicKinds.h"
#include "Entities/Magic/StrikeArea.h"
#include "Entities/Magic/StrikeSprites.h"

/// One cast of a strike spell: its ground, its hit nodes and how many of them are done. The hit nodes' action
/// sequences hold it, so it lives as long as one of its hits is still playing, and it reports to the spell
/// through the ground it was started with.
class StrikeCast : public engine::RefCounted {
public:
    StrikeCast(StrikeMagic* magic, StrikeArea area, int hits) : magic_(magic), area_(area), hits_(hits) {}

    /// The cast's hit nodes, in the order they strike.
    const std::vector<engine::Ref<engine::Sprite>>& getNodes() const { return nodes_; }
    void addNode(engine::Ref<engine::Sprite> node) { nodes_.push_back(std::move(node)); }

    /// A hit lands: the spell's controller strikes the ground.
    void hit() { magic_->reportHit(area_); }
    /// Counts one hit node done; true for the last one, after which the cast is reported over.
    bool countDone() { return ++done_ == hits_; }
    /// The cast is over.
    void finish() { magic_->reportFinished(area_); }

private:
    StrikeMagic* magic_;
    StrikeArea area_;
    int hits_;
    int done_ = 0;
    std::vector<engine::Ref<engine::Sprite>> nodes_;
};

/// A hit node's look and timeline: it is already placed at its point in the battle layer; its sequence waits
/// `wait` seconds, then plays the hit.
using StrikeHitPlayer = void (*)(StrikeCast& cast, engine::Sprite& node, int index, float wait);

/// How an element's hits look and are paced.
struct StrikeElementRow {
    /// The gap divisor of an aimed cast is at least this: its hits come at most this many a tenth of a second.
    int aimedGapFloor;
    /// Dresses and starts one hit node.
    StrikeHitPlayer play;
};

/// The row of an element (StrikeHits.cpp).
const StrikeElementRow& strikeElementRow(StrikeElement element);
