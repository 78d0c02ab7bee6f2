/*
 * Checks how a screen lying over another is squeezed and shares touches, then how the sound switch
 * and the popup text behave. The fixture runs the title screen with a counting listener on it and
 * puts a recording screen on top. A gesture from the simulator meets the recording screen first;
 * its hooks note the phase and touch point, and the counter shows whether the touch also went on
 * below. The sound and popup tests stand apart from the fixture and start simulators of their own.
 */
#include "framework/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/ScreenSounds.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"
#include "tests/game/GameFixture.h"

namespace {

// A screen that records the touch point of every phase it hears.
class RecordingScreen : public Screen {
public:
    static RecordingScreen* create(ClaimedTouches claimed) {
        auto* screen = zv::createAutoreleased<RecordingScreen>();
        // Listening starts after creation has succeeded, and the way claimed touches are passed on
        // is fixed here for the screen's life.
        if (screen) screen->listen(claimed);
        return screen;
    }
    bool init() override {
        if (!Layer::init()) return false;
        image = zv::Sprite::create("common_background.png");
        image->setPosition(512, 384);
        addChild(image);
        // Comes after the image exists, as the squeeze is handed the images that it must stretch
        // back.
        squeezeOnTallScreen({image});
        return true;
    }
    void switchTouch(bool on) { setTouchEnabled(on); }

    // Read through claimsTouch when the screen is asked about a touch, so a test may change it
    // after the screen is shown.
    bool claims = true;
    zv::Sprite* image = nullptr;
    std::vector<std::string> heard;
    std::vector<zv::Vec2> points;

private:
    bool claimsTouch() const override { return claims; }
    void touchBegan() override { record("began"); }
    void touchMoved() override { record("moved"); }
    void touchEnded() override { record("ended"); }
    // Both lists grow together, so an index means the same call in each. The point is copied at
    // once because the next phase changes it.
    void record(const char* phase) {
        heard.emplace_back(phase);
        points.push_back(touchPoint);
    }
};

class ScreenTest : public ::testing::Test {
protected:
    // A listener on the title screen counts the touches that reach it.
    ScreenTest() {
        // Runs a frame before the listener is attached, so that the title screen is up.
        sim.frames(1);
        auto* below = zv::EventListenerTouchOneByOne::create();
        // Runs once per touch, at its start, so moves and ends do not add to the count.
        below->onTouchBegan = [this](zv::Touch*) {
            ++touchesBelow;
            return true;
        };
        // Tied to the layer, the listener follows drawing order: whatever is drawn above the title
        // screen is asked first.
        zv::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(below,
                                                                                                sim.runningLayer());
    }

    // A screen on top of the title screen.
    RecordingScreen* show(ClaimedTouches claimed) {
        RecordingScreen* screen = RecordingScreen::create(claimed);
        // The high z order draws the screen over the title layer, which also puts it ahead in the
        // order of touches.
        sim.runningScene()->addChild(screen, 100);
        return screen;
    }

