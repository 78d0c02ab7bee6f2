// What an opaque image hides is not drawn: the opaque box each loader
// measures, and the quads the frame passes on beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/ImageCoverage.h"
#include "engine/scene/OcclusionCuller.h"
#include "engine/scene/Sprite.h"

namespace {

// Width x height pixels, each opaque where `opaque` says so and clear
// elsewhere; a pixel at 254 counts as clear.
std::vector<unsigned char> alphaImage(int width, int height, const std::vector<bool>& opaque, unsigned char other = 0) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width * height) * 4, 90);
    for (size_t i = 0; i < opaque.size(); ++i) rgba[i * 4 + 3] = opaque[i] ? 255 : other;
    return rgba;
}

std::vector<bool> boxes(int width, int height, const std::vector<zv::PixelBox>& filled) {
    std::vector<bool> opaque(static_cast<size_t>(width * height), false);
    for (const zv::PixelBox& box : filled)
        for (int y = box.top; y < box.top + box.height; ++y)
            for (int x = box.left; x < box.left + box.width; ++x) opaque[static_cast<size_t>(y * width + x)] = true;
    return opaque;
}

zv::PixelBox coreOf(int width, int height, const std::vector<bool>& opaque, unsigned char other = 0) {
    const std::vector<unsigned char> rgba = alphaImage(width, height, opaque, other);
    return zv::measureCoverage(rgba.data(), width, height, static_cast<size_t>(width) * 4).opaqueCore;
}

}  // namespace

