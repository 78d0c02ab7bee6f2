/*
 * Measures text and draws it into a canvas of 32-bit pixels with stb_truetype. A style leads
 * through `sized` to a face and its metrics at a whole point size; `place` then walks the text's
 * code points, giving each glyph a pen position, and `drawLines` gathers the glyph bitmaps into
 * one image per line. Measuring and drawing share `place`, so their widths agree. Faces, sized
 * metrics and glyph bitmaps are cached on first use, failures to open included, so later calls
 * depend on what earlier ones stored.
 */
#include "engine/platform/web/StbFonts.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FileRead.h"

namespace zv {

// `info` keeps a pointer into `bytes` rather than a copy, so the bytes must neither change nor
// move while the face is in use. The three vertical metrics are in unscaled font units.
struct StbFonts::Face {
    std::string bytes;
    stbtt_fontinfo info{};
    int unitsPerEm = 0;
    int ascender = 0, descender = 0, lineGap = 0;
};

namespace {

// FreeType's fixed-point arithmetic (16.16 scales, 26.6 pixels), so that the
// metrics round exactly as the desktop's do.
int64_t mulFix(int64_t a, int64_t b) {
    // Rounding is done on the magnitude and the sign put back afterwards, so halves go away from
    // zero for negative values too.
    const int64_t product = std::abs(a) * std::abs(b);
    const int64_t magnitude = (product + 0x8000) >> 16;
    return (a < 0) != (b < 0) ? -magnitude : magnitude;
}

// Adding half of `b` rounds to nearest only for a non-negative `a` and a positive `b`, which is
// what `sized` passes.
int64_t divFix(int64_t a, int64_t b) { return ((a << 16) + b / 2) / b; }

// 26.6 pixels rounded up to whole pixels.
int ceilPixels(int64_t value) { return static_cast<int>((value + 63) >> 6); }

int roundedPixels(float value) { return static_cast<int>(std::lround(value)); }

// The glyph grown by `outline` pixels all round, as a stroke of that width
// around its edge and the glyph inside it. Drawn four times as fine, grown
// there by a chamfer distance (steps of 3 across, 4 diagonally), and each
// pixel then covered by its share of the fine pixels: smooth edges whatever
// the font's curves. The grown glyph's top-left lands where the plain
// glyph's is, as the desktop's outlined glyphs do.
StbFonts::Glyph grownGlyph(const stbtt_fontinfo& info, float scale, int index, int outline) {
    constexpr int kFine = 4;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, scale * kFine, scale * kFine, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return {};
    // In fine pixels: an outline of 2 reaches 8 of them.
    const int reach = outline * kFine;
    // The fine grid starts on a whole pixel, with room to grow.
    auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // Plain division would round negative edges towards zero and cut the room short. With x0 = -3
    // and an outline of 1, -7 / 4 must give -2, not -1; the glyph then starts at fine column -3 +
    // 8 = 5, leaving the 4 columns the outline needs.
    const int left = floorDiv(x0 - reach, kFine), top = floorDiv(y0 - reach, kFine);
    const int right = floorDiv(x1 + reach + kFine - 1, kFine), bottom = floorDiv(y1 + reach + kFine - 1, kFine);
    const int w = (right - left) * kFine, h = (bottom - top) * kFine;
    std::vector<unsigned char> fine(static_cast<size_t>(w) * h, 0);
    stbtt_MakeGlyphBitmap(&info, &fine[static_cast<size_t>(y0 - top * kFine) * w + (x0 - left * kFine)], x1 - x0,
                          y1 - y0, w, scale * kFine, scale * kFine, index);
    // Distance to the glyph, in thirds of a fine pixel.
    constexpr int kFar = 1 << 20;
    std::vector<int> distance(fine.size());
    // The fine bitmap is reduced to in or out at half coverage; the smooth edge comes back when
    // the fine pixels are counted below.
    for (size_t i = 0; i < fine.size(); ++i) distance[i] = fine[i] >= 128 ? 0 : kFar;
    auto relax = [&](int x, int y, int dx, int dy, int step) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
        int& here = distance[static_cast<size_t>(y) * w + x];
        here = std::min(here, distance[static_cast<size_t>(ny) * w + nx] + step);
    };
    // Two sweeps suffice because each reads neighbours it has already settled: this one those to
    // the left and above, the next, in reverse order, those to the right and below. A pixel 3
    // across and 1 down from the glyph gets 3 + 3 + 4 = 10, against a true 9.5 thirds.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            relax(x, y, -1, 0, 3);
            relax(x, y, 0, -1, 3);
            relax(x, y, -1, -1, 4);
            relax(x, y, 1, -1, 4);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 3);
            relax(x, y, 0, 1, 3);
            relax(x, y, 1, 1, 4);
            relax(x, y, -1, 1, 4);
        }
    // `left` is the plain glyph's left edge less the outline, so adding the outline restores the
    // plain position; the same holds for `top`.
    StbFonts::Glyph grown{left + outline, top + outline, right - left, bottom - top, {}};
    grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
    for (int py = 0; py < grown.height; ++py)
        for (int px = 0; px < grown.width; ++px) {
            int inside = 0;
            for (int fy = py * kFine; fy < (py + 1) * kFine; ++fy)
                for (int fx = px * kFine; fx < (px + 1) * kFine; ++fx)
                    inside += distance[static_cast<size_t>(fy) * w + fx] <= 3 * reach;
            // All 16 fine pixels inside give 255, and 8 of them give 127.
            grown.coverage[static_cast<size_t>(py) * grown.width + px] =
                static_cast<unsigned char>(inside * 255 / (kFine * kFine));
        }
    return grown;
}

}  // namespace

