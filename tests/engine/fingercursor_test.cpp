/*
 * Drives the on-screen finger that the keyboard moves and checks it from two sides: the strings a
 * touch listener on the layer records, and the state the cursor itself reports. Keys go into the
 * event dispatcher, frames advance the holding time and the travel, and the resulting touches
 * reach the same listener as those of a real finger, told apart by their id. Tab's targets are
 * nodes, pulsing nodes, menu items and covers placed in the layer. Timing depends on how many
 * frames run between a key's press and its release.
 */
#include "engine/input/FingerCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Tween.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Menu.h"
#include "tests/engine/EngineFixture.h"

using namespace zv;

// The keyboard's finger on the headless engine: what reaches the touch
// listeners, how it moves by the clock, where Tab takes it.
class FingerCursorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* t) {
            heard.push_back(describe("began", t));
            // Claims the touch; without that no moved or ended would follow.
            return true;
        };
        listener->onTouchMoved = [this](Touch* t) { heard.push_back(describe("moved", t)); };
        listener->onTouchEnded = [this](Touch* t) { heard.push_back(describe("ended", t)); };
        input().addEventListenerWithSceneGraphPriority(listener, layer);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](KeyCode k) { keysHeard.push_back(static_cast<int>(k)); };
        input().addEventListenerWithSceneGraphPriority(keys, layer);
    }

    // Rounds to whole units so that float positions compare as text: touch 0 at (100, 100) becomes
    // "began 0 100,100".
    static std::string describe(const char* phase, const Touch* t) {
        const Vec2 at = t->getLocation();
        return std::string(phase) + " " + std::to_string(t->getId()) + " " + std::to_string(std::lround(at.x)) + "," +
               std::to_string(std::lround(at.y));
    }
    static EventDispatcher& input() { return Director::getInstance().getEventDispatcher(); }
    static FingerCursor& cursor() { return Director::getInstance().getFingerCursor(); }
    // No frame runs between press and release, so a Space sent this way is held for no time and
    // cannot turn into a grab.
    static void key(KeyCode k) {
        input().keyDown(k);
        input().keyUp(k);
    }
    // A node 40 units square with its middle at `at` in the layer, which is
    // the window.
    Node* place(Vec2 at) {
        Node* node = Node::create();
        node->setContentSize({40, 40});
        node->setPosition(at);
        layer->addChild(node);
        return node;
    }
    Node* button(Vec2 at) {
        Node* node = place(at);
        node->setTouchTarget(Node::TouchTarget::Button);
        return node;
    }
    // The invitation belongs to the running action, not to the node. RepeatForever keeps the
    // action alive, so the node invites until its actions are stopped.
    Node* inviting(Vec2 at, Invitation invitation) {
        Node* node = place(at);
        Action* pulse = RepeatForever::create(ScaleTo::create(0.3f, 1.1f));
        pulse->setInvitation(invitation);
        node->runAction(pulse);
        return node;
    }

    std::vector<std::string> heard;
    std::vector<int> keysHeard;
};

TEST_F(FingerCursorTest, TheFirstKeyShowsItInTheMiddleAndSpaceThenTapsThere) {
    EXPECT_FALSE(cursor().isShown());
    key(KeyCode::Space);
    EXPECT_TRUE(cursor().isShown());
    EXPECT_EQ(cursor().getPosition(), (Vec2{512, 384}));
    EXPECT_TRUE(heard.empty()) << "the first key only shows the finger";
    // Two taps give four entries at one spot: no arrow is held and no frame runs, so nothing moves
    // in between.
    for (KeyCode press : {KeyCode::Space, KeyCode::Enter}) key(press);
    const std::string id = std::to_string(FingerCursor::kTouchId);
    EXPECT_EQ(heard, (std::vector<std::string>{"began " + id + " 512,384", "ended " + id + " 512,384",
                                               "began " + id + " 512,384", "ended " + id + " 512,384"}));
    EXPECT_TRUE(keysHeard.empty()) << "its keys go no further";
    // Escape is not one of the cursor's keys and passes on to the listener. It compares equal to
    // Back because the two share a code.
    key(KeyCode::Escape);
    EXPECT_EQ(keysHeard, (std::vector<int>{static_cast<int>(KeyCode::Back)}));
}

