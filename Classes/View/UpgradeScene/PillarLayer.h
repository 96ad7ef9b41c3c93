#pragma once
// A page of the shop's pager.

#include "Engine/scene/Scene.h"

/// One window-sized page of the shop's pager: it carries the pillars drawn over a shop page and clips its own
/// drawing to where it stands on screen. Dragging the pillar layers is what slides the shop's pages.
class PillarLayer : public engine::Layer {
public:
    static engine::Ref<PillarLayer> create();

    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               bool parentTransformChanged) override;
};
