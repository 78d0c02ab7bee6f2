// The monkey's rules: each one catches what it is about, and holds where the
// game is right.
#include "tools/monkey/Monkey.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Globals.h"
#include "engine/actions/Tween.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"
#include "experiments/09_tornado/Level4.h"
#include "game/GameScenes.h"
#include "tools/monkey/Invariants.h"
#include "tools/replay/Simulator.h"

namespace {

// The tornado with its step index in the test's hands.
class SteppedLevel4 : public Level4 {
public:
    static SteppedLevel4* create() { return zv::createAutoreleased<SteppedLevel4>(); }
    void setStep(int step) { stepIndex = step; }
};

std::string ruleBroken(monkey::Invariants& rules) {
    const std::optional<monkey::Violation> v = rules.check();
    return v ? v->rule + ": " + v->detail : "";
}

bool breaks(monkey::Invariants& rules, const std::string& words) {
    return ruleBroken(rules).find(words) != std::string::npos;
}

}  // namespace

TEST(MonkeyRules, HoldOnEveryStartingScreenAsItOpens) {
    registerGameScenes();
    for (const monkey::Start& start : monkey::startingScreens()) {
        SimulatorOptions options;
        options.experiment = start.experiment;
        Simulator sim(options);
        monkey::Invariants rules(sim);
        EXPECT_EQ(ruleBroken(rules), "") << start.describe();
        sim.frames(2);
        EXPECT_EQ(ruleBroken(rules), "") << start.describe();
    }
}

TEST(MonkeyRules, ThePauseRuleCatchesAPausedDirectorWithNothingThatPauses) {
    Simulator sim;
    monkey::Invariants rules(sim);
    zv::Director::getInstance().pause();
    EXPECT_TRUE(breaks(rules, "the director is paused on MainScreen with no detail screen or popup"))
        << ruleBroken(rules);
}

TEST(MonkeyRules, TheStepRuleCatchesAStepPastTheLastOrBack) {
    Simulator sim;
    SteppedLevel4* level = SteppedLevel4::create();
    zv::Director::getInstance().replaceScene(zv::wrapInScene(level));
    sim.frames(1);
    zv::Director::getInstance().resume();
    monkey::Invariants rules(sim);
    struct Step {
        int step;
        const char* broken;
    };
    const Step steps[] = {
        {-1, ""},
        {0, ""},
        {-1, ""},
        {0, ""},
        {3, ""},
        {5, ""},
        {2, "moved its step index back from 5 to 2"},
        {6, "has step index 6, outside -1..5"},
        {-2, "has step index -2, outside -1..5"},
    };
    for (const Step& s : steps) {
        level->setStep(s.step);
        const std::string broken = ruleBroken(rules);
        if (*s.broken == '\0')
            EXPECT_EQ(broken, "") << "step " << s.step;
        else
            EXPECT_NE(broken.find(s.broken), std::string::npos) << "step " << s.step << ": " << broken;
    }
}

TEST(MonkeyRules, TheMusicRuleFollowsTheSwitchAndTheBackground) {
    Simulator sim;
    monkey::Invariants rules(sim);
    zv::AudioEngine& audio = zv::AudioEngine::getInstance();
    EXPECT_EQ(ruleBroken(rules), "");
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(breaks(rules, "the sound switch is on and the game is in the foreground, but the music is paused"));
    sim.background();
    rules.setInBackground(true);
    EXPECT_EQ(ruleBroken(rules), "");
    sim.foreground();
    rules.setInBackground(false);
    EXPECT_EQ(ruleBroken(rules), "");
    isMusicRunning = false;
    EXPECT_TRUE(breaks(rules, "the sound switch is off and the game is in the foreground, but the music plays"));
    audio.setBackgroundMusicVolume(0);
    EXPECT_EQ(ruleBroken(rules), "");
}

// A node that pulses outside the window for a minute of play is caught; one
// that waits idle there, moves, or is parked, is not.
TEST(MonkeyRules, TheWindowRuleCatchesANodeThatPulsesOutsideTheWindow) {
    Simulator sim;
    sim.advance(5);  // past the safety notice's slide, so nothing of the title moves but its decorations
    monkey::Invariants rules(sim);
    zv::Layer* layer = sim.runningLayer();
    auto add = [&](const char* name, zv::Vec2 at) {
        zv::Sprite* sprite = zv::Sprite::create("hint.png");
        sprite->setName(name);
        sprite->setPosition(at);
        layer->addChild(sprite);
        return sprite;
    };
    zv::Sprite* waiting = add("waiting", {-300, 300});
    add("sliding", {-300, 400})->runAction(zv::RepeatForever::create(zv::MoveBy::create(1, {-10, 0})));
    add("parked", {100000000, 100000000})->runAction(zv::RepeatForever::create(zv::ScaleTo::create(0.3f, 1.1f)));
    zv::Sprite* pulsing = add("pulsing", {-400, 300});
    pulsing->runAction(zv::RepeatForever::create(
        zv::Sequence::create({zv::ScaleTo::create(0.3f, 1.1f), zv::ScaleTo::create(0.3f, 1.0f)})));
    EXPECT_EQ(ruleBroken(rules), "");
    sim.advance(59);
    EXPECT_EQ(ruleBroken(rules), "") << "not yet a minute";
    sim.advance(2);
    // At -400 on the title screen, squeezed to 80 % about its middle.
    EXPECT_TRUE(breaks(rules, "Sprite \"pulsing\" of MainScreen runs 1 actions at (-217.6, 300.0), outside the window"))
        << ruleBroken(rules);
    // Idle there for a minute, then given a slide-in's delay: it only now
    // starts to count.
    pulsing->removeFromParent();
    waiting->runAction(zv::Sequence::create({zv::DelayTime::create(5), zv::MoveBy::create(1, {500, 0})}));
    EXPECT_EQ(ruleBroken(rules), "");
}