// The largest opaque box, less a pixel on each side a smooth scale would
// read beyond it; the image's own edges need no such margin.
TEST(OpaqueCoreTest, IsTheLargestOpaqueBoxLessTheMarginASmoothScaleReads) {
    struct Case {
        const char* what;
        std::vector<zv::PixelBox> filled;
        zv::PixelBox core;
    };
    const Case cases[] = {
        {"opaque all over", {{0, 0, 20, 12}}, {0, 0, 20, 12}},
        {"a block in the middle", {{5, 3, 6, 5}}, {6, 4, 4, 3}},
        {"a band across the bottom", {{0, 8, 20, 4}}, {0, 9, 20, 3}},
        {"an L: its longer arm", {{0, 0, 4, 12}, {0, 9, 20, 3}}, {0, 10, 20, 2}},
        {"a block too thin to keep", {{5, 3, 2, 5}}, {}},
        {"nothing opaque", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(coreOf(20, 12, boxes(20, 12, c.filled)), c.core) << c.what;
    EXPECT_EQ(coreOf(20, 12, boxes(20, 12, {}), 254), zv::PixelBox{}) << "almost opaque is not opaque";
}

// Against every box of small random images: the box found is all opaque and
// none is larger.
TEST(OpaqueCoreTest, FindsALargestOpaqueBoxOfAnyShape) {
    std::mt19937 random(7);
    constexpr int kW = 11, kH = 9;
    for (int round = 0; round < 200; ++round) {
        std::vector<bool> opaque(kW * kH);
        for (size_t i = 0; i < opaque.size(); ++i) opaque[i] = random() % 5 != 0;
        auto allOpaque = [&](int l, int t, int w, int h) {
            for (int y = t; y < t + h; ++y)
                for (int x = l; x < l + w; ++x)
                    if (!opaque[static_cast<size_t>(y * kW + x)]) return false;
            return true;
        };
        // The largest box, and the largest too thin to keep anything once
        // the margin is off.
        int largest = 0, largestThin = 0;
        for (int t = 0; t < kH; ++t)
            for (int l = 0; l < kW; ++l)
                for (int h = 1; t + h <= kH; ++h)
                    for (int w = 1; l + w <= kW; ++w) {
                        if (!allOpaque(l, t, w, h)) continue;
                        largest = std::max(largest, w * h);
                        if (w < 3 || h < 3) largestThin = std::max(largestThin, w * h);
                    }
        // An image with no clear pixel at its edges keeps the box whole:
        // frame it in clear pixels two wide and take off the margin's share.
        std::vector<bool> framed((kW + 4) * (kH + 4), false);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                framed[static_cast<size_t>((y + 2) * (kW + 4) + x + 2)] = opaque[static_cast<size_t>(y * kW + x)];
        const zv::PixelBox core = coreOf(kW + 4, kH + 4, framed);
        const zv::PixelBox found{core.left - 3, core.top - 3, core.width + 2, core.height + 2};
        if (core.width == 0) {
            EXPECT_EQ(largestThin, largest) << "round " << round << ": only a thin box may leave nothing";
            continue;
        }
        EXPECT_TRUE(allOpaque(found.left, found.top, found.width, found.height)) << "round " << round;
        EXPECT_EQ(found.width * found.height, largest) << "round " << round;
    }
}

namespace {

// Keeps every batch handed on, in order.
class BatchRecorder : public zv::Renderer {
public:
    struct Batch {
        const zv::ImageData* image;
        std::vector<zv::Vertex> vertices;
    };
    [[nodiscard]] bool active() const override { return true; }
    void setDesignSize(zv::Size) override {}
    void beginFrame() override { batches.clear(); }
    void drawQuads(const zv::ImageData* image, const zv::Vertex* vertices, size_t quadCount) override {
        batches.push_back({image, {vertices, vertices + quadCount * 4}});
    }
    void endFrame() override { ++shown; }
    bool saveScreenshot(const std::string&) override {
        batchesAtShot = batches.size();
        return true;
    }

    std::vector<Batch> batches;
    size_t batchesAtShot = 0;
    int shown = 0;
};

// A 100 x 100 image held whole, opaque inside `core` (all over, it is an
// opaque image, as a loader would mark it).
zv::ImageData imageWithCore(zv::PixelBox core) {
    static int handle;
    zv::ImageData image(100, 100, &handle);
    image.opaqueCore = core;
    image.opaque = core == zv::PixelBox{0, 0, 100, 100};
    return image;
}

// The area the quads of a batch cover.
float areaOf(const std::vector<zv::Vertex>& quads) {
    float area = 0;
    for (size_t p = 0; p < quads.size(); p += 4) area += (quads[p + 1].x - quads[p].x) * (quads[p + 2].y - quads[p].y);
    return area;
}

// The image drawn `size` wide and high with its bottom-left corner at
// `at`, rotated by `degrees` about it, faded to `alpha`.
std::vector<zv::Vertex> quadOf(const zv::ImageData& image, zv::Vec2 at, float size, unsigned char alpha = 255,
                               float degrees = 0) {
    zv::AffineTransform place{1, 0, 0, 1, at.x, at.y};
    if (degrees != 0) {
        const float r = degrees * 3.14159265f / 180;
        place = place * zv::AffineTransform{std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 0, 0};
    }
    std::vector<zv::Vertex> quad(4);
    zv::makeImageQuad(quad.data(), place, image, {size, size}, {255, 255, 255, alpha});
    return quad;
}

class OcclusionCullerTest : public ::testing::Test {
protected:
    OcclusionCullerTest() { culler.setTarget(&recorder); }
    void draw(const zv::ImageData* image, const std::vector<zv::Vertex>& quads) {
        culler.drawQuads(image, quads.data(), quads.size() / 4);
    }
    BatchRecorder recorder;
    // Boxes of any size hide here; the least that does in the game has a
    // test of its own.
    zv::OcclusionCuller culler{0};
    zv::ImageData opaqueAllOver = imageWithCore({0, 0, 100, 100});
    zv::ImageData clear = imageWithCore({});
};

}  // namespace

TEST_F(OcclusionCullerTest, WhatAnUnfadedOpaqueImageHidesIsNotDrawnAndTheRestIsInOrder) {
    struct Case {
        const char* what;
        unsigned char coverAlpha;
        float coverDegrees;
        bool hidden;
    };
    const Case cases[] = {
        {"unfaded, upright: hides", 255, 0, true},
        {"faded: hides nothing", 254, 0, false},
        {"turned: hides nothing", 255, 10, false},
    };
    for (const Case& c : cases) {
        culler.beginFrame();
        draw(&clear, quadOf(clear, {20, 20}, 50));
        draw(&opaqueAllOver, quadOf(opaqueAllOver, {0, 0}, 100, c.coverAlpha, c.coverDegrees));
        draw(&clear, quadOf(clear, {20, 20}, 50));
        culler.endFrame();
        ASSERT_EQ(recorder.batches.size(), c.hidden ? 2u : 3u) << c.what;
        EXPECT_EQ(recorder.batches.back().image, &clear) << c.what << ": drawn above, it shows";
        EXPECT_EQ(recorder.batches[c.hidden ? 0 : 1].image, &opaqueAllOver) << c.what;
    }
    EXPECT_EQ(recorder.shown, 3);
}

// Only the image's opaque box hides; an image the backend holds nothing of
// hides nothing, and neither does a clear one.
TEST_F(OcclusionCullerTest, OnlyTheOpaqueBoxOfAnImageTheBackendHoldsHides) {
    const zv::ImageData framed = imageWithCore({10, 10, 80, 80});
    zv::ImageData nothingHeld = opaqueAllOver;
    nothingHeld.handle = nullptr;
    culler.beginFrame();
    draw(nullptr, quadOf(clear, {12, 12}, 70));  // inside the box: hidden
    draw(nullptr, quadOf(clear, {5, 30}, 20));   // reaching past its left side: shown
    draw(nullptr, quadOf(clear, {20, 20}, 10));  // inside the box too
    draw(&nothingHeld, quadOf(nothingHeld, {0, 0}, 100));
    draw(&clear, quadOf(clear, {0, 0}, 100));
    draw(&framed, quadOf(framed, {0, 0}, 100));
    culler.endFrame();
    // The two quads inside the box are gone; the one reaching past it is
    // cut at its side; the images above are whole, the framed one in two.
    ASSERT_EQ(recorder.batches.size(), 5u);
    const std::vector<zv::Vertex>& reaching = recorder.batches[0].vertices;
    EXPECT_EQ(reaching[0].x, 5);
    EXPECT_EQ(reaching[1].x, 10);
    EXPECT_EQ(recorder.batches[1].image, &nothingHeld);
    EXPECT_EQ(recorder.batches[2].image, &clear);
    EXPECT_EQ(recorder.batches[2].vertices[0].x, 0);
    EXPECT_EQ(recorder.batches[3].image, &framed);
    EXPECT_TRUE(recorder.batches[4].image->opaque && recorder.batches[4].image->handle == framed.handle);
}

// A quad hidden along a whole band at one side is cut back to what shows:
// its corners move onto the box's edge and its texture coordinates with them.
TEST_F(OcclusionCullerTest, AQuadHiddenAlongABandIsCutToWhatShows) {
    // A shelf 100 wide whose lower 40 rows of 100 are opaque, drawn over a
    // background image twice its size.
    const zv::ImageData shelf = imageWithCore({0, 60, 100, 40});
    culler.beginFrame();
    draw(&opaqueAllOver, quadOf(opaqueAllOver, {0, 0}, 200));
    draw(&shelf, quadOf(shelf, {0, 0}, 200));
    culler.endFrame();
    ASSERT_EQ(recorder.batches.size(), 3u);
    const std::vector<zv::Vertex>& background = recorder.batches[0].vertices;
    // Bottom-left, bottom-right, top-left, top-right: the bottom 80 design
    // units, 0.4 of the image, are hidden.
    EXPECT_FLOAT_EQ(background[0].y, 80);
    EXPECT_FLOAT_EQ(background[1].y, 80);
    EXPECT_FLOAT_EQ(background[0].v, 0.6f);
    EXPECT_FLOAT_EQ(background[1].v, 0.6f);
    EXPECT_FLOAT_EQ(background[2].y, 200);
    EXPECT_FLOAT_EQ(background[2].v, 0);
    EXPECT_FLOAT_EQ(background[1].x, 200);
    EXPECT_FLOAT_EQ(background[1].u, 1);
    // The shelf in two: above its opaque rows blended, those rows copied.
    const std::vector<zv::Vertex>& blended = recorder.batches[1].vertices;
    const std::vector<zv::Vertex>& copied = recorder.batches[2].vertices;
    ASSERT_EQ(blended.size(), 4u);
    ASSERT_EQ(copied.size(), 4u);
    EXPECT_EQ(recorder.batches[1].image, &shelf);
    EXPECT_TRUE(recorder.batches[2].image->opaque && recorder.batches[2].image->handle == shelf.handle);
    EXPECT_FLOAT_EQ(blended[0].y, 80);
    EXPECT_FLOAT_EQ(blended[2].y, 200);
    EXPECT_FLOAT_EQ(copied[0].y, 0);
    EXPECT_FLOAT_EQ(copied[0].v, 1);
    EXPECT_FLOAT_EQ(copied[2].y, 80);
    EXPECT_FLOAT_EQ(copied[2].v, 0.6f);
}

// Under a cover in its middle (a card over the scene), a quad keeps the
// bands below and above the cover and the strips beside it, and nothing of
// what the cover hides; each piece shows its own part of the image.
TEST_F(OcclusionCullerTest, AQuadHiddenInItsMiddleKeepsThePiecesAroundTheCover) {
    const zv::ImageData card = imageWithCore({20, 30, 60, 40});
    culler.beginFrame();
    draw(&clear, quadOf(clear, {0, 0}, 100));
    draw(&card, quadOf(card, {0, 0}, 100));
    culler.endFrame();
    ASSERT_EQ(recorder.batches.size(), 3u);
    const std::vector<zv::Vertex>& pieces = recorder.batches[0].vertices;
    ASSERT_EQ(pieces.size(), 16u);
    // The card itself: its rim blended, its opaque box copied, all of it once.
    EXPECT_FLOAT_EQ(areaOf(recorder.batches[1].vertices) + areaOf(recorder.batches[2].vertices), 100 * 100);
    EXPECT_FLOAT_EQ(areaOf(recorder.batches[2].vertices), 60 * 40);
    EXPECT_TRUE(recorder.batches[2].image->opaque);
    for (size_t p = 0; p < pieces.size(); p += 4) {
        const zv::Vertex* q = &pieces[p];
        // Hidden: the card's core, design x 20..80, y 30..70 (rows 30..70
        // from the top of 100).
        const float midX = (q[0].x + q[1].x) / 2, midY = (q[0].y + q[2].y) / 2;
        EXPECT_FALSE(midX > 20 && midX < 80 && midY > 30 && midY < 70) << "piece " << p / 4;
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(q[i].u, q[i].x / 100) << "piece " << p / 4;
            EXPECT_FLOAT_EQ(q[i].v, 1 - q[i].y / 100) << "piece " << p / 4;
        }
    }
    EXPECT_FLOAT_EQ(areaOf(pieces), 100 * 100 - 60 * 40) << "every pixel around the card, once";
}

// Wherever a cover overlaps a quad, the pieces fill exactly what it leaves
// and keep their texture coordinates within the image (a backend refuses a
// batch with any beyond 0 to 1, and rounding must not push one out).
TEST_F(OcclusionCullerTest, PiecesFillWhatTheCoverLeavesWithCoordinatesInTheImage) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> at(0, 300), side(1, 200);
    for (int round = 0; round < 300; ++round) {
        const zv::Vec2 quadAt{at(random), at(random)}, coverAt{at(random), at(random)};
        const float quadSide = side(random), coverSide = side(random);
        culler.beginFrame();
        draw(&clear, quadOf(clear, quadAt, quadSide));
        draw(&opaqueAllOver, quadOf(opaqueAllOver, coverAt, coverSide));
        culler.endFrame();
        const auto overlap = [](float a, float aSide, float b, float bSide) {
            return std::max(0.0f, std::min(a + aSide, b + bSide) - std::max(a, b));
        };
        const float hidden =
            overlap(quadAt.x, quadSide, coverAt.x, coverSide) * overlap(quadAt.y, quadSide, coverAt.y, coverSide);
        float area = 0;
        if (recorder.batches.size() == 2) {
            const std::vector<zv::Vertex>& pieces = recorder.batches[0].vertices;
            area = areaOf(pieces);
            for (const zv::Vertex& corner : pieces)
                ASSERT_TRUE(corner.u >= 0 && corner.u <= 1 && corner.v >= 0 && corner.v <= 1)
                    << "round " << round << ": " << corner.u << ", " << corner.v;
        }
        EXPECT_NEAR(area, quadSide * quadSide - hidden, 0.01f * quadSide) << "round " << round;
    }
}

