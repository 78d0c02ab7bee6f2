// The monkey's command line: any number of events over every screen, a
// summary of what ran and what was checked with the step each experiment
// reached, and for a broken rule its seed and a shortened script that
// replays it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/Catalogue.h"
#include "game/GameScenes.h"
#include "tools/monkey/Monkey.h"

namespace {

constexpr const char* kUsage =
    "usage: zorvia_monkey [--events N] [--seed S] [--launch-events N] [--experiment N] [--every-step]\n"
    "                     [--shorten N] [--keep-going] [--out FILE]\n"
    "  --events N         events to send in all (default 10000)\n"
    "  --seed S           seed of the first launch; launch i uses S + i (default 1)\n"
    "  --launch-events N  events per launch before the game starts afresh (default 400)\n"
    "  --experiment N     launch only into experiment N, opened and played by its script\n"
    "  --every-step       fail unless every experiment launched into reached its last step\n"
    "                     and had the monkey's own events at each of its steps\n"
    "  --shorten N        replays to spend shortening a failing script (default 300)\n"
    "  --keep-going       go on after a broken rule; list each kind once at the end\n"
    "  --out FILE         where the shortened script of the first broken rule goes\n"
    "                     (default monkey-failure.replay)\n";

// The defaults are repeated by hand in kUsage, so a change here needs the same change there. An
// experiment of 0 means no limit to one experiment.
struct Options {
    uint64_t events = 10000;
    uint64_t seed = 1;
    uint64_t launchEvents = 400;
    int experiment = 0;
    bool everyStep = false;
    int shortenAttempts = 300;
    bool keepGoing = false;
    std::string out = "monkey-failure.replay";
};

// Succeeds only if the number runs to the end of the text: "12x" stops at the x and fails. By then
// out already holds 12, so callers read it only after true. A leading minus is refused because
// strtoull would wrap it to a huge count.
bool parseCount(const char* text, uint64_t& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return *end == '\0' && text[0] != '-';
}

// Stops at the first argument it can't take, with the options before it already set; main then
// prints the usage and leaves. An option given twice keeps its last value.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        uint64_t n = 0;
        // Flags are handled before the check for a value, so they may stand last and never swallow
        // the argument after them.
        if (arg == "--keep-going" || arg == "--every-step") {
            (arg == "--keep-going" ? options.keepGoing : options.everyStep) = true;
            continue;
        }
        if (!value) return false;
        // Steps over the value, so the loop doesn't read it as an option of its own.
        ++i;
        // Taken before parseCount, as a file name needn't be a number.
        if (arg == "--out") {
            options.out = value;
        } else if (!parseCount(value, n)) {
            return false;
        } else if (arg == "--events") {
            options.events = n;
        } else if (arg == "--seed") {
            options.seed = n;
        } else if (arg == "--launch-events" && n > 0) {
            options.launchEvents = n;
        } else if (arg == "--experiment" && n >= 1 && n <= 12) {
            options.experiment = static_cast<int>(n);
        } else if (arg == "--shorten") {
            options.shortenAttempts = static_cast<int>(n);
        } else {
            // Reached by an unknown name, and by a known one whose number is out of range, such as
            // --experiment 13 or --launch-events 0. Launches of 0 events would never bring main's
            // count up to its total.
            return false;
        }
    }
    return true;
}

void report(const monkey::Finding& finding, const Options& options, bool first) {
    std::printf("monkey: seed %llu, from %s, on %s after %zu commands: %s: %s\n",
                static_cast<unsigned long long>(finding.seed), finding.start.describe().c_str(), finding.screen.c_str(),
                finding.script.size(), finding.violation.rule.c_str(), finding.violation.detail.c_str());
    const monkey::Finding shortened = monkey::shorten(finding, options.shortenAttempts);
    const std::string text = monkey::replayText(shortened);
    std::printf("monkey: shortened to %zu commands:\n%s", shortened.script.size(), text.c_str());
    // Only the first kind of broken rule is written, so with --keep-going a later kind doesn't
    // overwrite its script. An empty --out writes no file.
    if (first && !options.out.empty()) {
        std::ofstream(options.out) << text;
        std::printf("monkey: written to %s\n", options.out.c_str());
    }
    // With --keep-going many launches may follow; flushing shows the report at once and keeps it
    // if a later launch crashes.
    std::fflush(stdout);
}