TEST_F(FingerCursorTest, HeldStillItGrabsUntilTheNextPressAndMovedWhileHeldItLiftsWithTheKey) {
    struct Case {
        const char* name;
        // Frames run with the key down, at 60 a second: 29 is one short of the half second that
        // makes a press a grab, 30 just reaches it.
        int heldFrames;
        // An arrow held along with Space makes the press a drag, so even 40 frames, past the
        // threshold, do not grab.
        bool moves;
        bool downAfterRelease;
    };
    const Case cases[] = {
        {"a short press", 29, false, false},
        {"half a second", 30, false, true},
        {"moved while held", 40, true, false},
    };
    key(KeyCode::Tab);  // shows it
    // The cases share one cursor, so each must leave the finger up for the next; the grabbing case
    // does it with the extra Enter below.
    for (const Case& c : cases) {
        input().keyDown(KeyCode::Space);
        EXPECT_TRUE(cursor().isFingerDown()) << c.name;
        if (c.moves) input().keyDown(KeyCode::Right);
        frames(c.heldFrames);
        if (c.moves) input().keyUp(KeyCode::Right);
        input().keyUp(KeyCode::Space);
        EXPECT_EQ(cursor().isFingerDown(), c.downAfterRelease) << c.name;
        EXPECT_EQ(cursor().isHolding(), c.downAfterRelease) << c.name;
        if (!c.downAfterRelease) continue;
        // The next press lets go; its release does nothing more.
        heard.clear();
        // Enter ends a grab that Space began, and does so on its press, which accounts for the
        // single entry in `heard`.
        input().keyDown(KeyCode::Enter);
        EXPECT_FALSE(cursor().isFingerDown()) << c.name;
        input().keyUp(KeyCode::Enter);
        EXPECT_EQ(heard.size(), 1u) << c.name;
        // rfind from position 0 can match only at the start, so this tests the prefix and ignores
        // id and place.
        EXPECT_EQ(heard.front().rfind("ended", 0), 0u) << c.name;
    }
}

TEST_F(FingerCursorTest, ArrowsMoveItFasterTheLongerTheyAreHeldAndDragTheFingerAlong) {
    key(KeyCode::Space);
    // The first Space only showed the finger; this one puts it down, so the arrows drag it.
    input().keyDown(KeyCode::Space);
    input().keyDown(KeyCode::Left);
    input().keyDown(KeyCode::Up);
    frames(30);
    // Speed rises evenly from slow to fast over the first second held.
    auto travelled = [](int frameCount) {
        double distance = 0;
        // Frame i moves at the speed reached after i / 60 s, so the first frame is already a
        // sixtieth up the ramp. Over 30 frames the shares add up to 465 / 60 = 7.75, which gives
        // 0.5 * slow + 7.75 / 60 * (fast - slow) units. From frame 60 on, min holds the speed at
        // fast.
        for (int i = 1; i <= frameCount; ++i)
            distance += (FingerCursor::kSlowSpeed +
                         (FingerCursor::kFastSpeed - FingerCursor::kSlowSpeed) * std::min(1.0, i / 60.0)) /
                        60.0;
        return static_cast<float>(distance);
    };
    // Both axes travel the full distance: a diagonal is not shortened to match a straight move.
    EXPECT_NEAR(cursor().getPosition().x, 512 - travelled(30), 0.01f);
    EXPECT_NEAR(cursor().getPosition().y, 384 + travelled(30), 0.01f);
    // Two arrows held together still make one moved entry a frame: 1 + 30 = 31.
    EXPECT_EQ(heard.size(), 31u) << "down, then a move each frame";
    EXPECT_EQ(heard.back().rfind("moved", 0), 0u);
    // It stops at the window's edge.
    frames(120);
    EXPECT_EQ(cursor().getPosition(), (Vec2{0, 768}));
    input().keyUp(KeyCode::Left);
    input().keyUp(KeyCode::Up);
    input().keyUp(KeyCode::Space);
    EXPECT_EQ(heard.back(), "ended " + std::to_string(FingerCursor::kTouchId) + " 0,768");
    // While the director is paused it still moves, as touches still work.
    Director::getInstance().pause();
    input().keyDown(KeyCode::Down);
    frames(10);
    input().keyUp(KeyCode::Down);
    // A new press starts the ramp afresh, so these ten frames begin near the slow speed, not at
    // the top speed reached before.
    EXPECT_NEAR(cursor().getPosition().y, 768 - travelled(10), 0.01f);
}

