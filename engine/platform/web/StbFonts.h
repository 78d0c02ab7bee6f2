#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/TextLayers.h"

namespace zv {

// Fonts read with stb_truetype, measured and drawn the way the desktop's
// font library (SDL_ttf over FreeType) does at a size in whole pixels, so
// that a label breaks its lines and looks alike in both: advances and kerning
// rounded to whole pixels, a line as wide as its advances or its ink reach,
// the ascent, the line's height and the line skip rounded up from the
// font's own metrics, and an outline that is the glyph grown by that many
// pixels all round. Knows nothing of any screen: labels get their pixels
// from it and the renderer makes the textures.
class StbFonts {
public:
    // Faces tried in turn for a style that names no font file.
    explicit StbFonts(std::vector<std::string> defaultFaces);
    ~StbFonts();
    StbFonts(const StbFonts&) = delete;
    StbFonts& operator=(const StbFonts&) = delete;

    // False when the style's font (or, for none, every default face) cannot
    // be read as a font.
    bool opens(const TextStyle& style);
    // 0 where the font does not open.
    float measure(const TextStyle& style, const std::string& utf8);
    float lineHeight(const TextStyle& style);
    // Draws every line in one colour as paintLabel asks (see DrawLines).
    void drawLines(const TextStyle& style, const std::vector<TextLine>& lines, const Canvas& canvas, bool outlined,
                   Color3B color, int dx, int dy);

    // A glyph's coverage (0..255), and where its top-left corner sits from
    // the pen on the baseline (y down).
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<unsigned char> coverage;
    };

private:
    struct Face;
    // A face at a size: the scale and the metrics in whole pixels.
    struct Sized {
        Face* face = nullptr;
        int points = 0;
        float scale = 0;
        int ascent = 0;
        int height = 0;
        int lineSkip = 0;
    };
    // Where a line's glyphs go: each glyph's pen position, and the line's
    // extent from the pen's start (its left edge at or before the start).
    struct Placed {
        std::vector<std::pair<int, int>> glyphs;  // glyph index, pen x
        int left = 0;
        int width = 0;
    };

    Face* face(const std::string& file);
    // Null when the style's font does not open.
    const Sized* sized(const TextStyle& style);
    Placed place(const Sized& font, const std::string& utf8);
    const Glyph& glyph(const Sized& font, int index, int outline);

    std::vector<std::string> defaultFaces_;
    std::map<std::string, std::unique_ptr<Face>> faces_;
    std::map<std::tuple<std::string, int>, Sized> sizes_;
    std::map<std::tuple<const Face*, int, int, int>, Glyph> glyphs_;
};

// The code points of a UTF-8 text; each byte that starts no well-formed
// character stands for U+FFFD.
std::vector<uint32_t> codePoints(const std::string& utf8);

}  // namespace zv
