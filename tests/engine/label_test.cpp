#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include "engine/scene/FontTable.h"
#include "tests/engine/EngineFixture.h"

using namespace zv;

namespace {

// The headless backend that also draws: it keeps what it was asked to render
// and the quads it was given.
class DrawingPlatform : public NullPlatform {
public:
    using NullPlatform::NullPlatform;

    struct Render {
        TextStyle style;
        std::vector<TextLine> lines;
        Size box;
    };

    [[nodiscard]] bool active() const override { return true; }
    // A quad is four vertices, so the list grows by 4 * count. It keeps growing from frame to
    // frame until a test clears it.
    void drawQuads(const ImageData*, const Vertex* vertices, size_t count) override {
        quads.insert(quads.end(), vertices, vertices + 4 * count);
    }
    // The base class decides whether rendering succeeds, and a failure is passed on unrecorded.
    // The handle is only a non-null marker, here the address of `renders`, by which free tells a
    // rendered image from an empty one.
    bool render(const TextStyle& style, const std::vector<TextLine>& lines, Size box, ImageData& out) override {
        if (!NullPlatform::render(style, lines, box, out)) return false;
        renders.push_back({style, lines, box});
        out.handle = &renders;
        return true;
    }
    void free(ImageData& image) override {
        if (image.handle) ++frees;
    }

    std::vector<Render> renders;
    std::vector<Vertex> quads;
    int frees = 0;
};

std::vector<std::string> texts(const Label& label) {
    std::vector<std::string> out;
    for (const TextLine& line : label.lines()) out.push_back(line.text);
    return out;
}

}  // namespace

class LabelTest : public EngineFixture {
protected:
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // label looks up its face.
    void writeFontTable(const std::string& contents) { std::ofstream(assets_ / FontTable::kFileName) << contents; }

    // Swaps in the drawing backend, so frames draw the scene.
    void drawFrames() {
        drawing_ = std::make_unique<DrawingPlatform>(assets_.string(), Size{1024, 768});
        Director::getInstance().setPlatform(drawing_.get());
    }

    // Outlives the director, which frees the labels' images through it.
    std::unique_ptr<DrawingPlatform> drawing_;
};

// The headless metrics: half the font size a character, 1.2 times it a line.
// At size 20 a character is 10 wide and a line 24 high.
TEST_F(LabelTest, WordsWrapAtTheBoxWidthAndLongWordsBreakBetweenCharacters) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // At width 75 seven characters fit, so "aaa bbb" (70) stays together. Spaces at a break are
    // dropped, however many. A word too long for a line starts on a new one instead of filling up
    // the current: "hi", then "abcde" at 50. Width counts characters, not UTF-8 bytes, so "ééé" is
    // 30 wide. A character wider than the box still gets its line. Empty text has no lines, but an
    // empty line between two breaks is kept.
    const Case cases[] = {
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"aaaa bbbb", 40, {"aaaa", "bbbb"}},
        {"ab\ncd ef", 100, {"ab", "cd ef"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"aa   bb", 30, {"aa", "bb"}},
        {"hi abcdefgh", 50, {"hi", "abcde", "fgh"}},
        {"x", 5, {"x"}},
        {"ééé ñññ", 35, {"ééé", "ñññ"}},
        {"日本語テキスト", 25, {"日本", "語テ", "キス", "ト"}},
        {"🙂🙂🙂 ok", 20, {"🙂🙂", "🙂", "ok"}},
        // No box: one line per "\n", however long.
        {"a long first line\nb", 0, {"a long first line", "b"}},
        {"", 100, {}},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF(c.text, "Arial", 20, {c.width, 0});
        EXPECT_EQ(texts(*label), c.lines) << c.text << " in " << c.width;
    }
}

TEST_F(LabelTest, LinesAreAlignedInsideTheBox) {
    struct Case {
        TextAlign h;
        VerticalAlign v;
        float x0, x1, y0;
    };
    // "ab" is 20 wide, "abcd" 40; two lines are 48 high in a 100 x 100 box.
    const Case cases[] = {
        {TextAlign::Left, VerticalAlign::Top, 0, 0, 0},
        {TextAlign::Center, VerticalAlign::Center, 40, 30, 26},
        {TextAlign::Right, VerticalAlign::Bottom, 80, 60, 52},
    };
    // Positions run from the box's top left corner, y downwards. Centred: (100 - 20) / 2 = 40,
    // (100 - 40) / 2 = 30 and (100 - 48) / 2 = 26. Right and bottom take the whole remainder: 80,
    // 60 and 52.
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF("ab\nabcd", "Arial", 20, {100, 100}, c.h, c.v);
        ASSERT_EQ(label->lines().size(), 2u);
        EXPECT_FLOAT_EQ(label->lines()[0].x, c.x0);
        EXPECT_FLOAT_EQ(label->lines()[1].x, c.x1);
        EXPECT_FLOAT_EQ(label->lines()[0].y, c.y0);
        EXPECT_FLOAT_EQ(label->lines()[1].y, c.y0 + 24);
    }

    // Changing the alignment lays the lines out again; with no box they
    // align within the widest line.
    Label* label = Label::createWithTTF("ab\nabcd", "Arial", 20);
    // The widest line is 40, so "ab", 20 wide, moves right by 20. Vertically the text fills its
    // own height, which leaves Bottom nothing to shift.
    label->setHorizontalAlignment(TextAlign::Right);
    EXPECT_FLOAT_EQ(label->lines()[0].x, 20);
    label->setVerticalAlignment(VerticalAlign::Bottom);
    EXPECT_FLOAT_EQ(label->lines()[0].y, 0);
}

