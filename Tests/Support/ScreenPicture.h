#pragma once
// Keeps what the headless host shows as a PNG, for people to look at.

#include <cstdlib>
#include <string>
#include <vector>

#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/ImageFiles.h"
#include "Tests/Support/SoftwareRenderPort.h"

namespace engine::testing {

/// With AURELVANE_PICTURES set to a folder, draws the running scene for one frame on a software screen of
/// `width` × `height` pixels and keeps it there as `name`.png; without, does nothing. False when the screen could
/// not be read back.
inline bool keepScreenPicture(HeadlessHost& host, int width, int height, const std::string& name) {
    const char* folder = std::getenv("AURELVANE_PICTURES");
    if (!folder) return true;
    SoftwareRenderPort screen(width, height);
    host.director().setRenderPort(&screen);
    host.step();
    host.director().setRenderPort(&host.renderPort());
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    if (!screen.readPixels(0, 0, width, height, rgba.data())) return false;
    writeFile(std::string(folder) + "/" + name + ".png", encodePng(width, height, 4, rgba));
    return true;
}

}  // namespace engine::testing