TEST_F(FingerCursorTest, TabVisitsWhatInvitesATouchThenWhereToDropThenButtons) {
    Node* far = inviting({900, 100}, Invitation::Touch);
    inviting({300, 300}, Invitation::Touch);
    inviting({600, 600}, Invitation::Drop);
    button({100, 700});
    // Not shown: hidden, flat, see-through, outside the window.
    button({200, 200})->setVisible(false);
    // Zero width alone is enough to drop it, although its height is unchanged.
    button({250, 200})->setScale(0, 1);
    button({300, 200})->setOpacity(0);
    button({1100, 200});
    // A menu item is a button by itself, unless it is disabled.
    writeImage("button.png", 40, 40);
    auto* item = MenuItemImage::create("button.png", "button.png", nullptr);
    auto* off = MenuItemImage::create("button.png", "button.png", nullptr);
    item->setPosition(700, 700);
    off->setPosition(720, 720);
    off->setEnabled(false);
    layer->addChild(Menu::create({item, off}));

    // Within one kind the order here is that of adding, not of distance, so (900, 100) comes
    // before (300, 300).
    EXPECT_EQ(cursor().touchTargets(), (std::vector<Vec2>{{900, 100}, {300, 300}, {600, 600}, {100, 700}, {700, 700}}));
    // From the middle of the window Tab goes to the nearest that invites a
    // touch; then on in order, round the end; Shift-Tab back.
    std::vector<Vec2> visited;
    // From (512, 384) it is about 228 to (300, 300) and 481 to (900, 100), so the first Tab lands
    // on the second entry. That Tab also shows the finger, and unlike a first Space it acts at
    // once. With five targets, the sixth press is back where the first one went.
    for (int i = 0; i < 6; ++i) {
        key(KeyCode::Tab);
        visited.push_back(cursor().getPosition());
    }
    EXPECT_EQ(visited, (std::vector<Vec2>{{300, 300}, {600, 600}, {100, 700}, {700, 700}, {900, 100}, {300, 300}}));
    input().keyDown(KeyCode::Shift);
    // Shift has to be down before Tab arrives. One step back from the second entry is the first.
    key(KeyCode::Tab);
    EXPECT_EQ(cursor().getPosition(), (Vec2{900, 100}));
    input().keyUp(KeyCode::Shift);

    // With the finger down, where to drop comes first.
    input().keyDown(KeyCode::Space);
    EXPECT_EQ(cursor().touchTargets().front(), (Vec2{600, 600}));
    // Held for no frames, so the finger lifts and the order returns to touches first, which the
    // last check relies on.
    input().keyUp(KeyCode::Space);
    // A touch invited no longer once its action stops.
    far->stopAllActions();
    EXPECT_EQ(cursor().touchTargets().front(), (Vec2{300, 300}));
}

TEST_F(FingerCursorTest, ACoverKeepsTabToWhatIsDrawnAfterIt) {
    // At z 0 it is drawn before the dialog at z 10, so the cover keeps Tab from it; the button
    // moved to z 20 is drawn later and stays reachable.
    button({100, 100});
    Layer* dialog = Layer::create();
    dialog->setTouchTarget(Node::TouchTarget::Cover);
    layer->addChild(dialog, 10);
    Node* yes = Node::create();
    yes->setContentSize({40, 40});
    yes->setPosition(400, 400);
    yes->setTouchTarget(Node::TouchTarget::Button);
    dialog->addChild(yes);
    button({800, 100})->setLocalZOrder(20);
    EXPECT_EQ(cursor().touchTargets(), (std::vector<Vec2>{{400, 400}, {800, 100}}));
    // A hidden cover no longer covers, and its own button leaves the list with it.
    dialog->setVisible(false);
    EXPECT_EQ(cursor().touchTargets(), (std::vector<Vec2>{{100, 100}, {800, 100}}));
}

TEST_F(FingerCursorTest, ARealFingerHidesItAndLiftsItsFinger) {
    key(KeyCode::Tab);
    input().keyDown(KeyCode::Space);
    // More than the 30 frames a grab needs, so the finger stays down after the key is released.
    frames(40);
    input().keyUp(KeyCode::Space);
    ASSERT_TRUE(cursor().isHolding());
    heard.clear();
    input().touchDown(0, view(100, 100));
    EXPECT_FALSE(cursor().isShown());
    EXPECT_FALSE(cursor().isFingerDown());
    // The cursor's touch ends before the real one begins, so the listener does not hold both at
    // once.
    EXPECT_EQ(heard, (std::vector<std::string>{"ended " + std::to_string(FingerCursor::kTouchId) + " 512,384",
                                               "began 0 100,100"}));
    input().touchUp(0, view(100, 100));
    // Shown again by its next key, where it was.
    key(KeyCode::Space);
    EXPECT_TRUE(cursor().isShown());
    // The real touch at (100, 100) did not move the cursor's own position.
    EXPECT_EQ(cursor().getPosition(), (Vec2{512, 384}));
}
