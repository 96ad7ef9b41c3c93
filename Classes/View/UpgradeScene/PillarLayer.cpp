/*
 * Clips a layer's drawing to its own box on screen; the hidden check returns before pushClip, so
 * each push is matched by the pop after the children.
 */
#include "View/UpgradeScene/PillarLayer.h"

#include "Engine/graphics/Renderer.h"

engine::Ref<PillarLayer> PillarLayer::create() { return engine::create<PillarLayer>(); }

void PillarLayer::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
                        bool parentTransformChanged) {
    if (!isVisible()) return;
    renderer.pushClip((parentTransform * getNodeToParentTransform()).applyRect(engine::Rect({}, getContentSize())));
    engine::Layer::visit(renderer, parentTransform, parentTransformChanged);
    renderer.popClip();
}