// In the game, a small opaque box (a sprite's) neither hides nor splits:
// it would cost more draw calls than the pixels it saves.
TEST_F(OcclusionCullerTest, ASmallOpaqueBoxNeitherHidesNorSplits) {
    zv::OcclusionCuller game;
    game.setTarget(&recorder);
    const zv::ImageData card = imageWithCore({20, 30, 60, 40});
    const float smallSide = 120, largeSide = 400;  // boxes of 72 x 48 and 240 x 160
    for (const float side : {smallSide, largeSide}) {
        game.beginFrame();
        const std::vector<zv::Vertex> under = quadOf(clear, {side * 0.3f, side * 0.4f}, side * 0.2f);
        game.drawQuads(&clear, under.data(), 1);
        const std::vector<zv::Vertex> cardQuad = quadOf(card, {0, 0}, side);
        game.drawQuads(&card, cardQuad.data(), 1);
        game.endFrame();
        // Small: what lies under, and the card whole; large: the card in two.
        ASSERT_EQ(recorder.batches.size(), 2u) << side;
        EXPECT_EQ(recorder.batches.front().image == &clear, side == smallSide) << side << ": what lies under";
        EXPECT_EQ(recorder.batches.back().image->opaque, side == largeSide) << side << ": the card split";
    }
}

