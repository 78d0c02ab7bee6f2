// The monkey's rules: each one catches what it is about, and holds where the
// game is right.
#include "tools/monkey/Monkey.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/actions/Tween.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"
#include "experiments/09_tornado/Level4.h"
#include "framework/Catalogue.h"
#include "game/GameScenes.h"
#include "tools/monkey/Invariants.h"
#include "tools/monkey/Probes.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/ReplayScript.h"
#include "tools/replay/Simulator.h"

namespace {

// The tornado with its step index in the test's hands.
class SteppedLevel4 : public Level4 {
public:
    static SteppedLevel4* create() { return zv::createAutoreleased<SteppedLevel4>(); }
    // Writes the inherited index directly, so a test can put the level in a state its own play
    // would not reach, such as step 6.
    void setStep(int step) { stepIndex = step; }
};

// Flattens the optional violation to text: an empty string means the rules held. Each call runs a
// fresh check, and a check can depend on earlier ones, as the step rule compares with the step it
// saw before.
std::string ruleBroken(monkey::Invariants& rules) {
    const std::optional<monkey::Violation> v = rules.check();
    return v ? v->rule + ": " + v->detail : "";
}

// Searches inside the text because the rule's name comes before the detail. It runs a check of its
// own, so a ruleBroken streamed after a failed expectation is one check later.
bool breaks(monkey::Invariants& rules, const std::string& words) {
    return ruleBroken(rules).find(words) != std::string::npos;
}

zv::Vec2 centre(const zv::Node* node) {
    const zv::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace

TEST(MonkeyRules, HoldOnEveryStartingScreenAsItOpens) {
    registerGameScenes();
    for (const monkey::Start& start : monkey::startingScreens()) {
        SimulatorOptions options;
        options.experiment = start.experiment;
        Simulator sim(options);
        // Built anew for each start, so nothing remembered about one screen is held against the
        // next.
        monkey::Invariants rules(sim);
        EXPECT_EQ(ruleBroken(rules), "") << start.describe();
        sim.frames(2);
        EXPECT_EQ(ruleBroken(rules), "") << start.describe();
    }
}

TEST(MonkeyRules, ThePauseRuleCatchesAPausedDirectorWithNothingThatPauses) {
    Simulator sim;
    monkey::Invariants rules(sim);
    // Pauses the director behind the game's back: the title screen has opened nothing that would
    // account for it.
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
    // Created once the level runs, so the first step index these rules see is one from the table.
    monkey::Invariants rules(sim);
    struct Step {
        int step;
        const char* broken;
    };
    // The order of the rows matters, since one set of rules watches them all. Jumps ahead (0 to 3
    // to 5) hold, and so does a return to -1, but 5 to 2 is a move back. The last row is both
    // below 6 and out of range, and the range is what gets reported.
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
        // An empty expectation needs its own branch: find("") succeeds in any text and would let a
        // violation pass.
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
    // The rules are told of the background separately from the simulator; both calls belong
    // together, or the paused music would be judged as in the foreground.
    rules.setInBackground(true);
    EXPECT_EQ(ruleBroken(rules), "");
    sim.foreground();
    rules.setInBackground(false);
    EXPECT_EQ(ruleBroken(rules), "");
    // Changes the flag alone, so the audio engine keeps playing at its old volume and the two
    // disagree.
    isMusicRunning = false;
    EXPECT_TRUE(breaks(rules, "the sound switch is off and the game is in the foreground, but the music plays"));
    // Silence by volume satisfies the rule too; the music need not be paused.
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
    // The checks fall at 0, 59 and 61 seconds, on both sides of the one-minute limit.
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

// Every screen has a place the monkey's probes tap, and a tap there is
// answered: were a place renamed or moved, the progress rule would go
// silent rather than fail.
TEST(MonkeyRules, EveryScreenHasAPlaceThatMustAnswerAndItDoes) {
    registerGameScenes();
    struct Case {
        const char* screen;
        int experiment;
        std::function<void(Simulator&)> reach;
        const char* place;
    };
    const Case cases[] = {
        {"the title", 0, [](Simulator& sim) { sim.advance(1); }, "musicButton"},
        {"the title's exit dialog", 0, [](Simulator& sim) { sim.backKey(), sim.advance(1); }, "noButton"},
        {"the title's share gate", 0,
         [](Simulator& sim) {
             sim.advance(1);
             sim.tap(centre(sim.find("shareButton")));
             sim.advance(1);
         },
         "shareGateClose"},
        // A tap during the exit dialog's slide-in reaches the title under it:
        // the share gate opens over the dialog, and covers it.
        {"the share gate over the exit dialog", 0,
         [](Simulator& sim) {
             sim.advance(1);
             sim.backKey();
             sim.tap(centre(sim.find("shareButton")));
             sim.advance(1);
         },
         "shareGateClose"},
        {"level select", 0,
         [](Simulator& sim) {
             sim.tap({512, 230});
             sim.advance(4.5);
         },
         "rightArrow"},
        {"a detail screen", 4, [](Simulator& sim) { sim.frames(1); }, "detailScreen"},
        {"the intro popup", 4,
         [](Simulator& sim) {
             sim.frames(1);
             sim.tap({300, 300});
             sim.frames(1);
         },
         "settingsButton"},
        {"play", 4,
         [](Simulator& sim) {
             sim.frames(1);
             sim.tap({300, 300});
             sim.tap({512, 384});
             sim.advance(3);
         },
         "settingsButton"},
    };
    for (const Case& c : cases) {
        SimulatorOptions options;
        options.experiment = c.experiment;
        Simulator sim(options);
        c.reach(sim);
        const std::vector<monkey::AnsweringPlace> places = monkey::answeringPlaces(sim);
        ASSERT_FALSE(places.empty()) << c.screen;
        EXPECT_EQ(places.front().node, c.place) << c.screen;
        for (const monkey::AnsweringPlace& place : places) {
            const monkey::AnswerWatch watch = monkey::watchAnswer(sim, place);
            sim.tap(place.middle());
            EXPECT_TRUE(monkey::answered(sim, watch)) << c.screen << ": " << place.node;
            sim.advance(place.settles);
        }
    }
}

// A game that stops hearing touches 10 s after its launch: the monkey's
// taps on the places that must answer go unanswered, and the progress rule
// says so with a script that still shows it once shortened. The same
// launches of the game as it is break no rule.
TEST(MonkeyRules, TheProgressRuleCatchesAGameThatStopsAnswering) {
    registerGameScenes();
    std::vector<monkey::Start> starts = monkey::startingScreens();
    // The title, level select, an experiment opened and one played to its
    // third step (its step index 1).
    starts.resize(3);
    starts.push_back(monkey::guidedStarts().at(2));
    for (monkey::Start start : starts) {
        for (const bool deaf : {false, true}) {
            start.tamper = deaf ? [](Simulator& sim) {
                if (sim.time() >= 10) zv::Director::getInstance().getEventDispatcher().setTouchesEnabled(false);
            }
                                : std::function<void(Simulator&)>{};
            monkey::SeededChoices choices(7);
            const monkey::RunResult run = monkey::runOnce(7, start, choices, 400);
            if (!deaf) {
                EXPECT_FALSE(run.finding)
                    << start.describe() << ": " << (run.finding ? run.finding->violation.detail : "");
                continue;
            }
            ASSERT_TRUE(run.finding) << start.describe();
            EXPECT_EQ(run.finding->violation.rule, monkey::ruleDescriptions().back()) << start.describe();
            const monkey::Finding shortened = monkey::shorten(*run.finding, 20);
            EXPECT_LT(shortened.script.size(), run.finding->script.size()) << start.describe();
            EXPECT_TRUE(monkey::replayBreaks(7, start, shortened.script, run.finding->violation)) << start.describe();
            EXPECT_NE(monkey::replayText(shortened).find("# replay: zorvia --headless --seed 7"), std::string::npos);
        }
    }
}

// A guided start plays its experiment's script to its step and stops there,
// in the experiment: its first step, one half-way and its last.
TEST(MonkeyRules, GuidedStartsPlayTheirScriptToTheirStepAndStop) {
    registerGameScenes();
    for (const monkey::Start& start : monkey::guidedStarts()) {
        const int last = experimentEntry(start.experiment)->lastStep;
        const int step = *start.scriptToStep;
        if (step != -1 && step != last / 2 && step != last) continue;
        monkey::SeededChoices choices(1);
        const monkey::RunResult run = monkey::runOnce(1, start, choices, 0);
        EXPECT_FALSE(run.finding) << start.describe();
        ASSERT_TRUE(run.highestSteps.count(start.experiment)) << start.describe();
        EXPECT_GE(run.highestSteps.at(start.experiment), step) << start.describe();
        EXPECT_EQ(run.screenAtEnd, experimentEntry(start.experiment)->sceneClass) << start.describe();
    }
}

// Taps on the tornado's settings button 5 s of play apart: under a layer
// left on top that eats every touch (nothing a player sees, nothing Tab
// knows), they go unanswered, and the rule breaks at the tap that ends
// 10 s of them; answered, they break nothing.
TEST(MonkeyRules, TheProgressRuleBreaksAtTheTapThatEndsTenSecondsUnanswered) {
    registerGameScenes();
    for (const bool eaten : {false, true}) {
        SimulatorOptions options;
        options.experiment = 9;
        Simulator sim(options);
        sim.frames(1);
        sim.tap({300, 300});
        sim.tap({512, 384});
        sim.advance(3);
        if (eaten) {
            zv::Layer* lid = zv::Layer::create();
            sim.runningLayer()->addChild(lid, 100000);
            auto* listener = zv::EventListenerTouchOneByOne::create();
            listener->setSwallowTouches(true);
            listener->onTouchBegan = [](zv::Touch*) { return true; };
            zv::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, lid);
        }
        monkey::Invariants rules(sim);
        const std::vector<monkey::AnsweringPlace> places = monkey::answeringPlaces(sim);
        ASSERT_FALSE(places.empty());
        ASSERT_EQ(places.front().node, "settingsButton");
        const zv::Vec2 at = places.front().middle();
        const std::string tap = "tap " + std::to_string(at.x) + " " + std::to_string(at.y);
        const ParsedScript script = parseReplayScript(tap + "\nwait 5\n" + tap + "\nwait 5\n" + tap + "\n");
        ASSERT_TRUE(script.ok()) << script.error;
        std::vector<std::string> broken;
        for (const ReplayCommand& command : script.commands) {
            rules.sending(command);
            runReplayCommand(sim, command);
            broken.push_back(ruleBroken(rules));
        }
        for (size_t i = 0; i + 1 < broken.size(); ++i) EXPECT_EQ(broken[i], "") << "command " << i;
        if (eaten)
            EXPECT_NE(broken.back().find("3 taps on places that must answer went unanswered over 10.0 s of play, from "
                                         "Level4 settingsButton at 0.0 s"),
                      std::string::npos)
                << broken.back();
        else
            EXPECT_EQ(broken.back(), "");
    }
}