TEST_F(LabelTest, ContentSizeIsTheBoxWhenGivenElseTheTextsExtent) {
    Label* label = Label::createWithTTF("ab\nabcd", "Arial", 20);
    EXPECT_EQ(label->getContentSize(), (Size{40, 48}));

    label->setString("one more line\nof text\nhere");
    EXPECT_EQ(label->getContentSize(), (Size{130, 72}));
    EXPECT_EQ(label->describeText(), "one more line\nof text\nhere");

    // Text past the box's bottom is still laid out; the box stays the size.
    label->setDimensions(45, 30);
    EXPECT_EQ(label->getContentSize(), (Size{45, 30}));
    // Four characters fit in 45, so "of text" splits as well. The sixth line starts at 120, well
    // below the 30 high box.
    EXPECT_EQ(texts(*label), (std::vector<std::string>{"one", "more", "line", "of", "text", "here"}));
    EXPECT_FLOAT_EQ(label->lines().back().y, 5 * 24);

    // A box with only a width grows down with the text.
    label->setDimensions(80, 0);
    // "one more" is exactly 80 wide and still fits; with "line", "of text" and "here" that makes
    // four lines.
    EXPECT_EQ(label->getContentSize(), (Size{80, 4 * 24}));
}

TEST_F(LabelTest, FacesResolveThroughTheFontTableAndUnknownOnesAreLoggedOnce) {
    writeFontTable(
        "# faces the game asks for\n"
        "PineappleDemo = fonts/pineapple.ttf  # the children's face\n"
        "Arial=LiberationSans-Regular.ttf\r\n"
        "no equals sign here\n");
    struct Case {
        std::string face;
        std::string file;  // in the asset folder; empty for the default font
    };
    const Case cases[] = {
        {"PineappleDemo", "fonts/pineapple.ttf"},
        {"Arial", "LiberationSans-Regular.ttf"},
        {"ComicNeue-Bold.OTF", "ComicNeue-Bold.OTF"},
        {"Nope", ""},
        {"Nope", ""},
    };
    for (const Case& c : cases) {
        // The test creates none of these font files: working out the path does not need the file
        // to exist. The .OTF name is not in the table and is taken as a file in the asset folder,
        // whereas "Nope" ends up with an empty path.
        Label* label = Label::createWithTTF("hi", c.face, 20);
        const std::string expected = c.file.empty() ? "" : (assets_ / c.file).string();
        EXPECT_EQ(label->getTextStyle().fontFile, expected) << c.face;
        // The label keeps the face it was asked for, even after falling back to the default font.
        EXPECT_EQ(label->getFontFace(), c.face);
        EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    }
    EXPECT_EQ(warnings(), (std::vector<std::string>{"fonts.map line 4: expected Face=file, got \"no equals sign here\"",
                                                    "font face \"Nope\" is not in fonts.map; using the default font"}));
}

TEST_F(LabelTest, WithoutAFontTableEveryFaceIsLoggedOnceAndUsesTheDefaultFont) {
    // Three labels but two different faces, hence two warnings.
    for (const char* face : {"PineappleDemo", "Arial", "PineappleDemo"})
        EXPECT_EQ(Label::createWithTTF("hi", face, 20)->getTextStyle().fontFile, "");
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "font face \"PineappleDemo\": no fonts.map in the asset folder; using the default font",
                              "font face \"Arial\": no fonts.map in the asset folder; using the default font"}));
}