// Decodes UTF-8 without ever failing: a byte that starts no valid sequence becomes U+FFFD and
// decoding resumes at the next byte. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
std::vector<uint32_t> codePoints(const std::string& utf8) {
    std::vector<uint32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        const unsigned char lead = s[i];
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        uint32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1Fu : extra == 2 ? lead & 0x0Fu : lead & 0x07u;
        // A sequence cut off by the end of the string is refused here, before its missing bytes
        // would be read.
        bool whole = extra >= 0 && i + static_cast<size_t>(extra) < n;
        for (int k = 1; whole && k <= extra; ++k) {
            const unsigned char next = s[i + static_cast<size_t>(k)];
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (whole && extra > 0 && (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            whole = false;
        out.push_back(whole ? code : 0xFFFD);
        i += whole ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

StbFonts::StbFonts(std::vector<std::string> defaultFaces) : defaultFaces_(std::move(defaultFaces)) {}

// Defined here, where `Face` is complete, since destroying the owned faces needs its full type.
StbFonts::~StbFonts() = default;

StbFonts::Face* StbFonts::face(const std::string& file) {
    if (auto it = faces_.find(file); it != faces_.end()) return it->second.get();
    auto opened = std::make_unique<Face>();
    std::string why;
    bool ok = readWholeFile(file, opened->bytes, why) == FileRead::Read;
    const auto* data = reinterpret_cast<const unsigned char*>(opened->bytes.data());
    // The data is looked at only after a successful read; -1 also stands for bytes that
    // stb_truetype does not recognise as a font.
    const int offset = ok ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    ok = offset >= 0 && stbtt_InitFont(&opened->info, data, offset) != 0;
    if (ok) {
        // The scale for one pixel per em is 1 / unitsPerEm, so its inverse recovers the units,
        // such as 2048. A font declaring zero units ends up as 0 and is refused below.
        opened->unitsPerEm = static_cast<int>(std::lround(1.0f / stbtt_ScaleForMappingEmToPixels(&opened->info, 1)));
        stbtt_GetFontVMetrics(&opened->info, &opened->ascender, &opened->descender, &opened->lineGap);
        ok = opened->unitsPerEm > 0;
    }
    // A file that failed stays failed: it is not read again on every frame.
    if (!ok) opened.reset();
    return faces_.emplace(file, std::move(opened)).first->second.get();
}

// Sizes are rounded to whole points, at least 1, so 15.6 and 16.2 share an entry. A style whose
// face does not open is stored with a null `face`, and later calls return null from that entry.
const StbFonts::Sized* StbFonts::sized(const TextStyle& style) {
    const int points = std::max(1, roundedPixels(style.fontSize));
    const auto key = std::make_tuple(style.fontFile, points);
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second.face ? &it->second : nullptr;
    Face* found = nullptr;
    if (style.fontFile.empty()) {
        // The first default face that opens wins; those after it are not opened.
        for (const std::string& file : defaultFaces_)
            if (!found) found = face(file);
    } else {
        found = face(style.fontFile);
    }
    Sized metrics;
    if (found) {
        // For 12 points and 2048 units, 768 / 2048 gives 24576, or 0.375 in 16.16. An ascender of
        // 1900 then becomes 713 in 26.6, about 11.1 pixels, and rounds up to 12.
        const int64_t scale = divFix(int64_t{points} * 64, found->unitsPerEm);
        metrics.face = found;
        metrics.points = points;
        metrics.scale = stbtt_ScaleForMappingEmToPixels(&found->info, static_cast<float>(points));
        metrics.ascent = ceilPixels(mulFix(found->ascender, scale));
        metrics.height = ceilPixels(mulFix(found->ascender - found->descender, scale));
        metrics.lineSkip = ceilPixels(mulFix(found->ascender - found->descender + found->lineGap, scale));
    }
    const Sized& stored = sizes_.emplace(key, metrics).first->second;
    return stored.face ? &stored : nullptr;
}

StbFonts::Placed StbFonts::place(const Sized& font, const std::string& utf8) {
    Placed placed;
    const stbtt_fontinfo& info = font.face->info;
    int pen = 0, left = 0, right = 0, previous = -1;
    for (uint32_t code : codePoints(utf8)) {
        const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(code));
        // Kerning and advance are rounded separately, which keeps the pen on whole pixels and lets
        // one cached bitmap serve a glyph at any position.
        if (previous >= 0)
            pen += roundedPixels(static_cast<float>(stbtt_GetGlyphKernAdvance(&info, previous, index)) * font.scale);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, index, font.scale, font.scale, &x0, &y0, &x1, &y1);
        if (x1 > x0) {
            // `left` goes below zero when a glyph overhangs the line's start; `drawLines`
            // subtracts it so that the overhang stays inside the image.
            left = std::min(left, pen + x0);
            right = std::max(right, pen + x1);
        }
        placed.glyphs.emplace_back(index, pen);
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        pen += roundedPixels(static_cast<float>(advance) * font.scale);
        // The pen counts as well as the ink, so trailing spaces widen the line.
        right = std::max(right, pen);
        previous = index;
    }
    placed.left = left;
    placed.width = right - left;
    return placed;
}

const StbFonts::Glyph& StbFonts::glyph(const Sized& font, int index, int outline) {
    const auto key = std::make_tuple(static_cast<const Face*>(font.face), font.points, index, outline);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    const stbtt_fontinfo& info = font.face->info;
    Glyph made;
    if (outline == 0) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, index, font.scale, font.scale, &x0, &y0, &x1, &y1);
        made = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), {}};
        made.coverage.resize(static_cast<size_t>(made.width) * made.height);
        // A glyph without ink, such as a space, is cached with empty coverage and draws nothing.
        if (!made.coverage.empty())
            stbtt_MakeGlyphBitmap(&info, made.coverage.data(), made.width, made.height, made.width, font.scale,
                                  font.scale, index);
    } else {
        made = grownGlyph(info, font.scale, index, outline);
    }
    return glyphs_.emplace(key, std::move(made)).first->second;
}

