/*
 * Sends simulated touches at menus and checks which become item callbacks, which image the item
 * draws meanwhile, and which touches go on to what lies below. Items come from button(), go into a
 * Menu under the fixture's layer, and are touched through the director's dispatcher. Each callback
 * raises a counter local to the test, while a listener on the layer counts the touches that the
 * menu lets through. Comparing the two shows that a touch went to the item or past it.
 */
#include "engine/scene/Menu.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineFixture.h"

using namespace zv;

namespace {

// Keeps the size of every quad drawn.
class SizeRecorder : public Renderer {
public:
    [[nodiscard]] bool active() const override { return true; }
    void setDesignSize(Size) override {}
    void beginFrame() override {}
    // A quad is four vertices, bottom-left first and top-right last, so v[3] minus v[0] is its
    // width and height. This holds only for upright quads, which is how the test here draws them.
    void drawQuads(const ImageData*, const Vertex* v, size_t count) override {
        for (size_t i = 0; i < count; ++i, v += 4) sizes.push_back({v[3].x - v[0].x, v[3].y - v[0].y});
    }
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }
    std::vector<Size> sizes;
};

}  // namespace

class MenuTest : public EngineFixture {
protected:
    void SetUp() override {
        // The fixture goes first, because the layer used below belongs to it.
        EngineFixture::SetUp();
        writeImage("button.png", 100, 50);
        // The pressed image differs in size from the plain one, so the size of a drawn quad tells
        // which of the two is showing.
        writeImage("button_on.png", 110, 60);
        // Everything below the menu: it hears only touches the menu leaves.
        auto* below = EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](Touch*) {
            ++touchesBelow;
            return true;
        };
        // Tied to the layer, the listener comes after a menu that is the layer's child and so
        // drawn above it. It also goes when the layer's scene is replaced.
        input().addEventListenerWithSceneGraphPriority(below, layer);
    }

    // An item centred on (200, 200): it covers x 150..250, y 175..225.
    MenuItemImage* button(int* taps) {
        // The callback keeps the bare pointer, so the counter must outlive every touch that can
        // still reach the item.
        auto* item = MenuItemImage::create("button.png", "button_on.png", [taps](Ref*) { ++*taps; });
        item->setPosition(200, 200);
        return item;
    }

    static EventDispatcher& input() { return Director::getInstance().getEventDispatcher(); }
    // Press and release at one point with no frame between them: tests read their counters
    // straight afterwards, so callbacks have to run inside these dispatcher calls.
    static void tap(Vec2 design) {
        input().touchDown(0, view(design.x, design.y));
        input().touchUp(0, view(design.x, design.y));
    }

    int touchesBelow = 0;
};

TEST_F(MenuTest, OneTapOnTheItemIsOneCallbackAndLeavingItCancels) {
    enum class Op { Down, Move, Up, Disable };
    struct Step {
        Op op;
        Vec2 at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int taps;
    };
    // onEdge is the item's bottom-left corner (200 - 50, 200 - 25); off lies 50 beyond its right
    // edge at x 250.
    const Vec2 on{200, 200}, onEdge{150, 175}, off{300, 200};
    // A tap counts when the touch both begins and ends on the item, whatever happens between:
    // sliding off and back gives 1, while sliding on from outside gives 0.
    const Case cases[] = {
        {"tap", {{Op::Down, on}, {Op::Up, on}}, 1},
        {"tap on the corner", {{Op::Down, onEdge}, {Op::Up, onEdge}}, 1},
        {"tap beside", {{Op::Down, off}, {Op::Up, off}}, 0},
        {"drag about on it", {{Op::Down, on}, {Op::Move, {220, 210}}, {Op::Move, {160, 180}}, {Op::Up, {160, 180}}}, 1},
        {"slide off", {{Op::Down, on}, {Op::Move, off}, {Op::Up, off}}, 0},
        {"slide off and back", {{Op::Down, on}, {Op::Move, off}, {Op::Move, on}, {Op::Up, on}}, 1},
        {"slide onto it", {{Op::Down, off}, {Op::Move, on}, {Op::Up, on}}, 0},
        {"disabled while held", {{Op::Down, on}, {Op::Disable, on}, {Op::Up, on}}, 0},
    };
    for (const Case& c : cases) {
        int taps = 0;
        MenuItemImage* item = button(&taps);
        Menu* menu = Menu::create({item});
        layer->addChild(menu);
        for (const Step& s : c.steps) {
            if (s.op == Op::Down) input().touchDown(0, view(s.at.x, s.at.y));
            if (s.op == Op::Move) input().touchMove(0, view(s.at.x, s.at.y));
            if (s.op == Op::Up) input().touchUp(0, view(s.at.x, s.at.y));
            // The touch is still down here; the release that follows must neither call back nor
            // leave the item selected.
            if (s.op == Op::Disable) item->setEnabled(false);
        }
        EXPECT_EQ(taps, c.taps) << c.name;
        EXPECT_FALSE(item->isSelected()) << c.name;
        // Takes the item out before its counter goes out of scope, and keeps it from catching the
        // next case's touches.
        menu->removeFromParent();
    }
}

