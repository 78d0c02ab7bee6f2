/*
 * Paints a label's placed lines into a pixel buffer in memory and has the renderer turn that
 * buffer into a texture, which the caller gives back through free. Measuring and painting share
 * one font set, so the positions a caller works out from measure and lineHeight rest on the same
 * fonts as the glyphs.
 */
#include "engine/platform/web/WebText.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/TextLayers.h"
#include "engine/platform/web/GlesRenderer.h"

namespace zv {

float WebText::measure(const TextStyle& style, const std::string& utf8) { return fonts_.measure(style, utf8); }

float WebText::lineHeight(const TextStyle& style) { return fonts_.lineHeight(style); }

bool WebText::render(const TextStyle& style, const std::vector<TextLine>& lines, Size box, ImageData& out) {
    // False means the font did not open, and `out` is left untouched; an empty box returns true.
    if (!fonts_.opens(style)) return false;
    const int w = static_cast<int>(std::ceil(box.width)), h = static_cast<int>(std::ceil(box.height));
    out = ImageData{std::max(w, 0), std::max(h, 0), nullptr};
    if (w <= 0 || h <= 0) return true;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0);
    const Canvas canvas{pixels.data(), w, h, static_cast<size_t>(w) * 4};
    paintLabel(style, canvas, [&](const Canvas& onto, bool outlined, Color3B color, int dx, int dy) {
        fonts_.drawLines(style, lines, onto, outlined, color, dx, dy);
    });
    // The canvas holds 0xAARRGGBB; a texture wants the bytes R, G, B, A,
    // which a little-endian machine (WebAssembly is one) reads as 0xAABBGGRR.
    for (uint32_t& pixel : pixels) pixel = swapRedBlue(pixel);
    // If no texture comes back, `out` keeps the size set above with a null last member, and the
    // result is still true.
    if (std::optional<ImageData> image =
            renderer_.textureFrom(reinterpret_cast<const unsigned char*>(pixels.data()), w, h, canvas.pitch))
        out = *image;
    return true;
}

void WebText::free(ImageData& image) { renderer_.free(image); }

}  // namespace zv
