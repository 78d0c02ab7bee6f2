#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/platform/Platform.h"

namespace zv {

// A label's image while its layers are laid on: straight-alpha pixels of 32
// bits, alpha in the top byte and the three colour channels below it in the
// backend's own order (every canvas of one label in the same order). Rows
// are `pitch` bytes apart. Each backend rasterises the glyphs its own way;
// the layering is this one, so that a label looks alike everywhere.
struct Canvas {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    size_t pitch = 0;

    [[nodiscard]] uint32_t* row(int y) const {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(pixels) + static_cast<size_t>(y) * pitch);
    }
};

// A pixel of colour `color` and alpha `alpha`, channels in the order
// red, green, blue from the top byte down (0xAARRGGBB).
uint32_t argb(Color3B color, unsigned alpha);
// The same pixel with red and blue exchanged (0xAABBGGRR): the bytes R, G,
// B, A in memory on a little-endian machine.
uint32_t swapRedBlue(uint32_t pixel);

// Lays `src` over `dst` with its top-left corner at (x, y), clipped to dst,
// with straight-alpha "over" and the source's alpha scaled by opacity/255.
// A plain blend would darken the edges of a light text laid on a
// transparent canvas.
void composite(const Canvas& dst, const Canvas& src, int x, int y, unsigned opacity);

// A box blur of the alpha channel, one pass across and one down; what falls
// outside the canvas counts as transparent, so the edges soften too.
void blurAlpha(const Canvas& canvas, int radius);

// Draws every line of a label onto `canvas` in one colour, moved by (dx, dy)
// pixels: with the outline's shape when `outlined` (the fill's otherwise).
// An outlined glyph comes `outlineSize` larger on every side with its
// top-left where the plain glyph's is, as the desktop's font library makes
// it.
using DrawLines = std::function<void(const Canvas& canvas, bool outlined, Color3B color, int dx, int dy)>;

// The outline's width in whole pixels, 0 for none.
int outlinePixels(const TextStyle& style);

// Paints a label's layers onto a transparent canvas: the shadow (the shape
// of the outermost layer, black, offset, blurred, at its opacity), then the
// outline, then the fill.
void paintLabel(const TextStyle& style, const Canvas& canvas, const DrawLines& drawLines);

}  // namespace zv
