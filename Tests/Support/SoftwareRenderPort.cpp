/*
 * Draws triangles on the CPU into RGBA byte surfaces, so tests can read real pixels. Surface 0 is
 * the screen; textures and render targets share the same map and id counter, so a target can later
 * be drawn as a texture. Each draw splits its indices into triangles, and fillTriangle clips,
 * covers, shades and blends them into the current surface. That surface stays current until
 * setRenderTarget or beginFrame changes it.
 */
#include "Tests/Support/SoftwareRenderPort.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::testing {

namespace {

struct Rgba {
    float r, g, b, a;
};

Rgba toFloat(Color4B c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

uint8_t toByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// The blend equations of each mode, source over destination.
Rgba blend(BlendMode mode, Rgba s, Rgba d) {
    switch (mode) {
        case BlendMode::Alpha:
            // White at alpha 0.5 over opaque black gives 0.5 in each colour and an alpha of 0.5 +
            // 1 * 0.5 = 1.
            return {s.r * s.a + d.r * (1 - s.a), s.g * s.a + d.g * (1 - s.a), s.b * s.a + d.b * (1 - s.a),
                    s.a + d.a * (1 - s.a)};
        case BlendMode::Premultiplied:
            // The source colours already carry their alpha, so only the destination is scaled.
            return {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a), s.a + d.a * (1 - s.a)};
        case BlendMode::Additive:
            return {d.r + s.r * s.a, d.g + s.g * s.a, d.b + s.b * s.a, d.a};
        case BlendMode::Multiply:
            // An opaque source of 0.5 halves the destination; a source of all zeros leaves it as
            // it was. The destination keeps its alpha, as in additive mode.
            return {d.r * (1 - s.a + s.r), d.g * (1 - s.a + s.g), d.b * (1 - s.a + s.b), d.a};
    }
    return d;
}

// Twice the signed area of (a, b, p); positive when p is to the right of a→b with y down.
float edge(float ax, float ay, float bx, float by, float px, float py) {
    // For a = (0, 0), b = (1, 0), p = (0, 1) this is 1 * 1 - 0 * 0 = 1.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

SoftwareRenderPort::SoftwareRenderPort(int width, int height) {
    Surface screen{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 0)};
    // The screen starts as opaque black, whereas new render targets start fully transparent.
    for (size_t i = 3; i < screen.rgba.size(); i += 4) screen.rgba[i] = 255;
    surfaces_[0] = std::move(screen);
}

TextureId SoftwareRenderPort::createTexture(int width, int height, const uint8_t* rgba, bool) {
    TextureId id = nextId_++;
    Surface& s = surfaces_[id];
    s.width = width;
    s.height = height;
    // Copies the pixels, so the caller's buffer is not needed afterwards. It must hold width *
    // height * 4 bytes.
    s.rgba.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
    ++created_;
    return id;
}

void SoftwareRenderPort::updateTexture(TextureId id, const uint8_t* rgba) {
    auto it = surfaces_.find(id);
    // Reads as many bytes as the texture was created with. Unknown ids are ignored, and so is 0,
    // which is the screen.
    if (it != surfaces_.end() && id != 0) std::memcpy(it->second.rgba.data(), rgba, it->second.rgba.size());
}

void SoftwareRenderPort::destroyTexture(TextureId id) {
    // The screen must stay, as outputSize and countScreenPixels look it up with at(0).
    if (id != 0) surfaces_.erase(id);
}

TextureId SoftwareRenderPort::createRenderTarget(int width, int height) {
    TextureId id = nextId_++;
    surfaces_[id] = Surface{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 0)};
    ++created_;
    return id;
}

// An unknown id falls back to the screen.
void SoftwareRenderPort::setRenderTarget(TextureId target) { current_ = surfaces_.count(target) ? target : 0; }

