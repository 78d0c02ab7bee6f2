/*
 * Checks the scene tree's geometry and bookkeeping: drawing order among siblings, bounding boxes,
 * conversion between node and world space, and how sprites take their size from image files. Nodes
 * are built under the fixture's layer or on their own, and the results are read back directly.
 * Only the test of unreadable images runs frames, to see that drawing such sprites adds no
 * warnings.
 */
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "tests/engine/EngineFixture.h"

using namespace zv;

using NodeTest = EngineFixture;

namespace {
// Compares within a thousandth, since scaling and rotation leave float rounding. A failure is
// reported at these lines rather than the caller's, so the values printed have to identify the
// case.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.minX(), x, 1e-3);
    EXPECT_NEAR(r.minY(), y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}
}  // namespace

TEST_F(NodeTest, ChildrenDrawByZOrderThenOrderOfArrival) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    layer->addChild(a, 1);
    layer->addChild(b, 0);
    layer->addChild(c, 1);
    layer->addChild(d, -1);
    // a and c share z-order 1 and keep their order of arrival, behind d at -1 and b at 0.
    EXPECT_EQ(layer->sortedChildren(), (std::vector<Node*>{d, b, a, c}));
    a->setLocalZOrder(1);  // re-ordering: latest of its z-order
    EXPECT_EQ(layer->sortedChildren(), (std::vector<Node*>{d, b, c, a}));
    // The order kept from the last frame follows removals and arrivals.
    c->removeFromParent();
    Node* e = Node::create();
    layer->addChild(e, -1);
    // e joins d at -1 and comes after it, having arrived later; a stays behind b by its z-order.
    EXPECT_EQ(layer->sortedChildren(), (std::vector<Node*>{d, e, b, a}));
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        Vec2 anchor;
        float sx, sy, rotation;
        Rect expected;
    };
    // The position is where the anchor lands. Centred, the box starts at 500 - 50 and 300 - 20; a
    // quarter turn swaps the sides, giving 500 - 20 and 300 - 50. A zero scale leaves a box of no
    // width, still at x 500.
    const Case cases[] = {
        {{0.5f, 0.5f}, 1, 1, 0, {450, 280, 100, 40}},
        {{0, 0}, 1, 1, 0, {500, 300, 100, 40}},
        {{0.5f, 0.5f}, 2, 0.5f, 0, {400, 290, 200, 20}},
        {{0.5f, 0.5f}, 1, 1, 90, {480, 250, 40, 100}},
        {{0.5f, 0.5f}, 0, 1, 0, {500, 280, 0, 40}},
        // Clockwise quarter turn about the corner: the box hangs below it.
        {{0, 0}, 1, 1, 90, {500, 200, 40, 100}},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        node->setContentSize({100, 40});
        node->setPosition(500, 300);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.sx, c.sy);
        node->setRotation(c.rotation);
        expectRect(node->getBoundingBox(), c.expected.minX(), c.expected.minY(), c.expected.size.width,
                   c.expected.size.height);
    }
}

TEST_F(NodeTest, ConversionsGoThroughALayerSqueezedAboutItsCentre) {
    // Experiment screens squeeze their layer to 80 % of the width.
    layer->setScaleX(0.8f);
    Node* child = Node::create();
    child->setContentSize({10, 10});
    child->setPosition(100, 200);
    layer->addChild(child);

    // The layer's x = 0 is drawn at 512 - 0.8 * 512.
    const Vec2 world = layer->convertToWorldSpace({0, 384});
    EXPECT_NEAR(world.x, 102.4f, 1e-3);
    EXPECT_NEAR(world.y, 384, 1e-3);
    // The way back: 80 right of the centre in the world is 80 / 0.8 = 100 in the layer, hence 612.
    // Height is not squeezed, so y stays.
    const Vec2 back = layer->convertToNodeSpace({512 + 0.8f * 100, 300});
    EXPECT_NEAR(back.x, 612, 1e-3);
    EXPECT_NEAR(back.y, 300, 1e-3);

    // The child's position is its centre, which in its own 10 x 10 space is (5, 5); going out to
    // the world and back in cancels the squeeze.
    const Vec2 inChild = child->convertToNodeSpace(layer->convertToWorldSpace({100, 200}));
    EXPECT_NEAR(inChild.x, 5, 1e-3);
    EXPECT_NEAR(inChild.y, 5, 1e-3);
}

TEST_F(NodeTest, SpriteSizeComesFromItsImageAndFollowsATextureSwap) {
    writeImage("bottle.png", 120, 300);
    writeImage("bottle2.png", 80, 90);
    Sprite* sprite = Sprite::create("bottle.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{120, 300}));
    sprite->setTexture("bottle2.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{80, 90}));
    EXPECT_EQ(sprite->describeTexture(), "bottle2.png");
}

TEST_F(NodeTest, MissingOrBrokenImageLogsOneLineAndGivesAnEmptySprite) {
    {
        // The inner scope closes the stream, so the text is on disk before a sprite tries to load
        // it.
        std::ofstream broken(assets_ / "broken.png");
        broken << "not a png";
    }
    for (const char* name : {"missing.png", "broken.png", "../etc/passwd"}) {
        Sprite* first = Sprite::create(name);
        // A second request for the same name must give an empty sprite too, but no second warning.
        Sprite* second = Sprite::create(name);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(second->getContentSize(), (Size{0, 0}));
        layer->addChild(first);
    }
    // The first sprite of each name is in the tree, so these frames visit all three.
    frames(3);
    // Six failed creations leave three lines, one for each name in the order first asked for.
    EXPECT_EQ(warnings(),
              (std::vector<std::string>{"cannot load image \"missing.png\"", "cannot load image \"broken.png\"",
                                        "cannot load image \"../etc/passwd\""}));
}
