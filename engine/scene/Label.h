#pragma once

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"

namespace zv {

// A text in a font face (looked up in the font table) at a size. The engine
// lays the text out with the platform's metrics: with no dimensions each
// "\n" starts a line and the content size is the text's extent; with
// dimensions the words wrap at the box width, a word wider than the box
// breaks between characters, and the content size is the box. Text that
// runs past the box's height is still laid out and drawn. The backend
// renders the lines into one image when the text or its style has changed,
// at the next draw.
class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFace, float fontSize,
                                Size dimensions = {0, 0}, TextAlign hAlign = TextAlign::Left,
                                VerticalAlign vAlign = VerticalAlign::Top);
    bool init(const std::string& text, const std::string& fontFace, float fontSize, Size dimensions, TextAlign hAlign,
              VerticalAlign vAlign);
    ~Label() override;

    // UTF-8.
    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    // The wrap box; 0 on an axis means the text's own extent on that axis.
    void setDimensions(float width, float height);
    [[nodiscard]] Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlign align);
    [[nodiscard]] TextAlign getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(VerticalAlign align);
    [[nodiscard]] VerticalAlign getVerticalAlignment() const { return vAlign_; }

    // The fill colour; its alpha multiplies the node's opacity.
    void setTextColor(Color4B color);
    [[nodiscard]] Color4B getTextColor() const { return textColor_; }
    // The fill colour, keeping the fill's alpha.
    void setColor(Color3B color);
    void enableOutline(Color4B color, float size);
    // The backend draws shadows in one tint; the colour's alpha is the
    // shadow's opacity.
    void enableShadow(Color4B color, Size offset, int blur);

    [[nodiscard]] const std::string& getFontFace() const { return fontFace_; }
    [[nodiscard]] float getFontSize() const { return style_.fontSize; }
    // What the text is rendered with: the font file the face resolved to
    // (empty for the backend's default font), colours, outline, shadow.
    [[nodiscard]] const TextStyle& getTextStyle() const { return style_; }

    // The laid-out lines, positioned inside the box (origin top-left, y down).
    [[nodiscard]] const std::vector<TextLine>& lines() const { return lines_; }

    void draw(DrawContext& context, const AffineTransform& toWorld) override;
    [[nodiscard]] std::string describeText() const override { return text_; }

    Label() = default;

private:
    // A label is made with its text and font; the bare init is not one.
    using Node::init;
    void layout();
    void render();
    void freeImage();

    std::string text_;
    std::string fontFace_;
    TextStyle style_;
    Color4B textColor_;
    Size dimensions_;
    TextAlign hAlign_ = TextAlign::Left;
    VerticalAlign vAlign_ = VerticalAlign::Top;
    std::vector<TextLine> lines_;
    // Everything the lines cover, the box included (origin top-left, y down).
    Rect ink_;

    bool renderDirty_ = true;
    ImageData image_;
    TextRenderer* imageOwner_ = nullptr;
    // Where the image sits in the node's space (y up), and its size there.
    Vec2 imageOrigin_;
    Size imageSize_;
};

}  // namespace zv