bool StbFonts::opens(const TextStyle& style) { return sized(style) != nullptr; }

float StbFonts::measure(const TextStyle& style, const std::string& utf8) {
    const Sized* font = sized(style);
    if (!font || utf8.empty()) return 0;
    return static_cast<float>(place(*font, utf8).width);
}

float StbFonts::lineHeight(const TextStyle& style) {
    const Sized* font = sized(style);
    return font ? static_cast<float>(font->lineSkip) : 0;
}

// In an outlined pass the grown glyph's top-left sits where the plain one's would, so the letter
// within it lies `grow` pixels further right and down. `dx` and `dy` have to make up for that if
// the layers are to line up.
void StbFonts::drawLines(const TextStyle& style, const std::vector<TextLine>& lines, const Canvas& canvas,
                         bool outlined, Color3B color, int dx, int dy) {
    const Sized* font = sized(style);
    if (!font) return;
    const int grow = outlined ? outlinePixels(style) : 0;
    std::vector<unsigned char> coverage;
    std::vector<uint32_t> pixels;
    for (const TextLine& line : lines) {
        if (line.text.empty()) continue;
        // Each line is drawn into an image of its own, as tall as the font
        // and as wide as the line (both grown by the outline), then laid
        // over the canvas: glyphs that touch share their coverage.
        const Placed placed = place(*font, line.text);
        const int w = placed.width + 2 * grow, h = font->height + 2 * grow;
        if (w <= 0 || h <= 0) continue;
        // Cleared for each line, because the glyphs are merged into what is already there.
        coverage.assign(static_cast<size_t>(w) * h, 0);
        for (const auto& [index, pen] : placed.glyphs) {
            const Glyph& g = glyph(*font, index, grow);
            // `top` is measured downwards from the baseline, so it is usually negative: an ascent
            // of 12 and a top of -9 start the glyph on row 3.
            const int gx = pen - placed.left + g.left, gy = font->ascent + g.top;
            // Glyphs may extend past the font's own height; the loop bounds clip them to the
            // line's image.
            for (int y = std::max(0, -gy); y < g.height && gy + y < h; ++y)
                for (int x = std::max(0, -gx); x < g.width && gx + x < w; ++x) {
                    unsigned char& at = coverage[static_cast<size_t>(gy + y) * w + (gx + x)];
                    // The larger value is kept, not the sum: 200 and 100 would add up to 300 and
                    // wrap to 44 in a byte.
                    at = std::max(at, g.coverage[static_cast<size_t>(y) * g.width + x]);
                }
        }
        pixels.resize(coverage.size());
        for (size_t i = 0; i < coverage.size(); ++i) pixels[i] = argb(color, coverage[i]);
        const Canvas image{pixels.data(), w, h, static_cast<size_t>(w) * 4};
        composite(canvas, image, roundedPixels(line.x) + dx, roundedPixels(line.y) + dy, 255);
    }
}

}  // namespace zv