// In a batch of many quads, the hidden ones go and the rest keep their
// order; a shot reads the frame with everything in it.
TEST_F(OcclusionCullerTest, ABatchLosesOnlyItsHiddenQuadsAndAShotSeesTheWholeFrame) {
    std::vector<zv::Vertex> drops;
    for (float x : {10.0f, 150.0f, 30.0f, 170.0f}) {
        const std::vector<zv::Vertex> drop = quadOf(clear, {x, 10}, 5);
        drops.insert(drops.end(), drop.begin(), drop.end());
    }
    culler.beginFrame();
    draw(&clear, drops);
    draw(&opaqueAllOver, quadOf(opaqueAllOver, {0, 0}, 100));
    EXPECT_TRUE(culler.saveScreenshot("frame.png"));
    EXPECT_EQ(recorder.batchesAtShot, 2u);
    culler.endFrame();
    ASSERT_EQ(recorder.batches.size(), 2u) << "nothing drawn twice";
    const std::vector<zv::Vertex>& kept = recorder.batches[0].vertices;
    ASSERT_EQ(kept.size(), 8u);
    EXPECT_EQ(kept[0].x, 150);
    EXPECT_EQ(kept[4].x, 170);
}

namespace {

zv::ImageShape shapeOf(int width, int height, const std::vector<bool>& filled) {
    const std::vector<unsigned char> rgba = alphaImage(width, height, filled);
    return zv::measureCoverage(rgba.data(), width, height, static_cast<size_t>(width) * 4).shape;
}

std::vector<zv::PixelBox> boxesOf(const zv::ImageShape& shape) {
    return {shape.boxes.begin(), shape.boxes.begin() + static_cast<std::ptrdiff_t>(shape.count)};
}

}  // namespace

