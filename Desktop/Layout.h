#pragma once
// The shape of the game's picture and where it sits in the window. The game lays its scenes out once, for the
// shape the window has at start; that shape is held between 4:3 and 20:9, and from then on the picture keeps it,
// scaled to fit the window and centred between black bars.

#include "Engine/core/Geometry.h"

namespace desktop {

/// A size in whole pixels.
struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// A rectangle of window pixels, y down from the top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// The layout for a window of the given size: the window's own shape when it lies between 4:3 and 20:9, else
/// the nearest of the two cut from the window's height (too wide) or width (too tall).
PixelSize chooseLayout(PixelSize window);

/// Where a picture of the layout sits in the window, and how its pixels map to the window's.
struct Letterbox {
    PixelSize layout;
    PixelRect picture;  ///< the largest rectangle of the layout's shape that fits, centred

    /// The letterbox of a layout in a window of the given size.
    static Letterbox fit(PixelSize layout, PixelSize window);

    /// Window pixels per layout pixel, on each axis.
    float scaleX() const { return layout.width > 0 ? float(picture.width) / float(layout.width) : 1; }
    float scaleY() const { return layout.height > 0 ? float(picture.height) / float(layout.height) : 1; }
    /// True when the picture fills the window at one window pixel per layout pixel.
    bool isIdentity() const { return picture == PixelRect{0, 0, layout.width, layout.height}; }
    /// A point in window pixels as layout pixels (both y down); points on the bars fall outside the layout.
    engine::Vec2 toLayout(engine::Vec2 windowPixel) const;
    /// A point in layout pixels as window pixels.
    engine::Vec2 toWindow(engine::Vec2 layoutPixel) const;
};

}  // namespace desktop
