#pragma once
// Pixels of art to a point, as the director was told; 1 until it is told.

namespace engine {

float contentScaleFactor();

}  // namespace engine
