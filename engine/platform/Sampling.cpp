#include "engine/platform/Sampling.h"

#include <cmath>

namespace zv {

namespace {

// A background stretched by 1.04 to cover a 4:3 window is still drawn at
// its own size; one squeezed by 0.8, or thumbnails at 0.64, are not.
constexpr float kMostStretch = 1.06f;

bool nearOne(float scale) { return scale <= kMostStretch && scale >= 1 / kMostStretch; }

}  // namespace

bool drawnAtTextureSize(const ImageData& image, const Vertex* quads, size_t quadCount, Size outputScale) {
    const PixelBox held = image.heldBox();
    if (held.width <= 0 || held.height <= 0) return false;
    const Size texels{static_cast<float>(held.width), static_cast<float>(held.height)};
    for (size_t q = 0; q < quadCount; ++q) {
        const Vertex& bottomLeft = quads[q * 4];
        const Vertex& bottomRight = quads[q * 4 + 1];
        const Vertex& topLeft = quads[q * 4 + 2];
        // Upright: the bottom edge level and the left edge plumb, with the
        // texture's columns across and its rows up (mirrored or not).
        const bool upright = bottomLeft.y == bottomRight.y && bottomLeft.x == topLeft.x &&
                             bottomLeft.v == bottomRight.v && bottomLeft.u == topLeft.u;
        if (!upright) return false;
        const float texelsAcross = (bottomRight.u - bottomLeft.u) * texels.width;
        const float texelsUp = (topLeft.v - bottomLeft.v) * texels.height;
        if (texelsAcross == 0 || texelsUp == 0) return false;
        const float across = (bottomRight.x - bottomLeft.x) * outputScale.width / texelsAcross;
        const float up = (topLeft.y - bottomLeft.y) * outputScale.height / texelsUp;
        if (!nearOne(std::fabs(across)) || !nearOne(std::fabs(up))) return false;
    }
    return true;
}

}  // namespace zv