// An image with clear space inside its held box keeps the boxes of 16-pixel
// cells that hold a pixel with any alpha or touch one, and none where the
// boxes would leave out too little.
TEST(ImageShapeTest, KeepsTheCellsThatDrawAnything) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<zv::PixelBox> filled;
        std::vector<zv::PixelBox> shape;
    };
    const Case cases[] = {
        {"blobs in opposite corners", 64, 64, {{0, 0, 10, 10}, {50, 50, 14, 14}}, {{0, 0, 16, 16}, {48, 48, 16, 16}}},
        {"a blob up to a cell's edge takes the next cells, which a smooth scale reads",
         64,
         64,
         {{0, 0, 16, 16}, {50, 50, 14, 14}},
         {{0, 0, 32, 32}, {48, 48, 16, 16}}},
        {"a ring keeps its sides",
         128,
         96,
         {{0, 0, 128, 8}, {0, 88, 128, 8}, {0, 0, 8, 96}, {120, 0, 8, 96}},
         {{0, 0, 128, 16}, {0, 16, 16, 64}, {112, 16, 16, 64}, {0, 80, 128, 16}}},
        {"filled all over", 64, 64, {{0, 0, 64, 64}}, {}},
        {"one blob: its held box is its shape", 64, 64, {{10, 10, 40, 40}}, {}},
        {"too small to be worth cutting", 24, 24, {{0, 0, 2, 2}, {22, 22, 2, 2}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxesOf(shapeOf(c.width, c.height, boxes(c.width, c.height, c.filled))), c.shape) << c.what;
}

// Whatever the image, the boxes hold every pixel a smooth scale draws with
// any alpha (each such pixel and its neighbours) exactly once, within the
// held box, and leave out at least an eighth of it.
TEST(ImageShapeTest, HoldsEveryPixelThatDrawsOnce) {
    std::mt19937 random(11);
    constexpr int kW = 150, kH = 110;
    std::uniform_int_distribution<int> at(0, kW - 1), side(1, 40), blobs(1, 5);
    int shaped = 0;
    for (int round = 0; round < 100; ++round) {
        std::vector<zv::PixelBox> filled;
        for (int b = blobs(random); b > 0; --b)
            filled.push_back({at(random) % kW, at(random) % kH, side(random), side(random)});
        for (zv::PixelBox& box : filled) {
            box.width = std::min(box.width, kW - box.left);
            box.height = std::min(box.height, kH - box.top);
        }
        const std::vector<bool> opaque = boxes(kW, kH, filled);
        const std::vector<unsigned char> rgba = alphaImage(kW, kH, opaque);
        const zv::Coverage coverage = zv::measureCoverage(rgba.data(), kW, kH, static_cast<size_t>(kW) * 4);
        const zv::ImageShape& shape = coverage.shape;
        if (shape.count == 0) continue;
        ++shaped;
        ASSERT_LE(shape.count, zv::ImageShape::kMostBoxes);
        const zv::PixelBox shown = coverage.shown;
        long long area = 0;
        for (const zv::PixelBox& box : boxesOf(shape)) {
            EXPECT_TRUE(box.left >= shown.left && box.top >= shown.top &&
                        box.left + box.width <= shown.left + shown.width &&
                        box.top + box.height <= shown.top + shown.height)
                << "round " << round;
            area += static_cast<long long>(box.width) * box.height;
        }
        EXPECT_LE(8 * area, 7LL * shown.width * shown.height) << "round " << round;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                bool draws = false;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, kH - 1); ++ny)
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, kW - 1); ++nx)
                        draws |= opaque[static_cast<size_t>(ny * kW + nx)];
                if (!draws) continue;
                int holders = 0;
                for (const zv::PixelBox& box : boxesOf(shape))
                    holders += x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height;
                ASSERT_EQ(holders, 1) << "round " << round << ": pixel " << x << ", " << y;
            }
    }
    EXPECT_GT(shaped, 20) << "the sweep must reach images with a shape";
}

