// Which quads may sample the nearest texel: those drawn upright at about
// their texture's own size.
#include "engine/platform/Sampling.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Sprite.h"

namespace {

// One quad to judge. Its size in output pixels is the image's size scaled by toWorld, by shown
// over 100 x 50, and by outputScale; nearest is the verdict expected.
struct Case {
    const char* what;
    zv::AffineTransform toWorld;
    zv::Size shown;        // design units, for an image of 100 x 50
    zv::Size outputScale;  // output pixels a design unit
    bool nearest;
};

TEST(Sampling, OnlyUprightQuadsAtAboutTheirOwnSizeSampleTheNearestTexel) {
    const zv::ImageData image(100, 50, nullptr);
    // The pixel size decides, not any one factor: 50 x 25 units at 2 pixels a unit give 100 x 50
    // and pass, while the thumbnail covers only 64 x 40. The rows hold the tolerance between 1.04,
    // accepted, and 1.1, refused. The quarter turn keeps both side lengths, so a check of lengths
    // alone would wrongly accept it.
    const Case cases[] = {
        {"its own size", {1, 0, 0, 1, 10, 20}, {100, 50}, {1, 1}, true},
        {"stretched 1.04 across by the window", {1, 0, 0, 1, 0, 0}, {100, 50}, {1.04f, 1}, true},
        {"drawn half size onto twice the pixels", {1, 0, 0, 1, 0, 0}, {50, 25}, {2, 2}, true},
        {"mirrored", {-1, 0, 0, 1, 100, 0}, {100, 50}, {1, 1}, true},
        {"squeezed to 0.8 across", {1, 0, 0, 1, 0, 0}, {100, 50}, {0.8f, 1}, false},
        {"stretched 1.1 up", {1, 0, 0, 1, 0, 0}, {100, 55}, {1, 1}, false},
        {"a thumbnail", {0.64f, 0, 0, 0.8f, 0, 0}, {100, 50}, {1, 1}, false},
        {"turned a quarter", {0, 1, -1, 0, 0, 0}, {100, 50}, {1, 1}, false},
        {"tilted a little", {0.9998f, 0.02f, -0.02f, 0.9998f, 0, 0}, {100, 50}, {1, 1}, false},
    };
    for (const Case& c : cases) {
        zv::Vertex quad[4];
        zv::makeImageQuad(quad, c.toWorld, image, c.shown, {255, 255, 255, 255});
        EXPECT_EQ(zv::drawnAtTextureSize(image, quad, 1, c.outputScale), c.nearest) << c.what;
    }
}

TEST(Sampling, EveryQuadOfABatchMustFitAndAnEmptyTextureNever) {
    const zv::ImageData image(100, 50, nullptr);
    // Four vertices a quad: the second quad starts at index 4.
    std::vector<zv::Vertex> quads(8);
    zv::makeImageQuad(quads.data(), {1, 0, 0, 1, 0, 0}, image, {100, 50}, {255, 255, 255, 255});
    zv::makeImageQuad(quads.data() + 4, {1, 0, 0, 1, 200, 0}, image, {100, 50}, {255, 255, 255, 255});
    EXPECT_TRUE(zv::drawnAtTextureSize(image, quads.data(), 2, {1, 1}));
    // Only the second quad shrinks, so a check that stopped after the first would still answer
    // true.
    zv::makeImageQuad(quads.data() + 4, {1, 0, 0, 1, 200, 0}, image, {50, 25}, {255, 255, 255, 255});
    EXPECT_FALSE(zv::drawnAtTextureSize(image, quads.data(), 2, {1, 1})) << "the second at half size";
    // The quad passed here fits a 100 x 50 image, so the refusal comes from the empty texture
    // alone.
    EXPECT_FALSE(zv::drawnAtTextureSize(zv::ImageData(0, 0, nullptr), quads.data(), 1, {1, 1}));
}

}  // namespace
