#pragma once
// A sheet of pictures drawn through the desktop's renderer into a render target of an off-screen window, read
// back for pixel checks and, with AURELVANE_PICTURES set to a folder, written there as PNG files for people to
// look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Desktop/PngWriter.h"
#include "Desktop/SdlRenderPort.h"
#include "Desktop/Window.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/scene/Node.h"
#include "Tests/Desktop/PinnedLibraries.h"

namespace desktop::testing_support {

class PictureSheet {
public:
    /// A sheet of the given size in points, at two pixels a point, on a plain ground.
    PictureSheet(engine::Size points, engine::Color4B ground)
        : width_(int(points.width) * PIXELS_PER_POINT),
          height_(int(points.height) * PIXELS_PER_POINT),
          ground_(ground),
          rgba_(size_t(width_) * height_ * 4) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        window_ = Window::open("picture sheet", {width_ / 4, height_ / 4}, false, error);
        EXPECT_TRUE(window_) << error;
        if (!window_) return;
        pinLoadedLibraries();
        port_ = std::make_unique<SdlRenderPort>(window_->renderer(), PixelSize{width_, height_});
        target_ = port_->createRenderTarget(width_, height_);
        EXPECT_NE(target_, 0u);
        renderer_.setPort(port_.get());
    }
    ~PictureSheet() {
        if (port_) port_->destroyTexture(target_);
        port_.reset();
        window_.reset();
        SDL_Quit();
    }
    PictureSheet(const PictureSheet&) = delete;
    PictureSheet& operator=(const PictureSheet&) = delete;

    /// Whether the window and its target could be made.
    bool ready() const { return port_ && target_ != 0; }

    /// Draws a node (its parent's space is the sheet's, in points) over the ground, reads the pixels back, and
    /// keeps them as `name`.png in the pictures folder, if one is set.
    void render(engine::Node* node, const std::string& name) {
        port_->beginFrame();
        renderer_.beginFrame({float(width_ / PIXELS_PER_POINT), float(height_ / PIXELS_PER_POINT)},
                             {float(width_), float(height_)}, target_);
        port_->clear(ground_);
        node->visit(renderer_, engine::AffineTransform::identity(), true);
        renderer_.endFrame();
        port_->setRenderTarget(target_);
        ASSERT_TRUE(port_->readPixels(0, 0, width_, height_, rgba_.data()));
        if (const char* folder = std::getenv("AURELVANE_PICTURES")) {
            EXPECT_TRUE(writePng(std::string(folder) + "/" + name + ".png", width_, height_, rgba_.data()));
        }
    }

    /// The last picture's pixel at a point, y up.
    engine::Color4B pixel(engine::Vec2 points) const {
        const int x = int(points.x * PIXELS_PER_POINT), y = height_ - 1 - int(points.y * PIXELS_PER_POINT);
        const uint8_t* p = &rgba_[(size_t(y) * width_ + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

private:
    static constexpr int PIXELS_PER_POINT = 2;

    int width_, height_;
    engine::Color4B ground_;
    std::vector<uint8_t> rgba_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<SdlRenderPort> port_;
    engine::TextureId target_ = 0;
    engine::Renderer renderer_;
};

}  // namespace desktop::testing_support
