#pragma once
// A fixture for tests that look at drawn pixels: a 200×100-pixel software screen under a 100×50-point design (two
// pixels a point, as the game runs), a fresh assets folder, and clean caches before and after.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/graphics/Renderer.h"
#include "Tests/Support/ImageFiles.h"
#include "Tests/Support/SoftwareRenderPort.h"

namespace engine {
class Node;
}

namespace engine::testing {

class DrawingTest : public ::testing::Test {
protected:
    static constexpr float kDesignWidth = 100, kDesignHeight = 50, kScale = 2;

    DrawingTest();
    ~DrawingTest() override;

    /// Clears the screen to opaque black and draws one frame of the node.
    void drawFrame(Node* node);
    /// The screen pixel under a design point (y up).
    Color4B at(float xPoints, float yPoints) const;
    /// Writes a file into the assets folder.
    void writeAsset(const std::string& name, const std::vector<uint8_t>& bytes) const;
    void writeAsset(const std::string& name, const std::string& text) const;

    TemporaryFolder assets;
    SoftwareRenderPort port{int(kDesignWidth * kScale), int(kDesignHeight* kScale)};
    Renderer renderer;
};

inline constexpr Color4B kOpaqueBlack{0, 0, 0, 255};
inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};

}  // namespace engine::testing
