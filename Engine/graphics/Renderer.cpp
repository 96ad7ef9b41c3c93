/*
 * Turns quads and triangle groups from points into pixel vertices and gathers them into one batch
 * at a time for the host's port. Each draw is culled first, then goes to append, which flushes the
 * open batch when the newcomer cannot join it; endFrame flushes the rest. beginFrame has to come
 * before drawing and clipping, since it sets the scales both use. Without a port the batches are
 * dropped but still counted.
 */
#include "Engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/graphics/Texture.h"

namespace engine {

namespace {

// Room for the first frames, so a steady frame grows nothing.
constexpr size_t kReservedVertices = 4096;
// Indices are 16 bits, so a batch holds at most this many vertices.
constexpr size_t kMaxBatchVertices = std::numeric_limits<uint16_t>::max() + 1;

// The pixel box that a set of vertices covers.
struct PixelBounds {
    // The box starts inside out, so the first point sets all four sides, and a box given no points
    // fails the test in visible.
    float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
    void add(float x, float y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
};

}  // namespace

Renderer::Renderer() {
    vertices_.reserve(kReservedVertices);
    // A quad takes 4 vertices and 6 indices, so 4096 vertices go with 6144 indices, enough for
    // 1024 quads.
    indices_.reserve(kReservedVertices * 3 / 2);
    clips_.reserve(8);
}

Renderer::~Renderer() = default;

void Renderer::beginFrame(Size designPoints, Size targetPixels, TextureId target) {
    design_ = designPoints;
    pixels_ = targetPixels;
    target_ = target;
    // An empty design size gives a scale of 0 instead of a division by zero.
    scaleX_ = design_.width > 0 ? pixels_.width / design_.width : 0;
    scaleY_ = design_.height > 0 ? pixels_.height / design_.height : 0;
    stats_ = {};
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    if (!port_) return;
    // Only a screen frame is opened and presented on the port. A render target may be filled while
    // a screen frame is open, so it only switches targets and endFrame switches back.
    if (target_ == 0) port_->beginFrame();
    port_->setRenderTarget(target_);
}

void Renderer::endFrame() {
    flush();
    // Copied after the flush, so that the last batch is counted too.
    lastStats_ = stats_;
    if (!port_) return;
    if (target_ == 0) {
        port_->present();
    } else {
        port_->setRenderTarget(0);
    }
}

Vertex Renderer::toPixels(Vec2 p, Vec2 uv, Color4B color) const {
    // Points run up from the bottom and pixels run down from the top. With a target 600 pixels
    // high and a scale of 2, y = 100 points lands at 600 - 200 = 400.
    return {p.x * scaleX_, pixels_.height - p.y * scaleY_, uv.x, uv.y, color};
}

bool Renderer::visible(float minX, float minY, float maxX, float maxY) const {
    float left = 0, top = 0, right = pixels_.width, bottom = pixels_.height;
    if (!clips_.empty()) {
        const ClipRect& clip = clips_.back();
        if (!clip.enabled()) return false;  // nested clips that share no pixel hide everything
        left = float(clip.x);
        top = float(clip.y);
        right = float(clip.x + clip.width);
        bottom = float(clip.y + clip.height);
    }
    // The comparisons are strict: a box that ends at x = 0 only touches the left edge of the
    // target and is culled.
    return maxX > left && minX < right && maxY > top && minY < bottom;
}

void Renderer::drawQuad(const Texture2D* texture, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color,
                        BlendMode blend) {
    if (color.a == 0) {
        ++stats_.culled;
        return;
    }
    Vertex quad[4];
    PixelBounds bounds;
    for (int i = 0; i < 4; ++i) {
        quad[i] = toPixels(corners[i], uv[i], color);
        bounds.add(quad[i].x, quad[i].y);
    }
    if (!visible(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY)) {
        ++stats_.culled;
        return;
    }
    // Lower-left, lower-right, upper-left, upper-right: two triangles sharing the diagonal.
    static constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
    append(texture, blend, quad, 4, kQuadIndices, 6);
}

void Renderer::drawTriangles(const Texture2D* texture, const Vertex* verticesInPoints, int vertexCount,
                             const uint16_t* indices, int indexCount, BlendMode blend) {
    // A group is not split between batches, so one with more vertices than a batch can hold is
    // dropped whole, without being counted.
    if (vertexCount <= 0 || indexCount <= 0 || size_t(vertexCount) > kMaxBatchVertices) return;
    PixelBounds bounds;
    bool anyOpaque = false;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = verticesInPoints[i];
        bounds.add(v.x * scaleX_, pixels_.height - v.y * scaleY_);
        // One vertex with any alpha above 0 is enough to keep the group, since its colour spreads
        // across the triangles it belongs to.
        anyOpaque = anyOpaque || v.color.a != 0;
    }
    if (!anyOpaque || !visible(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY)) {
        ++stats_.culled;
        return;
    }
    append(texture, blend, verticesInPoints, vertexCount, indices, indexCount, true);
}

void Renderer::append(const Texture2D* texture, BlendMode blend, const Vertex* vertices, int vertexCount,
                      const uint16_t* indices, int indexCount, bool inPoints) {
    const TextureId id = texture ? texture->handle(port_) : 0;
    if (texture && port_ && id == 0) {
        // A texture with no pixels (a 0×0 frame, a render target the host never made) shows nothing, rather
        // than its bare colour.
        ++stats_.culled;
        return;
    }
    const ClipRect clip = clips_.empty() ? ClipRect{} : clips_.back();
    // The flush must come before the batch fields change, because it sends the collected vertices
    // with the old texture, blend and clip. Clips are compared here, so pushClip and popClip need
    // no flush of their own. With 65534 vertices collected, a quad would make 65538, over the
    // limit of 65536, and starts a new batch.
    if (id != batchTexture_ || blend != batchBlend_ || !(clip == batchClip_) ||
        vertices_.size() + size_t(vertexCount) > kMaxBatchVertices) {
        flush();
        batchTexture_ = id;
        batchBlend_ = blend;
        batchClip_ = clip;
    }
    // Taken after a possible flush, so it counts only vertices of the current batch. The limit
    // above keeps base plus the last vertex within 65535.
    const auto base = uint16_t(vertices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        vertices_.push_back(inPoints ? toPixels({v.x, v.y}, {v.u, v.v}, v.color) : v);
    }
    for (int i = 0; i < indexCount; ++i) {
        // An index past the group's vertices would read another group's corner; it goes to the first instead.
        uint16_t index = indices[i] < vertexCount ? indices[i] : 0;
        indices_.push_back(uint16_t(base + index));
    }
    ++stats_.quads;
}

void Renderer::pushClip(const Rect& worldRect) {
    // Outward to whole pixels, so a clip on a half pixel never hides a row it touches.
    int left = int(std::floor(worldRect.minX() * scaleX_));
    int right = int(std::ceil(worldRect.maxX() * scaleX_));
    int top = int(std::floor(pixels_.height - worldRect.maxY() * scaleY_));
    int bottom = int(std::ceil(pixels_.height - worldRect.minY() * scaleY_));
    if (!clips_.empty()) {
        const ClipRect& outer = clips_.back();
        left = std::max(left, outer.x);
        top = std::max(top, outer.y);
        right = std::min(right, outer.x + outer.width);
        bottom = std::min(bottom, outer.y + outer.height);
    }
    // Clips that do not overlap give an empty rectangle, not a negative one: 0 to 100 cut by 200
    // to 300 leaves left 200, right 100, width 0. It is pushed all the same, so that every push
    // still has its pop.
    clips_.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void Renderer::flush() {
    if (!indices_.empty()) {
        if (port_) {
            DrawBatch batch;
            batch.texture = batchTexture_;
            batch.blend = batchBlend_;
            batch.clip = batchClip_;
            batch.vertices = vertices_.data();
            batch.vertexCount = int(vertices_.size());
            batch.indices = indices_.data();
            batch.indexCount = int(indices_.size());
            port_->draw(batch);
        }
        ++stats_.drawCalls;
    }
    // Clearing keeps the vectors' capacity, so the next batch reuses the storage.
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
