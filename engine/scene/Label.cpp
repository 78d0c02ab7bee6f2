/*
 * Lays text out at once but paints it late. A change to the string, box or alignment runs layout,
 * which breaks the text into lines, places them and sets the content size, so callers can read
 * sizes straight away. Layout and style changes mark the image stale, and the next draw that would
 * show something has the platform's text renderer paint a new one. Layout works with y down from
 * the top left of the box; render converts the result to the node's y-up space.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/FontTable.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"

namespace zv {

namespace {

constexpr auto npos = std::string::npos;

// The byte after the UTF-8 sequence starting at `i`: continuation bytes
// (10xxxxxx) never start a character.
size_t nextCharacter(const std::string& s, size_t i) {
    // Steps over the first byte whatever it is, so the result is always past `i`, even in
    // malformed text. For the two bytes C3 A9 at 0 it returns 2.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Where the word that starts at or after `i` ends.
size_t wordEnd(const std::string& s, size_t i) {
    // Skips leading spaces first, so called at the end of one word it returns the end of the next.
    // With only spaces left it returns the size of the string.
    const size_t start = s.find_first_not_of(' ', i);
    const size_t end = start == npos ? npos : s.find(' ', start);
    return end == npos ? s.size() : end;
}

// Greedy wrapping. With a width of 5 and a measure of 1 per character, "aa bb cc" tries "aa" (2),
// "aa bb" (5) and "aa bb cc" (8), so it emits "aa bb", skips the space and goes on with "cc". Each
// try measures the whole candidate line rather than adding up word widths.
template <class Measure>
void wrapParagraph(const std::string& p, float width, const Measure& measure, std::vector<std::string>& out) {
    if (p.empty()) {
        out.emplace_back();
        return;
    }
    size_t pos = 0;
    while (pos < p.size()) {
        // As many whole words as fit.
        size_t end = pos;
        for (size_t next = wordEnd(p, pos); measure(p.substr(pos, next - pos)) <= width; next = wordEnd(p, next)) {
            end = next;
            // Needed to end the loop: past the last word wordEnd keeps returning the same
            // position, and the same text would fit forever.
            if (end == p.size()) break;
        }
        if (end == pos) {
            // A word wider than the box: as many whole characters as fit,
            // at least one so the text always moves on.
            const size_t limit = wordEnd(p, pos);
            end = nextCharacter(p, pos);
            while (end < limit) {
                const size_t next = nextCharacter(p, end);
                if (measure(p.substr(pos, next - pos)) > width) break;
                end = next;
            }
        }
        out.push_back(p.substr(pos, end - pos));
        // The spaces where a line breaks belong to neither line.
        pos = std::min(p.find_first_not_of(' ', end), p.size());
    }
}

template <class Measure>
std::vector<std::string> breakLines(const std::string& text, float width, const Measure& measure) {
    std::vector<std::string> out;
    // Empty text gives no lines at all, while "a\n" gives two, the second one empty.
    if (text.empty()) return out;
    for (size_t start = 0;;) {
        const size_t newline = text.find('\n', start);
        std::string paragraph = text.substr(start, newline == npos ? npos : newline - start);
        // Drops the '\r' of a Windows line end, so that it is neither measured nor drawn.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (width > 0)
            wrapParagraph(paragraph, width, measure, out);
        else
            out.push_back(std::move(paragraph));
        if (newline == npos) break;
        start = newline + 1;
    }
    return out;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFace, float fontSize, Size dimensions,
                            TextAlign hAlign, VerticalAlign vAlign) {
    return createAutoreleased<Label>(text, fontFace, fontSize, dimensions, hAlign, vAlign);
}

bool Label::init(const std::string& text, const std::string& fontFace, float fontSize, Size dimensions,
                 TextAlign hAlign, VerticalAlign vAlign) {
    text_ = text;
    fontFace_ = fontFace;
    // The font file and size have to be in the style before layout runs, since it measures with
    // them.
    style_.fontFile = FontTable::shared().fontFileFor(fontFace);
    style_.fontSize = fontSize;
    dimensions_ = {std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height)};
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    layout();
    return true;
}

Label::~Label() { freeImage(); }

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setDimensions(float width, float height) {
    const Size dimensions{std::max(0.0f, width), std::max(0.0f, height)};
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    layout();
}

void Label::setHorizontalAlignment(TextAlign align) {
    if (align == hAlign_) return;
    hAlign_ = align;
    layout();
}

void Label::setVerticalAlignment(VerticalAlign align) {
    if (align == vAlign_) return;
    vAlign_ = align;
    layout();
}

void Label::setTextColor(Color4B color) {
    textColor_ = color;
    const Color3B fill{color.r, color.g, color.b};
    // Alpha is applied when the quad is drawn, so a change of alpha alone keeps the painted image.
    if (fill == style_.fill) return;
    style_.fill = fill;
    renderDirty_ = true;
}

void Label::setColor(Color3B color) { setTextColor({color.r, color.g, color.b, textColor_.a}); }

void Label::enableOutline(Color4B color, float size) {
    // A size of 0 or less turns the outline off. Layout is not run again here: the outline widens
    // the image's margin, not the content size.
    style_.outline = size > 0;
    style_.outlineColor = {color.r, color.g, color.b};
    style_.outlineSize = std::max(0.0f, size);
    renderDirty_ = true;
}

void Label::enableShadow(Color4B color, Size offset, int blur) {
    style_.shadow = true;
    style_.shadowOffset = {offset.width, offset.height};
    style_.shadowOpacity = color.a;
    style_.shadowBlur = static_cast<float>(std::max(0, blur));
    renderDirty_ = true;
}

void Label::layout() {
    renderDirty_ = true;
    lines_.clear();
    Platform* platform = Director::getInstance().getPlatform();
    if (!platform) {
        // With no platform there is nothing to measure with: the label keeps its box as size and
        // has no lines.
        ink_ = {0, 0, dimensions_.width, dimensions_.height};
        setContentSize(dimensions_);
        return;
    }
    TextRenderer& metrics = platform->text();
    const auto measure = [&](const std::string& s) { return metrics.measure(style_, s); };
    const std::vector<std::string> texts = breakLines(text_, dimensions_.width, measure);

    std::vector<float> widths;
    float widest = 0;
    for (const std::string& line : texts) {
        widths.push_back(measure(line));
        widest = std::max(widest, widths.back());
    }
    const float lineHeight = metrics.lineHeight(style_);
    const float textHeight = lineHeight * static_cast<float>(texts.size());
    const Size box{dimensions_.width > 0 ? dimensions_.width : widest,
                   dimensions_.height > 0 ? dimensions_.height : textHeight};

    float top = 0;
    // Text taller than its box gets a negative top here. Two lines of 30 centred in a box 40 high
    // give (40 - 60) / 2 = -10, so the text sticks out by 10 at both ends.
    if (vAlign_ == VerticalAlign::Center) top = (box.height - textHeight) / 2;
    if (vAlign_ == VerticalAlign::Bottom) top = box.height - textHeight;
    float left = 0, right = box.width;
    for (size_t i = 0; i < texts.size(); ++i) {
        float x = 0;
        if (hAlign_ == TextAlign::Center) x = (box.width - widths[i]) / 2;
        if (hAlign_ == TextAlign::Right) x = box.width - widths[i];
        left = std::min(left, x);
        right = std::max(right, x + widths[i]);
        lines_.push_back({texts[i], x, top + lineHeight * static_cast<float>(i)});
    }
    // In that example the ink runs from -10 to 50, which makes the image 60 high while the content
    // size stays 40.
    const float inkTop = std::min(0.0f, top), inkBottom = std::max(box.height, top + textHeight);
    ink_ = {left, inkTop, right - left, inkBottom - inkTop};
    setContentSize(box);
}

void Label::render() {
    // Cleared before anything can fail, so a font that does not open is not tried again at every
    // draw, but after the next change.
    renderDirty_ = false;
    freeImage();
    Platform* platform = Director::getInstance().getPlatform();
    if (lines_.empty() || !platform) return;
    // Room for the outline and the shadow around the glyphs at the edges.
    float margin = 0;
    if (style_.outline) margin += style_.outlineSize;
    if (style_.shadow)
        margin += style_.shadowBlur + std::max(std::abs(style_.shadowOffset.x), std::abs(style_.shadowOffset.y));
    // An outline of 2 with a shadow blurred by 3 and offset by (2, -4) gives 2 + 3 + 4 = 9 on
    // every side. Rounding up keeps the margin a whole number.
    margin = std::ceil(margin);

    std::vector<TextLine> placed = lines_;
    for (TextLine& line : placed) {
        // Moves the ink's top left corner to (margin, margin) of the image. This works on a copy,
        // as lines_ must stay relative to the box.
        line.x += margin - ink_.minX();
        line.y += margin - ink_.minY();
    }
    const Size size{ink_.size.width + 2 * margin, ink_.size.height + 2 * margin};
    TextRenderer& text = platform->text();
    ImageData out;
    if (!text.render(style_, placed, size, out)) {
        FontTable::shared().reportUnopenedFont(style_.fontFile);
        return;
    }
    image_ = out;
    imageOwner_ = &text;
    imageSize_ = size;
    // The lower left corner of the image in y-up space. For a box 40 high, ink down to 50 and a
    // margin of 3 it lies at 40 - 50 - 3 = -13.
    imageOrigin_ = {ink_.minX() - margin, getContentSize().height - ink_.maxY() - margin};
}

void Label::freeImage() {
    // The image goes back to the renderer that made it, which therefore has to outlive the label's
    // hold on it.
    if (imageOwner_) imageOwner_->free(image_);
    image_ = {};
    imageOwner_ = nullptr;
}

void Label::draw(DrawContext& context, const AffineTransform& toWorld) {
    const int alpha = getOpacity() * textColor_.a / 255;
    // Both alphas run from 0 to 255: 128 and 128 give 64. A result of 0 returns before render, so
    // an invisible label paints nothing and stays marked stale.
    if (alpha == 0) return;
    if (renderDirty_) render();
    if (image_.width <= 0 || image_.height <= 0) return;
    const AffineTransform imageToWorld = toWorld * AffineTransform{1, 0, 0, 1, imageOrigin_.x, imageOrigin_.y};
    Vertex quad[4];
    makeQuad(quad, imageToWorld, imageSize_, {255, 255, 255, static_cast<unsigned char>(alpha)});
    context.renderer->drawQuads(&image_, quad, 1);
}

}  // namespace zv
