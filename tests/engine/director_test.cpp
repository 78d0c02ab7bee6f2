#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/Tween.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/TransitionFade.h"
#include "tests/engine/EngineFixture.h"

using namespace zv;

namespace {
int gAlive = 0;
// A layer that counts how many of its kind are alive.
class CountedLayer : public Layer {
public:
    CountedLayer() { ++gAlive; }
    ~CountedLayer() override { --gAlive; }
    static CountedLayer* create() { return createAutoreleased<CountedLayer>(); }
};
}  // namespace

using DirectorTest = EngineFixture;

TEST_F(DirectorTest, ReplacingTheSceneReleasesItWithItsPendingTimersAndActions) {
    gAlive = 0;
    CountedLayer* old = CountedLayer::create();
    Scene* oldScene = wrapInScene(old);
    Director::getInstance().replaceScene(oldScene);
    frames(1);
    int fired = 0;
    old->scheduleOnce([&](float) { ++fired; }, 1.0f, "late");
    Node* child = Node::create();
    old->addChild(child);
    child->runAction(MoveBy::create(5, {1, 0}));
    EXPECT_EQ(gAlive, 1);

    // Asked for from inside a timer call-back: takes effect after the frame.
    old->scheduleOnce([&](float) { Director::getInstance().replaceScene(wrapInScene(Layer::create())); }, 0.1f,
                      "leave");
    frames(6);
    EXPECT_EQ(Director::getInstance().getRunningScene()->contentClassName(), "Layer");
    frames(1);
    EXPECT_EQ(gAlive, 0);
    EXPECT_EQ(Director::getInstance().getScheduler().timerCount(), 0u);
    EXPECT_EQ(Director::getInstance().getActionManager().size(), 0u);
    frames(120);
    EXPECT_EQ(fired, 0);
}

TEST_F(DirectorTest, FadeKeepsTheOldSceneRunningHoldsTouchesAndSwapsAtTheEnd) {
    gAlive = 0;
    Layer* oldLayer = layer;
    int oldTicks = 0;
    oldLayer->schedule([&](float) { ++oldTicks; }, 0, "tick");
    CountedLayer* incoming = CountedLayer::create();
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*) { return ++touches, true; };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, incoming);
    Director::getInstance().replaceScene(TransitionFade::create(1.0f, wrapInScene(incoming)));

    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, "scene");
    EXPECT_EQ(events[0].text("class"), "CountedLayer");
    EXPECT_EQ(events[0].text("transition"), "fade");
    EXPECT_DOUBLE_EQ(events[0].number("duration"), 1.0);

    int oldKeys = 0;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode) { ++oldKeys; };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, oldLayer);

    frames(30);
    EXPECT_TRUE(incoming->isRunning());
    EXPECT_GT(oldTicks, 25);
    Director::getInstance().getEventDispatcher().touchDown(0, view(5, 5));
    Director::getInstance().getEventDispatcher().touchUp(0, view(5, 5));
    EXPECT_EQ(touches, 0);
    Director::getInstance().getEventDispatcher().keyUp(KeyCode::Back);
    EXPECT_EQ(oldKeys, 1) << "keys still reach the scene being faded out";

    frames(31);
    EXPECT_EQ(Director::getInstance().getRunningScene(), incoming->getParent());
    const int ticksAtEnd = oldTicks;
    frames(10);
    EXPECT_EQ(oldTicks, ticksAtEnd);
    Director::getInstance().getEventDispatcher().touchDown(0, view(5, 5));
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(gAlive, 1);
}

TEST_F(DirectorTest, StoppedAnimationFreezesEverythingUntilStartedAgain) {
    Node* node = Node::create();
    layer->addChild(node);
    node->runAction(MoveBy::create(1, {60, 0}));
    Director::getInstance().stopAnimation();
    frames(100);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    Director::getInstance().startAnimation();
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
}

TEST_F(DirectorTest, PauseAndResumeAreReportedOncePerChange) {
    Director& d = Director::getInstance();
    d.pause();
    d.pause();
    d.resume();
    d.resume();
    std::vector<std::string> ops;
    for (const auto& e : events) ops.push_back(e.type + ":" + e.text("op"));
    EXPECT_EQ(ops, (std::vector<std::string>{"director:pause", "director:resume"}));
}