    Simulator sim;
    int touchesBelow = 0;
};

TEST_F(ScreenTest, OnATallScreenItIsSqueezedAndItsFullScreenImagesStretchedBack) {
    // The expected scales hold for a tall screen only, so the test stops if the simulator was not
    // set up as one.
    ASSERT_TRUE(isIphone5);
    RecordingScreen* screen = show(ClaimedTouches::Shared);
    EXPECT_FLOAT_EQ(screen->getScaleX(), 0.8f);
    // Within the squeezed screen the image ends up at 0.8 * 1.3 = 1.04 of its natural width, a
    // little more than full. Its height is left alone.
    EXPECT_FLOAT_EQ(screen->image->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(screen->image->getScaleY(), 1.0f);
}

TEST_F(ScreenTest, TheTouchPointOfEveryPhaseIsInTheSqueezedScreensOwnSpace) {
    RecordingScreen* screen = show(ClaimedTouches::Shared);
    // The two steps of the drag are the two "moved" entries expected below.
    sim.drag({612, 300}, {412, 500}, 2);
    ASSERT_EQ(screen->heard, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
    // 100 design units right of the centre are 125 units of a screen
    // squeezed to 80 %; touches arrive in whole view pixels.
    constexpr float kPixel = 1 / 0.8f;
    // Traced for the start: 612 - 512 = 100, divided by 0.8 is 125, and 512 + 125 = 637.5. The end
    // lies 100 to the left and gives 387.5. Rounding to a pixel is widened by the same division,
    // hence 1.25 as tolerance across but 1 in height, which is not squeezed.
    EXPECT_NEAR(screen->points.front().x, 637.5f, kPixel);
    EXPECT_NEAR(screen->points.front().y, 300, 1);
    EXPECT_NEAR(screen->points.back().x, 387.5f, kPixel);
    EXPECT_NEAR(screen->points.back().y, 500, 1);
}

TEST_F(ScreenTest, AClaimedTouchReachesTheListenersBelowOnlyWhenShared) {
    struct Case {
        ClaimedTouches claimed;
        bool claims;
        std::vector<std::string> heard;
        int touchesBelow;
    };
    const Case cases[] = {
        {ClaimedTouches::Shared, true, {"began", "ended"}, 1},
        {ClaimedTouches::Swallowed, true, {"began", "ended"}, 0},
        // Not claimed: the touch goes on below, and its end is not heard.
        {ClaimedTouches::Swallowed, false, {}, 1},
    };
    for (const Case& c : cases) {
        RecordingScreen* screen = show(c.claimed);
        screen->claims = c.claims;
        // The counter belongs to the fixture and would otherwise carry over from the row before.
        touchesBelow = 0;
        sim.tap({200, 200});
        EXPECT_EQ(screen->heard, c.heard) << static_cast<int>(c.claimed) << " " << c.claims;
        EXPECT_EQ(touchesBelow, c.touchesBelow) << static_cast<int>(c.claimed) << " " << c.claims;
        // Left in place, this screen would take part in the next row's touch.
        screen->removeFromParent();
    }
}

TEST_F(ScreenTest, WithTouchOffNothingIsHeardAndTheTouchHeldIsDropped) {
    RecordingScreen* screen = show(ClaimedTouches::Swallowed);
    EXPECT_TRUE(screen->isTouchOn());
    sim.down({200, 200});
    // Switched off while a finger is down: the touch is forgotten, so its move and release bring
    // no "ended", and a new tap is not heard either.
    screen->switchTouch(false);
    EXPECT_FALSE(screen->isTouchOn());
    sim.move({220, 200});
    sim.up({220, 200});
    sim.tap({300, 300});
    EXPECT_EQ(screen->heard, (std::vector<std::string>{"began"}));
    screen->switchTouch(true);
    sim.tap({300, 300});
    // The first "began" is from the dropped touch; the tap after switching on adds a complete
    // pair.
    EXPECT_EQ(screen->heard, (std::vector<std::string>{"began", "began", "ended"}));
}

TEST(SoundSwitch, FlipsMusicAndEffectsTogetherAndIsHeardOnlyWhenSwitchedOn) {
    Simulator sim;
    struct Case {
        bool onBefore;
        std::vector<std::string> trail;
    };
    // Order counts: when switching on, the tap sound comes before the volumes go up. Switching off
    // plays no effect and sets both volumes to zero.
    const Case cases[] = {
        {true, {"music:0.0", "effects:0.0"}},
        {false, {"effect:Button Tap.wav", "music:0.7", "effects:1.0"}},
    };
    for (const Case& c : cases) {
        // Set directly, so a row does not depend on what the previous flip left behind.
        isMusicRunning = c.onBefore;
        const game::Mark from = game::mark(sim);
        flipSoundSwitch();
        EXPECT_EQ(isMusicRunning, !c.onBefore);
        std::vector<std::string> trail;
        for (size_t i = from; i < sim.events().size(); ++i) {
            const zv::Event& e = sim.events()[i].event;
            char volume[16];
            // An effect event is not asked for a value, as its file is what matters here. One
            // decimal is enough to compare a volume stored as a float.
            std::snprintf(volume, sizeof volume, "%.1f", e.type == "effect" ? 0.0 : e.number("value"));
            if (e.type == "effect") trail.push_back("effect:" + e.text("file"));
            if (e.type == "music" && e.text("op") == "volume") trail.push_back(std::string("music:") + volume);
            if (e.type == "effects_volume") trail.push_back(std::string("effects:") + volume);
        }
        EXPECT_EQ(trail, c.trail) << "on before: " << c.onBefore;
    }
}

// The safety notice and the experiments' popups share one look; they differ
// in size, alignment, fill and box only.
TEST(PopupLabel, TheNoticeAndTheIntroPopupShareOneLook) {
    struct Case {
        int experiment;  // opened at launch; 0 for the title screen
        const char* label;
        float fontSize;
        zv::TextAlign align;
        zv::Color3B fill;
        zv::Size box;
    };
    // The table holds what may differ between the two labels; the values written out in the loop
    // are the look they must share.
    const Case cases[] = {
        {0, "noticeLabel", 50, zv::TextAlign::Center, zv::Color3B::white(), {668, 400}},
        {9, "introLabel", 35, zv::TextAlign::Left, zv::Color3B::yellow(), {668, 460}},
    };
    for (const Case& c : cases) {
        SimulatorOptions options;
        options.experiment = c.experiment;
        Simulator sim(options);
        sim.frames(1);
        if (c.experiment != 0) sim.tap({300, 300});  // the detail screen opens the intro popup
        auto* label = dynamic_cast<zv::Label*>(sim.find(c.label));
        // Stops the test when the label is missing or of another class, since the lines below use
        // the pointer.
        ASSERT_NE(label, nullptr) << c.label;
        const zv::TextStyle& style = label->getTextStyle();
        EXPECT_EQ(label->getFontFace(), "PineappleDemo") << c.label;
        EXPECT_FALSE(style.fontFile.empty()) << c.label;
        EXPECT_FLOAT_EQ(style.fontSize, c.fontSize) << c.label;
        EXPECT_EQ(label->getHorizontalAlignment(), c.align) << c.label;
        EXPECT_EQ(label->getVerticalAlignment(), zv::VerticalAlign::Top) << c.label;
        EXPECT_EQ(style.fill, c.fill) << c.label;
        EXPECT_EQ(label->getTextColor().a, 255) << c.label;
        EXPECT_EQ(label->getDimensions(), c.box) << c.label;
        EXPECT_TRUE(style.outline) << c.label;
        EXPECT_EQ(style.outlineColor, zv::Color3B::white()) << c.label;
        EXPECT_FLOAT_EQ(style.outlineSize, 0.8f) << c.label;
        EXPECT_TRUE(style.shadow) << c.label;
        EXPECT_EQ(style.shadowOffset, (zv::Vec2{2, -2})) << c.label;
        EXPECT_EQ(style.shadowOpacity, 230) << c.label;
    }
}

}  // namespace