// A large upright quad of a shaped image draws only its shape's boxes, each
// with its own part of the image; small or turned, it is drawn whole; and a
// cover still hides what it lies over.
TEST_F(OcclusionCullerTest, ALargeQuadOfAShapedImageDrawsOnlyItsShape) {
    zv::ImageData shaped = imageWithCore({});
    shaped.shape.boxes[0] = {0, 0, 16, 16};    // its top-left corner
    shaped.shape.boxes[1] = {48, 60, 40, 40};  // toward its bottom-right
    shaped.shape.count = 2;

    culler.beginFrame();
    draw(&shaped, quadOf(shaped, {0, 0}, 200));
    culler.endFrame();
    ASSERT_EQ(recorder.batches.size(), 1u);
    const std::vector<zv::Vertex>& pieces = recorder.batches[0].vertices;
    ASSERT_EQ(pieces.size(), 8u);
    // Design y runs up: the image's top rows are the quad's top.
    EXPECT_FLOAT_EQ(pieces[0].x, 0);
    EXPECT_FLOAT_EQ(pieces[0].y, 200 - 32);
    EXPECT_FLOAT_EQ(pieces[3].x, 32);
    EXPECT_FLOAT_EQ(pieces[3].y, 200);
    EXPECT_FLOAT_EQ(pieces[3].u, 0.16f);
    EXPECT_FLOAT_EQ(pieces[3].v, 0);
    EXPECT_FLOAT_EQ(pieces[4].x, 96);
    EXPECT_FLOAT_EQ(pieces[4].y, 0);
    EXPECT_FLOAT_EQ(pieces[4].u, 0.48f);
    EXPECT_FLOAT_EQ(pieces[4].v, 1);
    EXPECT_FLOAT_EQ(areaOf(pieces), 32 * 32 + 80 * 80);

    struct Case {
        const char* what;
        float side, degrees;
    };
    for (const Case& c : {Case{"small", 60, 0}, Case{"turned", 200, 10}}) {
        culler.beginFrame();
        draw(&shaped, quadOf(shaped, {0, 0}, c.side, 255, c.degrees));
        culler.endFrame();
        ASSERT_EQ(recorder.batches.size(), 1u) << c.what;
        const std::vector<zv::Vertex> whole = quadOf(shaped, {0, 0}, c.side, 255, c.degrees);
        const std::vector<zv::Vertex>& drawn = recorder.batches[0].vertices;
        ASSERT_EQ(drawn.size(), 4u) << c.what;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(drawn[i].x == whole[i].x && drawn[i].y == whole[i].y && drawn[i].u == whole[i].u)
                << c.what << ": corner " << i;
    }

    culler.beginFrame();
    draw(&shaped, quadOf(shaped, {0, 0}, 200));
    draw(&opaqueAllOver, quadOf(opaqueAllOver, {90, 0}, 110));
    culler.endFrame();
    ASSERT_EQ(recorder.batches.size(), 2u);
    EXPECT_FLOAT_EQ(areaOf(recorder.batches[0].vertices), 32 * 32) << "the covered box is gone";
}
