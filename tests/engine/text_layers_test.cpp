// A label's layers laid on its canvas: the shadow, faded where it lies, under
// the outline and the fill.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/TextLayers.h"

namespace {

struct Pixels {
    Pixels(int w, int h) : data(static_cast<size_t>(w * h), 0), canvas{data.data(), w, h, static_cast<size_t>(w) * 4} {}
    std::vector<uint32_t> data;
    zv::Canvas canvas;
};

// Every line as a 6 x 4 block of its colour at (2, 3), moved by (dx, dy);
// outlined, a pixel larger on every side.
void drawBlock(const zv::Canvas& onto, bool outlined, zv::Color3B color, int dx, int dy) {
    const int grow = outlined ? 1 : 0;
    for (int y = 3 - grow; y < 7 + grow; ++y)
        for (int x = 2 - grow; x < 8 + grow; ++x) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < onto.width && py < onto.height) onto.row(py)[px] = zv::argb(color, 255);
        }
}

}  // namespace

// The shadow is laid straight onto the clear canvas: what shows is what a
// shadow drawn on a canvas of its own, laid over the clear one at the
// shadow's opacity, would leave, with the outline and fill on top.
TEST(TextLayersTest, TheShadowFadedOnTheCanvasIsTheShadowLaidOverIt) {
    zv::TextStyle style;
    style.fill = {250, 200, 10};
    style.outline = true;
    style.outlineSize = 1;
    style.outlineColor = {20, 40, 200};
    style.shadow = true;
    style.shadowOffset = {3, -2};
    style.shadowBlur = 1;
    for (const unsigned opacity : {255u, 128u, 1u}) {
        style.shadowOpacity = opacity;
        Pixels painted(16, 14);
        zv::paintLabel(style, painted.canvas, drawBlock);

        Pixels shadow(16, 14), expected(16, 14);
        drawBlock(shadow.canvas, true, zv::Color3B::black(), 3 - 1, 2 - 1);
        zv::blurAlpha(shadow.canvas, 1);
        zv::composite(expected.canvas, shadow.canvas, 0, 0, opacity);
        Pixels layer(16, 14);
        drawBlock(layer.canvas, true, style.outlineColor, -1, -1);
        zv::composite(expected.canvas, layer.canvas, 0, 0, 255);
        Pixels fill(16, 14);
        drawBlock(fill.canvas, false, style.fill, 0, 0);
        zv::composite(expected.canvas, fill.canvas, 0, 0, 255);
        EXPECT_EQ(painted.data, expected.data) << "opacity " << opacity;
    }
}
