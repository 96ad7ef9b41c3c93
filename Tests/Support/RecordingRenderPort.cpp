/*
 * Hands out ids and logs batches without touching a pixel; a new frame empties the log but leaves
 * the live textures alone.
 */
#include "Tests/Support/RecordingRenderPort.h"

#include <algorithm>

namespace engine::testing {

TextureId RecordingRenderPort::createTexture(int, int, const uint8_t*, bool) {
    live_.push_back(nextId_);
    return nextId_++;
}

void RecordingRenderPort::updateTexture(TextureId, const uint8_t*) {}

void RecordingRenderPort::destroyTexture(TextureId id) { std::erase(live_, id); }

TextureId RecordingRenderPort::createRenderTarget(int width, int height) {
    // Takes the same path as textures, so targets share their ids and counts.
    return createTexture(width, height, nullptr, false);
}

void RecordingRenderPort::draw(const DrawBatch& batch) {
    batches_.push_back({batch.texture, batch.blend, batch.clip, batch.vertexCount, batch.indexCount});
}

void RecordingRenderPort::beginFrame() { batches_.clear(); }

}  // namespace engine::testing
