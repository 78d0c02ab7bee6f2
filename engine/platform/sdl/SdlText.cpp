#include "engine/platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/platform/TextLayers.h"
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

Canvas canvasOf(SDL_Surface* surface) {
    return {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, static_cast<size_t>(surface->pitch)};
}

void drawLines(const Canvas& canvas, TTF_Font* font, const std::vector<TextLine>& lines, Color3B color, int dx,
               int dy) {
    for (const TextLine& line : lines) {
        if (line.text.empty()) continue;
        Surface text(TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{color.r, color.g, color.b, 255}));
        if (text) composite(canvas, canvasOf(text.get()), rounded(line.x) + dx, rounded(line.y) + dy, 255);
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
    const int outlineSize = outlinePixels(style);
    TTF_Font* outline = outlineSize > 0 ? font(style.fontFile, style.fontSize, outlineSize) : nullptr;
    if (outlineSize > 0 && !outline) return false;
    const int w = static_cast<int>(std::ceil(box.width)), h = static_cast<int>(std::ceil(box.height));
    out = ImageData{std::max(w, 0), std::max(h, 0), nullptr};
    if (w <= 0 || h <= 0) return true;
    Surface canvas = blankCanvas(w, h);
    if (!canvas) return true;
    paintLabel(style, canvasOf(canvas.get()), [&](const Canvas& onto, bool outlined, Color3B color, int dx, int dy) {
        drawLines(onto, outlined ? outline : fill, lines, color, dx, dy);
    });
    if (std::optional<ImageData> image = renderer_.textureFrom(canvas.get())) out = *image;
    return true;
}

void SdlText::free(ImageData& image) { renderer_.free(image); }

}  // namespace zv