TEST_F(DirectorTest, MissingOrBrokenSoundLogsOneLineAndPlaysOn) {
    {
        std::ofstream good(assets_ / "good.wav", std::ios::binary);
        const char header[] = "RIFF\x24\0\0\0WAVEfmt ";
        good.write(header, sizeof header - 1);
        std::ofstream bad(assets_ / "bad.mp3", std::ios::binary);
        bad << "hello";
    }
    AudioEngine& audio = AudioEngine::getInstance();
    audio.setBackend(&platform_->audio(), assets_.string());
    EXPECT_NE(audio.playEffect("good.wav"), 0u);
    EXPECT_EQ(audio.playEffect("bad.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("bad.mp3"), 0u);
    audio.playBackgroundMusic("gone.mp3");
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"cannot play sound \"bad.mp3\"", "cannot play sound \"gone.mp3\""}));
    audio.reset();
}

namespace {
// A layer that pauses the director while it is being built, as a screen that
// opens on a detail screen does.
class PausingLayer : public Layer {
public:
    static PausingLayer* create() { return createAutoreleased<PausingLayer>(); }
    bool init() override {
        if (!Layer::init()) return false;
        Director::getInstance().pause();
        return true;
    }
};
}  // namespace

// A pause belongs to the scene that asked for it: replacing that scene ends
// it, whatever else arrives in the same frame; a scene built with a pause
// keeps it.
TEST_F(DirectorTest, APauseEndsWithTheSceneThatAskedForItAndAPauseAskedWhileBuildingStands) {
    struct Case {
        const char* what;
        std::function<void()> frame;
        bool pausedAfter;
    };
    Director& d = Director::getInstance();
    auto replaceWith = [&](Layer* incoming) { d.replaceScene(wrapInScene(incoming)); };
    const Case cases[] = {
        {"the running scene paused, then asked to be replaced",
         [&] {
             d.pause();
             frames(1);
             replaceWith(Layer::create());
         },
         false},
        {"the replacement asked for, then the outgoing scene paused in the same frame",
         [&] {
             replaceWith(Layer::create());
             d.pause();
         },
         false},
        {"the replacement asked for, then the outgoing scene's timer paused in the frame it takes effect",
         [&] {
             layer->scheduleOnce([&](float) { d.pause(); }, 0, "popup");
             replaceWith(Layer::create());
         },
         false},
        {"a scene that pauses while it is built", [&] { replaceWith(PausingLayer::create()); }, true},
        {"one replacement asked for, then a scene that pauses while it is built asked for instead",
         [&] {
             replaceWith(Layer::create());
             replaceWith(PausingLayer::create());
         },
         true},
        {"a scene that pauses while it is built, then dropped for one that does not",
         [&] {
             replaceWith(PausingLayer::create());
             replaceWith(Layer::create());
         },
         false},
    };
    for (const Case& c : cases) {
        layer = Layer::create();
        replaceWith(layer);
        frames(1);
        d.resume();
        c.frame();
        frames(1);
        EXPECT_EQ(d.isPaused(), c.pausedAfter) << c.what;
        frames(3);
        EXPECT_EQ(d.isPaused(), c.pausedAfter) << c.what << ", three frames on";
    }
}

TEST_F(DirectorTest, APauseAskedByTheSceneBeingFadedOutEndsWithItsFrameAndTheFadeGoesOn) {
    Director& d = Director::getInstance();
    Layer* outgoing = layer;
    outgoing->scheduleOnce([&](float) { d.pause(); }, 0.5f, "explanation");
    Layer* incoming = Layer::create();
    d.replaceScene(TransitionFade::create(1.0f, wrapInScene(incoming)));
    frames(31);
    EXPECT_FALSE(d.isPaused());
    frames(31);
    EXPECT_EQ(d.getRunningScene(), incoming->getParent()) << "the fade has ended";
    const std::vector<std::string> ops = [&] {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.type == "director") out.push_back(e.text("op"));
        return out;
    }();
    EXPECT_EQ(ops, (std::vector<std::string>{"pause", "resume"}));
}
