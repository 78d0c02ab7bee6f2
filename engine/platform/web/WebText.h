#pragma once

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/web/StbFonts.h"

namespace zv {

class GlesRenderer;

// Text through stb_truetype: a label's lines are laid out with the desktop's
// metrics, painted into one image the size of its box (shadow, outline,
// fill, as on the desktop), and the image becomes a texture of the renderer.
class WebText final : public TextRenderer {
public:
    WebText(GlesRenderer& renderer, std::vector<std::string> defaultFaces)
        : renderer_(renderer), fonts_(std::move(defaultFaces)) {}

    float measure(const TextStyle& style, const std::string& utf8) override;
    float lineHeight(const TextStyle& style) override;
    bool render(const TextStyle& style, const std::vector<TextLine>& lines, Size box, ImageData& out) override;
    void free(ImageData& image) override;

private:
    GlesRenderer& renderer_;
    StbFonts fonts_;
};

}  // namespace zv
