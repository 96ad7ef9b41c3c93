/*
 * Picks a layout size between two limiting shapes, fits it into a window as a centred picture, and
 * converts points between the two.
 */
#include "Desktop/Layout.h"

#include <algorithm>
#include <cmath>

namespace desktop {

PixelSize chooseLayout(PixelSize window) {
    // Compared by cross-multiplying, so that a window of exactly 4:3 or 20:9 keeps its own size.
    const long w = window.width, h = window.height;
    // 2400x1000 is too wide (21600 > 20000) and gives 2222x1000; 1000x1000 is too tall (3000 <
    // 4000) and gives 1000x750.
    if (w * 9 > h * 20) return {int(std::lround(double(h) * 20 / 9)), window.height};
    if (w * 3 < h * 4) return {window.width, int(std::lround(double(w) * 3 / 4))};
    return window;
}

Letterbox Letterbox::fit(PixelSize layout, PixelSize window) {
    Letterbox box{layout, {0, 0, window.width, window.height}};
    if (layout.width <= 0 || layout.height <= 0) return box;
    // The smaller ratio makes both sides fit: 1600x900 in 1600x1000 takes scale 1, leaving bars of
    // 50 above and below.
    double scale = std::min(double(window.width) / layout.width, double(window.height) / layout.height);
    int width = std::clamp(int(std::lround(layout.width * scale)), 0, window.width);
    int height = std::clamp(int(std::lround(layout.height * scale)), 0, window.height);
    box.picture = {(window.width - width) / 2, (window.height - height) / 2, width, height};
    return box;
}

engine::Vec2 Letterbox::toLayout(engine::Vec2 windowPixel) const {
    return {(windowPixel.x - float(picture.x)) / scaleX(), (windowPixel.y - float(picture.y)) / scaleY()};
}

engine::Vec2 Letterbox::toWindow(engine::Vec2 layoutPixel) const {
    return {float(picture.x) + layoutPixel.x * scaleX(), float(picture.y) + layoutPixel.y * scaleY()};
}

}  // namespace desktop