// Launches take turns: one from a screen as the game opens it, the next
// from an experiment played by its script, each kind in turn over all its
// starts.
struct LaunchOrder {
    std::vector<monkey::Start> opened;
    std::vector<monkey::Start> guided;

    // With an experiment given, only starts of exactly that number stay, so those with experiment
    // 0 go too. opened may end up empty, which main must check before it calls of.
    explicit LaunchOrder(int experiment) : opened(monkey::startingScreens()), guided(monkey::guidedStarts()) {
        if (experiment == 0) return;
        auto other = [experiment](const monkey::Start& start) { return start.experiment != experiment; };
        std::erase_if(opened, other);
        std::erase_if(guided, other);
    }
    // Odd seeds take a guided start and even ones an opened one; halving the seed then moves each
    // list on by one per turn. With 3 guided starts, seeds 1, 3, 5 and 7 give guided 0, 1, 2 and
    // 0. With no guided starts every seed uses opened, which must not be empty or the remainder
    // would divide by zero.
    [[nodiscard]] const monkey::Start& of(uint64_t seed) const {
        const std::vector<monkey::Start>& starts = seed % 2 == 1 && !guided.empty() ? guided : opened;
        return starts[(seed / 2) % starts.size()];
    }
};

// The steps from -1 to the last that are not in the set.
std::vector<int> missingSteps(const std::set<int>& steps, int last) {
    // Counts from -1, the index before the first item is picked. Steps -1, 0 and 2 with a last
    // step of 3 give 1 and 3.
    std::vector<int> missing;
    for (int step = -1; step <= last; ++step)
        if (!steps.count(step)) missing.push_back(step);
    return missing;
}

// Such steps as the table's last column says them: "every step, -1 to 11",
// "-1 to 11 but 4 7".
std::string stepsText(const std::vector<int>& missing, int last) {
    if (missing.empty()) return "every step, -1 to " + std::to_string(last);
    std::string text = "-1 to " + std::to_string(last) + " but";
    for (int step : missing) text += " " + std::to_string(step);
    return text;
}

}  // namespace