void SoftwareRenderPort::clear(Color4B color) {
    Surface& s = surfaces_[current_];
    for (size_t i = 0; i < s.rgba.size(); i += 4) {
        s.rgba[i] = color.r;
        s.rgba[i + 1] = color.g;
        s.rgba[i + 2] = color.b;
        s.rgba[i + 3] = color.a;
    }
}

void SoftwareRenderPort::beginFrame() {
    batchesThisFrame_ = 0;
    batches_.clear();
    current_ = 0;
}

void SoftwareRenderPort::present() { ++presented_; }

Size SoftwareRenderPort::outputSize() const {
    const Surface& s = surfaces_.at(0);
    return {float(s.width), float(s.height)};
}

bool SoftwareRenderPort::readPixels(int x, int y, int width, int height, uint8_t* rgba) {
    const Surface& s = surfaces_[current_];
    // A rectangle that sticks out is refused whole, not cropped. The pixels come from the current
    // target, which need not be the screen.
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > s.width || y + height > s.height) return false;
    for (int row = 0; row < height; ++row) {
        // The two sides step differently: the source by the surface's width, the result by the
        // width asked for.
        std::memcpy(rgba + size_t(row) * size_t(width) * 4, &s.rgba[(size_t(y + row) * s.width + x) * 4],
                    size_t(width) * 4);
    }
    return true;
}