TEST_F(LabelTest, RendersOnlyAtADrawAfterTheTextOrStyleChanged) {
    drawFrames();
    Label* label = Label::createWithTTF("one", "Arial", 20);
    layer->addChild(label);
    label->setString("two");
    label->setString("three");
    EXPECT_TRUE(drawing_->renders.empty());

    // Three frames share one image, made from the last of the strings set before the first draw.
    frames(3);
    ASSERT_EQ(drawing_->renders.size(), 1u);
    EXPECT_EQ(drawing_->renders[0].lines[0].text, "three");

    // Opacity and the fill's alpha only tint the same image.
    label->setOpacity(100);
    label->setTextColor({255, 255, 255, 128});
    // Setting the text it already has does not count as a change.
    label->setString("three");
    frames(1);
    EXPECT_EQ(drawing_->renders.size(), 1u);
    // In whole numbers 12800 / 255 is 50, so opacity and fill alpha multiply.
    EXPECT_EQ(drawing_->quads.back().color.a, 100 * 128 / 255);

    label->setColor(Color3B::yellow());
    frames(1);
    // Both effects are set before the next frame and so share one new image, the third after those
    // for the text and the colour.
    label->enableOutline({255, 255, 255, 255}, 0.8f);
    label->enableShadow({0, 0, 0, 230}, {2, -2}, 1);
    frames(2);
    ASSERT_EQ(drawing_->renders.size(), 3u);
    const TextStyle& style = drawing_->renders.back().style;
    EXPECT_EQ(style.fill, Color3B::yellow());
    EXPECT_TRUE(style.outline);
    EXPECT_FLOAT_EQ(style.outlineSize, 0.8f);
    EXPECT_TRUE(style.shadow);
    EXPECT_EQ(style.shadowOffset, (Vec2{2, -2}));
    EXPECT_EQ(style.shadowOpacity, 230);
    EXPECT_FLOAT_EQ(style.shadowBlur, 1);
    // Each new image frees the one before.
    EXPECT_EQ(drawing_->frees, 2);

    // A label at opacity 0 is not rendered until it shows again.
    label->setString("four");
    // The new text waits while the label is hidden and costs one render once it shows.
    label->setOpacity(0);
    frames(1);
    EXPECT_EQ(drawing_->renders.size(), 3u);
    label->setOpacity(255);
    frames(1);
    EXPECT_EQ(drawing_->renders.size(), 4u);
}

TEST_F(LabelTest, TheImageCoversTheBoxAndTheTextBelowIt) {
    drawFrames();
    struct Case {
        float outline;
        Size image;
        Vec2 firstLine;   // where the first line is drawn inside the image
        Vec2 bottomLeft;  // the quad's corners in the world
        Vec2 topRight;
    };
    // A 45 x 30 box centred on (200, 100) holding three lines (72 high).
    const Case cases[] = {
        {0, {45, 72}, {0, 0}, {177.5f, 43}, {222.5f, 115}},
        {2, {49, 76}, {2, 2}, {175.5f, 41}, {224.5f, 117}},
    };
    // Without an outline the box's top is at 100 + 15 = 115, the text reaches down 72 to 43, and
    // the sides are at 200 - 22.5 and 200 + 22.5. An outline of 2 adds 2 on each side, so the
    // image is 49 x 76 and the first line starts at (2, 2) inside it.
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF("aaaa bbbb cccc", "Arial", 20, {45, 30});
        label->setPosition(200, 100);
        if (c.outline > 0) label->enableOutline({0, 0, 0, 255}, c.outline);
        layer->addChild(label);
        // Drops the previous case's vertices, so the four expected below belong to this label
        // alone.
        drawing_->quads.clear();
        frames(1);
        const DrawingPlatform::Render& render = drawing_->renders.back();
        EXPECT_EQ(render.box, c.image);
        EXPECT_EQ(render.lines.size(), 3u);
        EXPECT_EQ((Vec2{render.lines[0].x, render.lines[0].y}), c.firstLine);
        ASSERT_EQ(drawing_->quads.size(), 4u);
        // Vertex 0 is the bottom left corner and vertex 3 the top right.
        EXPECT_FLOAT_EQ(drawing_->quads[0].x, c.bottomLeft.x);
        EXPECT_FLOAT_EQ(drawing_->quads[0].y, c.bottomLeft.y);
        EXPECT_FLOAT_EQ(drawing_->quads[3].x, c.topRight.x);
        EXPECT_FLOAT_EQ(drawing_->quads[3].y, c.topRight.y);
        // Otherwise the next case's frame would draw this label too.
        label->removeFromParent();
    }
}

TEST_F(LabelTest, AFontThatCannotBeOpenedIsLoggedOnceByFileAndDrawsNothing) {
    writeFontTable("PineappleDemo=missing.ttf\n");
    drawFrames();
    Label* label = Label::createWithTTF("hello", "PineappleDemo", 20);
    layer->addChild(label);
    // A second label with the same face, and later a changed text, lead to the same missing file;
    // the warning goes by file and appears once.
    layer->addChild(Label::createWithTTF("again", "PineappleDemo", 20));
    frames(2);
    label->setString("changed");
    frames(2);
    EXPECT_TRUE(drawing_->quads.empty());
    EXPECT_EQ(warnings(),
              (std::vector<std::string>{"cannot open font \"" + (assets_ / "missing.ttf").string() + "\""}));
}