TEST_F(MenuTest, TheSelectedImageShowsWhileTheFingerIsOnTheItem) {
    int taps = 0;
    MenuItemImage* item = button(&taps);
    layer->addChild(Menu::create({item}));
    EXPECT_EQ(item->getContentSize(), (Size{100, 50}));
    EXPECT_EQ(item->describeTexture(), "button.png");

    SizeRecorder recorder;
    DrawContext context{&recorder};
    // Draws the item straight into the recorder, without a frame. Sizes are cleared first so that
    // entry 0 belongs to this draw; at() throws if nothing was drawn.
    auto drawnSize = [&] {
        recorder.sizes.clear();
        item->visit(context, AffineTransform{});
        return recorder.sizes.at(0);
    };
    EXPECT_EQ(drawnSize(), (Size{100, 50}));
    input().touchDown(0, view(200, 200));
    EXPECT_EQ(drawnSize(), (Size{110, 60}));
    // Off the item with the finger still down: the plain image returns, and sliding back on brings
    // the pressed one again.
    input().touchMove(0, view(300, 200));
    EXPECT_EQ(drawnSize(), (Size{100, 50}));
    input().touchMove(0, view(210, 200));
    EXPECT_EQ(drawnSize(), (Size{110, 60}));
    input().touchUp(0, view(210, 200));
    EXPECT_EQ(drawnSize(), (Size{100, 50}));
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, TapsArriveWhileTheDirectorIsPaused) {
    int taps = 0;
    layer->addChild(Menu::create({button(&taps)}));
    Director::getInstance().pause();
    input().touchDown(0, view(200, 200));
    // A frame passes while the finger is down, so the held touch has to survive a paused frame as
    // well.
    frames(1);
    input().touchUp(0, view(200, 200));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(Director::getInstance().isPaused());
}

TEST_F(MenuTest, OnlyEnabledItemsThatShowAreHitAndAHitIsSwallowed) {
    struct Case {
        const char* name;
        float scaleX, scaleY;
        bool itemVisible, enabled, menuVisible;
        bool hit;
    };
    // Mirroring about the centre leaves the item covering the same area, x 150..250, so both taps
    // still hit.
    const Case cases[] = {
        {"plain", 1, 1, true, true, true, true},         {"mirrored", -1, 1, true, true, true, true},
        {"scale x 0", 0, 1, true, true, true, false},    {"scale y 0", 1, 0, true, true, true, false},
        {"hidden", 1, 1, false, true, true, false},      {"disabled", 1, 1, true, false, true, false},
        {"menu hidden", 1, 1, true, true, false, false},
    };
    for (const Case& c : cases) {
        int taps = 0;
        MenuItemImage* item = button(&taps);
        item->setScale(c.scaleX, c.scaleY);
        item->setVisible(c.itemVisible);
        item->setEnabled(c.enabled);
        Menu* menu = Menu::create({item});
        menu->setVisible(c.menuVisible);
        layer->addChild(menu);
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        touchesBelow = 0;
        // The centre, and the corner: the edges belong to the item. (A scale-0
        // item has no inverse; a careless hit test maps every point there.)
        tap({200, 200});
        tap({150, 175});
        EXPECT_EQ(taps, c.hit ? 2 : 0) << c.name;
        // Two taps are shared out whole: a hit case gives 2 callbacks and 0 below, a miss 0 and 2.
        EXPECT_EQ(touchesBelow, c.hit ? 0 : 2) << c.name;
        menu->removeFromParent();
    }
}

TEST_F(MenuTest, TheItemDrawnOnTopWinsWhereItemsOverlap) {
    int first = 0, second = 0, added = 0;
    MenuItemImage* a = button(&first);
    MenuItemImage* b = button(&second);
    Menu* menu = Menu::create({a, b});
    layer->addChild(menu);
    // Both items share a place and a z-order, so b, added later, is on top and takes the tap
    // alone.
    tap({200, 200});
    EXPECT_EQ(std::vector<int>({first, second}), std::vector<int>({0, 1}));

    // At z-order 1, a now lies above b at 0, and the counts go from {0, 1} to {1, 1}.
    a->setLocalZOrder(1);
    tap({200, 200});
    EXPECT_EQ(std::vector<int>({first, second}), std::vector<int>({1, 1}));

    // Items added later are items like the others.
    menu->addChild(button(&added), 2);
    tap({200, 200});
    EXPECT_EQ(std::vector<int>({first, second, added}), std::vector<int>({1, 1, 1}));
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenuOrItsItemOrReplaceTheScene) {
    enum class Does { RemoveMenu, RemoveItem, ReplaceScene };
    // Replacing the scene comes last: the fixture's layer goes with it.
    for (Does does : {Does::RemoveMenu, Does::RemoveItem, Does::ReplaceScene}) {
        int taps = 0;
        // Declared ahead of the item because the callback captures it by reference; it is set once
        // the menu exists, before any tap.
        Menu* menu = nullptr;
        auto* item = MenuItemImage::create("button.png", "button_on.png", [&](Ref* sender) {
            // Counted before the branches below take the item out of the tree in the middle of its
            // own callback.
            ++taps;
            auto* self = static_cast<MenuItemImage*>(sender);
            if (does == Does::RemoveMenu) menu->removeFromParent();
            if (does == Does::RemoveItem) self->removeFromParent();
            if (does == Does::ReplaceScene) Director::getInstance().replaceScene(Scene::create());
        });
        item->setPosition(200, 200);
        menu = Menu::create({item});
        layer->addChild(menu);
        // Only the tree holds the menu and the item from here on.
        frames(1);
        touchesBelow = 0;
        tap({200, 200});
        // Lets a replaced scene take over before the second tap.
        frames(1);
        tap({200, 200});
        // The first tap is the one counted. It was swallowed although its item went away, so
        // touchesBelow can only come from the second.
        EXPECT_EQ(taps, 1);
        // The second tap finds no item; after the scene change, no listener.
        EXPECT_EQ(touchesBelow, does == Does::ReplaceScene ? 0 : 1);
    }
}
