#include "engine/platform/TextLayers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zv {

namespace {

int rounded(float value) { return static_cast<int>(std::lround(value)); }

// Straight-alpha "over", with the source's alpha scaled by opacity/255.
uint32_t over(uint32_t dst, uint32_t src, unsigned opacity) {
    const float sa = static_cast<float>(src >> 24) * static_cast<float>(opacity) / (255.0f * 255.0f);
    if (sa <= 0) return dst;
    const float da = static_cast<float>(dst >> 24) / 255.0f;
    const float oa = sa + da * (1 - sa);
    auto channel = [&](int shift) {
        const auto s = static_cast<float>((src >> shift) & 0xFF);
        const auto d = static_cast<float>((dst >> shift) & 0xFF);
        return static_cast<uint32_t>(std::lround((s * sa + d * da * (1 - sa)) / oa)) << shift;
    };
    return (static_cast<uint32_t>(std::lround(oa * 255)) << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

uint32_t argb(Color3B color, unsigned alpha) {
    return (std::min(alpha, 255u) << 24) | (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
}

uint32_t swapRedBlue(uint32_t pixel) {
    return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

void composite(const Canvas& dst, const Canvas& src, int x, int y, unsigned opacity) {
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(src.width, dst.width - x), y1 = std::min(src.height, dst.height - y);
    for (int sy = y0; sy < y1; ++sy) {
        const uint32_t* s = src.row(sy);
        uint32_t* d = dst.row(sy + y) + x;
        for (int sx = x0; sx < x1; ++sx) d[sx] = over(d[sx], s[sx], opacity);
    }
}

void blurAlpha(const Canvas& canvas, int radius) {
    const int w = canvas.width, h = canvas.height;
    // A byte a pixel: an average of alphas is an alpha too.
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * h), across(alpha.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(canvas.row(y)[x] >> 24);
    const int window = 2 * radius + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius); ++k)
                sum += alpha[static_cast<size_t>(y) * w + k];
            across[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(sum / window);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius); ++k)
                sum += across[static_cast<size_t>(k) * w + x];
            uint32_t& pixel = canvas.row(y)[x];
            pixel = (static_cast<uint32_t>(sum / window) << 24) | (pixel & 0x00FFFFFF);
        }
}

int outlinePixels(const TextStyle& style) { return style.outline ? std::max(0, rounded(style.outlineSize)) : 0; }

void paintLabel(const TextStyle& style, const Canvas& canvas, const DrawLines& drawLines) {
    // An outlined glyph comes out `outlineSize` larger on every side, so it is
    // drawn that much up and to the left to sit around the fill.
    const int inset = outlinePixels(style);
    const bool outlined = inset > 0;
    if (style.shadow && style.shadowOpacity > 0) {
        // The shadow takes the shape of the outermost layer; its offset is in
        // design units with y up, the canvas runs down. The canvas is still
        // clear, so the shadow is laid straight onto it and faded there: the
        // same pixels as a shadow canvas laid over a clear one, without a
        // second canvas the size of the label.
        drawLines(canvas, outlined, Color3B::black(), rounded(style.shadowOffset.x) - inset,
                  -rounded(style.shadowOffset.y) - inset);
        const int blur = std::clamp(rounded(style.shadowBlur), 0, 16);
        if (blur > 0) blurAlpha(canvas, blur);
        for (int y = 0; y < canvas.height; ++y)
            for (uint32_t* pixel = canvas.row(y); pixel != canvas.row(y) + canvas.width; ++pixel)
                *pixel = over(0, *pixel, style.shadowOpacity);
    }
    if (outlined) drawLines(canvas, true, style.outlineColor, -inset, -inset);
    drawLines(canvas, false, style.fill, 0, 0);
}

}  // namespace zv
