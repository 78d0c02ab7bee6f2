#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/Platform.h"

namespace zv {

class SdlRenderer;

// Text through SDL_ttf. A label's lines are drawn into one image the size of
// its box, shadow first, then the outline, then the fill, and the image
// becomes a texture of the renderer.
class SdlText final : public TextRenderer {
public:
    explicit SdlText(SdlRenderer& renderer) : renderer_(renderer) {}
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    float measure(const TextStyle& style, const std::string& utf8) override;
    float lineHeight(const TextStyle& style) override;
    bool render(const TextStyle& style, const std::vector<TextLine>& lines, Size box, ImageData& out) override;
    void free(ImageData& image) override;

private:
    // Opened once per file, size and outline width (changing a font's outline
    // throws its glyph cache away). Null when the file cannot be opened; an
    // empty file name means the system's default face.
    TTF_Font* font(const std::string& file, float size, int outline = 0);

    SdlRenderer& renderer_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
};

}  // namespace zv