// Returns 0 when no rule broke, 1 when one did or when --every-step is set and an experiment fell
// short, and 2 for a bad command line or an unregistered experiment.
int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    // Must come before LaunchOrder, whose lists are built from the experiments the registry can
    // start.
    registerGameScenes();
    const LaunchOrder order(options.experiment);
    if (order.opened.empty()) {
        std::cerr << "zorvia_monkey: experiment " << options.experiment << " is not registered\n";
        return 2;
    }

    const auto began = std::chrono::steady_clock::now();
    uint64_t sent = 0, launches = 0;
    std::map<std::string, uint64_t> launchesFrom;
    std::map<int, int> highest;
    std::map<int, std::set<int>> hammered;
    std::set<int> launchedInto;
    std::set<std::string> kindsFound;
    size_t findings = 0;
    while (sent < options.events) {
        const uint64_t seed = options.seed + launches++;
        const monkey::Start& start = order.of(seed);
        ++launchesFrom[start.describe()];
        if (start.experiment != 0) launchedInto.insert(start.experiment);
        monkey::SeededChoices choices(seed);
        // The game and the choices share one seed, so the same seed and options repeat the launch.
        // The last launch gets only what is left: 1000 events at 400 a launch go as 400, 400 and
        // 200.
        const monkey::RunResult run =
            monkey::runOnce(seed, start, choices, std::min(options.launchEvents, options.events - sent));
        sent += run.events;
        // The right side of an assignment is evaluated first, so count still sees whether the
        // experiment is new. An entry made earlier would hold 0 and hide a highest step of -1.
        for (const auto& [experiment, step] : run.highestSteps)
            highest[experiment] = std::max(highest.count(experiment) ? highest[experiment] : -1, step);
        for (const auto& [experiment, steps] : run.hammeredSteps)
            hammered[experiment].insert(steps.begin(), steps.end());
        if (!run.finding) continue;
        ++findings;
        // The detail is left out, so one rule broken by one subject counts as one kind however its
        // details differ.
        const std::string kind = run.finding->violation.rule + " (" + run.finding->violation.subject + ")";
        // Shortening can cost many replays, so only a new kind is reported; repeats just add to
        // findings. The set's size is 1 only for the very first kind.
        if (kindsFound.insert(kind).second) report(*run.finding, options, kindsFound.size() == 1);
        if (!options.keepGoing) break;
    }
    // Includes the time report spent on shortening, which lowers the events a second printed
    // below.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    std::printf("monkey: %llu events in %llu launches (seeds %llu to %llu) in %.1f s: %.0f events a second\n",
                static_cast<unsigned long long>(sent), static_cast<unsigned long long>(launches),
                static_cast<unsigned long long>(options.seed),
                static_cast<unsigned long long>(options.seed + launches - 1), seconds,
                seconds > 0 ? static_cast<double>(sent) / seconds : 0.0);
    uint64_t guidedLaunches = 0;
    std::printf("monkey: launched from");
    for (const monkey::Start& start : order.opened)
        std::printf(" %s %llu;", start.describe().c_str(),
                    static_cast<unsigned long long>(launchesFrom[start.describe()]));
    // Guided starts are summed into one number, as there is one for each step of each script.
    for (const monkey::Start& start : order.guided) guidedLaunches += launchesFrom[start.describe()];
    std::printf(" an experiment played by its script to a step %llu\n",
                static_cast<unsigned long long>(guidedLaunches));
    std::printf("monkey: checked after every event:\n");
    for (const std::string& rule : monkey::ruleDescriptions()) std::printf("  - %s\n", rule.c_str());
    std::printf(
        "monkey: the step index reached in each experiment (-1 before its first item is picked), and the steps "
        "at which the monkey's own events came:\n");
    std::printf("  %10s  %-8s %7s %5s  %s\n", "experiment", "screen", "highest", "last", "own events at");
    std::vector<int> notEveryStep;
    // An experiment with no highest step has no row in the table below, so it is noted here.
    for (const int experiment : launchedInto)
        if (!highest.count(experiment)) notEveryStep.push_back(experiment);
    for (const auto& [experiment, step] : highest) {
        const ExperimentEntry* entry = experimentEntry(experiment);
        const bool known = entry != nullptr;
        const int lastStep = known ? entry->lastStep : -1;
        // Looking up an experiment without events of the monkey's own makes an empty set, so all
        // its steps count as missing.
        const std::vector<int> missing = known ? missingSteps(hammered[experiment], lastStep) : std::vector<int>{};
        std::printf("  %10d  %-8s %7d %5s  %s\n", experiment, known ? entry->sceneClass : "?", step,
                    known ? std::to_string(lastStep).c_str() : "?", known ? stepsText(missing, lastStep).c_str() : "");
        // Experiments that no launch started in are shown in the table but can't fail
        // --every-step. An unregistered one counts as short, since its last step is unknown.
        if (launchedInto.count(experiment) && (!known || step < lastStep || !missing.empty()))
            notEveryStep.push_back(experiment);
    }
    const bool stepsWanted = options.everyStep && !notEveryStep.empty();
    if (stepsWanted) {
        std::printf("monkey: launched into, but short of its last step or of own events at some step:");
        for (int experiment : notEveryStep) std::printf(" experiment %d;", experiment);
        std::printf("\n");
    }
    if (findings == 0) {
        std::printf("monkey: no rule broken\n");
        return stepsWanted ? 1 : 0;
    }
    std::printf("monkey: %zu launches broke a rule, %zu kinds:\n", findings, kindsFound.size());
    for (const std::string& kind : kindsFound) std::printf("  - %s\n", kind.c_str());
    return 1;
}