Color4B SoftwareRenderPort::pixelOf(TextureId id, int x, int y) const {
    auto it = surfaces_.find(id);
    if (it == surfaces_.end() || x < 0 || y < 0 || x >= it->second.width || y >= it->second.height) return {0, 0, 0, 0};
    const uint8_t* p = &it->second.rgba[(size_t(y) * it->second.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

int SoftwareRenderPort::countScreenPixels(Color4B color) const {
    const Surface& s = surfaces_.at(0);
    int n = 0;
    for (size_t i = 0; i < s.rgba.size(); i += 4) {
        n += Color4B(s.rgba[i], s.rgba[i + 1], s.rgba[i + 2], s.rgba[i + 3]) == color;
    }
    return n;
}

void SoftwareRenderPort::draw(const DrawBatch& batch) {
    ++batchesThisFrame_;
    DrawBatch kept = batch;
    // The vertex and index arrays are the caller's and may be gone when a test looks at the
    // record, so no pointers to them are kept. The record is made before the texture lookup, so a
    // batch with a dead texture is still counted.
    kept.vertices = nullptr;
    kept.indices = nullptr;
    batches_.push_back(kept);
    Surface& dst = surfaces_[current_];
    const Surface* texture = nullptr;
    if (batch.texture != 0) {
        auto it = surfaces_.find(batch.texture);
        if (it == surfaces_.end()) return;  // a dead texture draws nothing, as on a card
        texture = &it->second;
    }
    // Indices left over after the last full triangle are ignored: with 7, the triangles start at 0
    // and 3.
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
        fillTriangle(dst, texture, batch, batch.vertices[batch.indices[i]], batch.vertices[batch.indices[i + 1]],
                     batch.vertices[batch.indices[i + 2]]);
    }
}

void SoftwareRenderPort::fillTriangle(Surface& dst, const Surface* texture, const DrawBatch& batch, const Vertex& a,
                                      const Vertex& b0, const Vertex& c0) {
    const Vertex* b = &b0;
    const Vertex* c = &c0;
    float area = edge(a.x, a.y, b->x, b->y, c->x, c->y);
    // A flat triangle covers nothing, and its area is a divisor further down.
    if (area == 0) return;
    // Both windings are drawn. Swapping two corners makes the area positive, so inside means that
    // all three edge values are at least 0.
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    int x0 = 0, y0 = 0, x1 = dst.width, y1 = dst.height;
    // The clip can only shrink the range; if nothing is left, the loops below do not run.
    if (batch.clip.enabled()) {
        x0 = std::max(x0, batch.clip.x);
        y0 = std::max(y0, batch.clip.y);
        x1 = std::min(x1, batch.clip.x + batch.clip.width);
        y1 = std::min(y1, batch.clip.y + batch.clip.height);
    }
    // Start rounds down and end, which is exclusive, rounds up: corners from 2.3 to 5.6 give
    // pixels 2 to 5.
    x0 = std::max(x0, int(std::floor(std::min({a.x, b->x, c->x}))));
    y0 = std::max(y0, int(std::floor(std::min({a.y, b->y, c->y}))));
    x1 = std::min(x1, int(std::ceil(std::max({a.x, b->x, c->x}))));
    y1 = std::min(y1, int(std::ceil(std::max({a.y, b->y, c->y}))));

    // Top-left rule: a pixel centre exactly on an edge belongs to the triangle only for top or left edges, so
    // two triangles sharing an edge never both cover it.
    auto owns = [](const Vertex& from, const Vertex& to) {
        float dx = to.x - from.x, dy = to.y - from.y;
        // With the winding made positive and y down, a top edge runs to the right and a left edge
        // runs upwards. Without the swap above this test would pick the wrong edges.
        return (dy == 0 && dx > 0) || dy < 0;
    };
    const bool ownA = owns(*b, *c), ownB = owns(*c, a), ownC = owns(a, *b);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            float cx = px + 0.5f, cy = py + 0.5f;
            // Each value is measured against the edge opposite its corner, so it grows towards
            // that corner.
            float wa = edge(b->x, b->y, c->x, c->y, cx, cy);
            float wb = edge(c->x, c->y, a.x, a.y, cx, cy);
            float wc = edge(a.x, a.y, b->x, b->y, cx, cy);
            if (wa < 0 || wb < 0 || wc < 0) continue;
            if ((wa == 0 && !ownA) || (wb == 0 && !ownB) || (wc == 0 && !ownC)) continue;
            // Divided by the area, the three values become weights that add up to 1; at corner a,
            // wa is 1 and the others are 0.
            wa /= area;
            wb /= area;
            wc /= area;
            auto mix = [&](float va, float vb, float vc) { return va * wa + vb * wb + vc * wc; };
            Rgba s{mix(a.color.r, b->color.r, c->color.r) / 255.f, mix(a.color.g, b->color.g, c->color.g) / 255.f,
                   mix(a.color.b, b->color.b, c->color.b) / 255.f, mix(a.color.a, b->color.a, c->color.a) / 255.f};
            if (texture && texture->width > 0 && texture->height > 0) {
                // Takes the nearest texel without smoothing. On a texture 4 wide, u = 0.5 gives
                // texel 2, and u = 1 gives 4, clamped to 3; coordinates outside 0 to 1 repeat the
                // border texel.
                int tx = std::clamp(int(std::floor(mix(a.u, b->u, c->u) * texture->width)), 0, texture->width - 1);
                int ty = std::clamp(int(std::floor(mix(a.v, b->v, c->v) * texture->height)), 0, texture->height - 1);
                Rgba t = toFloat(Color4B(texture->rgba[(size_t(ty) * texture->width + tx) * 4],
                                         texture->rgba[(size_t(ty) * texture->width + tx) * 4 + 1],
                                         texture->rgba[(size_t(ty) * texture->width + tx) * 4 + 2],
                                         texture->rgba[(size_t(ty) * texture->width + tx) * 4 + 3]));
                // The vertex colour tints the texel; without a texture it is used alone.
                s = {s.r * t.r, s.g * t.g, s.b * t.b, s.a * t.a};
            }
            uint8_t* p = &dst.rgba[(size_t(py) * dst.width + px) * 4];
            // The destination is read afresh for each pixel, so overlapping triangles of one batch
            // build up in index order.
            Rgba out = blend(batch.blend, s, toFloat(Color4B(p[0], p[1], p[2], p[3])));
            p[0] = toByte(out.r);
            p[1] = toByte(out.g);
            p[2] = toByte(out.b);
            p[3] = toByte(out.a);
        }
    }
}

}  // namespace engine::testing
