#include "engine/platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/platform/sdl/SdlRenderer.h"

namespace zv {

namespace {

// Faces tried in turn when a style names no font file.
constexpr const char* kDefaultFaces[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

int rounded(float value) { return static_cast<int>(std::lround(value)); }

// A transparent canvas in the format SDL_ttf's blended text comes in.
Surface blankCanvas(int w, int h) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

Uint32* row(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// Straight-alpha "over", with the source's alpha scaled by opacity/255.
// SDL's own blit would darken the edges of a light text laid on the
// transparent canvas.
Uint32 over(Uint32 dst, Uint32 src, unsigned opacity) {
    const float sa = static_cast<float>(src >> 24) * static_cast<float>(opacity) / (255.0f * 255.0f);
    if (sa <= 0) return dst;
    const float da = static_cast<float>(dst >> 24) / 255.0f;
    const float oa = sa + da * (1 - sa);
    auto channel = [&](int shift) {
        const auto s = static_cast<float>((src >> shift) & 0xFF);
        const auto d = static_cast<float>((dst >> shift) & 0xFF);
        return static_cast<Uint32>(std::lround((s * sa + d * da * (1 - sa)) / oa)) << shift;
    };
    return (static_cast<Uint32>(std::lround(oa * 255)) << 24) | channel(16) | channel(8) | channel(0);
}

// Lays src over dst with its top-left corner at (x, y), clipped to dst.
void composite(SDL_Surface* dst, SDL_Surface* src, int x, int y, unsigned opacity) {
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(src->w, dst->w - x), y1 = std::min(src->h, dst->h - y);
    for (int sy = y0; sy < y1; ++sy) {
        const Uint32* s = row(src, sy);
        Uint32* d = row(dst, sy + y) + x;
        for (int sx = x0; sx < x1; ++sx) d[sx] = over(d[sx], s[sx], opacity);
    }
}

void drawLines(SDL_Surface* canvas, TTF_Font* font, const std::vector<TextLine>& lines, Color3B color, int dx, int dy) {
    for (const TextLine& line : lines) {
        if (line.text.empty()) continue;
        Surface text(TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{color.r, color.g, color.b, 255}));
        if (text) composite(canvas, text.get(), rounded(line.x) + dx, rounded(line.y) + dy, 255);
    }
}

// A box blur of the alpha channel, one pass across and one down; what falls
// outside the canvas counts as transparent, so the edges soften too.
void blurAlpha(SDL_Surface* surface, int radius) {
    const int w = surface->w, h = surface->h;
    std::vector<int> alpha(static_cast<size_t>(w) * h), across(alpha.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = static_cast<int>(row(surface, y)[x] >> 24);
    const int window = 2 * radius + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius); ++k)
                sum += alpha[static_cast<size_t>(y) * w + k];
            across[static_cast<size_t>(y) * w + x] = sum / window;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius); ++k)
                sum += across[static_cast<size_t>(k) * w + x];
            Uint32& pixel = row(surface, y)[x];
            pixel = (static_cast<Uint32>(sum / window) << 24) | (pixel & 0x00FFFFFF);
        }
}

}  // namespace

SdlText::~SdlText() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlText::font(const std::string& file, float size, int outline) {
    const int points = std::max(1, rounded(size));
    const auto key = std::make_tuple(file, points, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* opened = nullptr;
    if (file.empty()) {
        for (const char* face : kDefaultFaces)
            if (!opened) opened = TTF_OpenFont(face, points);
    } else {
        opened = TTF_OpenFont(file.c_str(), points);
    }
    if (opened && outline > 0) TTF_SetFontOutline(opened, outline);
    // A file that failed stays failed: it is not read again on every frame.
    fonts_.emplace(key, opened);
    return opened;
}

float SdlText::measure(const TextStyle& style, const std::string& utf8) {
    TTF_Font* face = font(style.fontFile, style.fontSize);
    int w = 0, h = 0;
    if (!face || utf8.empty() || TTF_SizeUTF8(face, utf8.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

float SdlText::lineHeight(const TextStyle& style) {
    TTF_Font* face = font(style.fontFile, style.fontSize);
    return face ? static_cast<float>(TTF_FontLineSkip(face)) : 0;
}

bool SdlText::render(const TextStyle& style, const std::vector<TextLine>& lines, Size box, ImageData& out) {
    TTF_Font* fill = font(style.fontFile, style.fontSize);
    if (!fill) return false;
    const int outlineSize = style.outline ? std::max(0, rounded(style.outlineSize)) : 0;
    TTF_Font* outline = outlineSize > 0 ? font(style.fontFile, style.fontSize, outlineSize) : nullptr;
    const int w = static_cast<int>(std::ceil(box.width)), h = static_cast<int>(std::ceil(box.height));
    out = ImageData{std::max(w, 0), std::max(h, 0), nullptr};
    if (w <= 0 || h <= 0) return true;
    Surface canvas = blankCanvas(w, h);
    if (!canvas) return true;
    // An outlined glyph comes out `outlineSize` larger on every side, so it is
    // drawn that much up and to the left to sit around the fill.
    const int inset = outline ? outlineSize : 0;
    if (style.shadow && style.shadowOpacity > 0) {
        Surface shadow = blankCanvas(w, h);
        if (shadow) {
            // The shadow takes the shape of the outermost layer; its offset is
            // in design units with y up, the canvas runs down.
            TTF_Font* shape = outline ? outline : fill;
            drawLines(shadow.get(), shape, lines, Color3B::black(), rounded(style.shadowOffset.x) - inset,
                      -rounded(style.shadowOffset.y) - inset);
            const int blur = std::clamp(rounded(style.shadowBlur), 0, 16);
            if (blur > 0) blurAlpha(shadow.get(), blur);
            composite(canvas.get(), shadow.get(), 0, 0, style.shadowOpacity);
        }
    }
    if (outline) drawLines(canvas.get(), outline, lines, style.outlineColor, -inset, -inset);
    drawLines(canvas.get(), fill, lines, style.fill, 0, 0);
    if (std::optional<ImageData> image = renderer_.textureFrom(canvas.get())) out = *image;
    return true;
}

void SdlText::free(ImageData& image) { renderer_.free(image); }

}  // namespace zv
