#pragma once

#include <cstddef>

#include "engine/platform/Platform.h"

namespace zv {

// Whether every quad of `image` (bottom-left, bottom-right, top-left,
// top-right, in design units) is drawn upright at about the size of the
// texture it holds, when a design unit is `outputScale` output pixels across
// and up. Such quads may sample the nearest texel:
// within a few percent of its own size an image loses no detail that way,
// while a smooth sample costs a software rasterizer several times as much
// for the background and the shelf that cover the whole screen.
bool drawnAtTextureSize(const ImageData& image, const Vertex* quads, size_t quadCount, Size outputScale);

}  // namespace zv
