#pragma once
// Keeps what a software screen shows as a PNG, for people to look at, and measures what stands where on it.

#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/scene/Director.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/ImageFiles.h"
#include "Tests/Support/SoftwareRenderPort.h"

namespace engine::testing {

/// The screens the pictures are taken on: 640 pixels high, and 4:3, 16:9 and 20:9 wide.
inline constexpr int SCREEN_HEIGHT = 640;
inline constexpr int SCREEN_WIDTHS[] = {852, 1136, 1422};

/// The rectangle a node covers on screen, in points.
inline Rect onScreen(const Node* node) {
    return node->getNodeToWorldTransform().applyRect(Rect({}, node->getContentSize()));
}

/// Whether `inner` lies within `outer`, to a tenth of a point.
inline bool within(const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.1f;
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

/// Whether two rectangles share more than a hair of area.
inline bool overlap(const Rect& a, const Rect& b) {
    const Rect common = a.intersection(b);
    return a.intersectsRect(b) && common.size.width > 0.5f && common.size.height > 0.5f;
}

/// The folder AURELVANE_PICTURES names, or null when pictures are not wanted.
inline const char* picturesFolder() { return std::getenv("AURELVANE_PICTURES"); }

/// With a pictures folder, keeps what the screen holds there as `name`.png; without, does nothing. False when the
/// screen could not be read back.
inline bool keepPicture(SoftwareRenderPort& screen, const std::string& name) {
    const char* folder = picturesFolder();
    if (!folder) return true;
    const Size size = screen.outputSize();
    const int width = int(size.width), height = int(size.height);
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    if (!screen.readPixels(0, 0, width, height, rgba.data())) return false;
    writeFile(std::string(folder) + "/" + name + ".png", encodePng(width, height, 4, rgba));
    return true;
}

/// With a pictures folder, draws the running scene for one frame on a software screen of `width` × `height`
/// pixels and keeps it there as `name`.png; without, does nothing (and runs no frame). False when the screen could
/// not be read back.
inline bool keepScreenPicture(HeadlessHost& host, int width, int height, const std::string& name) {
    if (!picturesFolder()) return true;
    SoftwareRenderPort screen(width, height);
    host.director().setRenderPort(&screen);
    host.step();
    host.director().setRenderPort(&host.renderPort());
    return keepPicture(screen, name);
}

}  // namespace engine::testing
