// The monkey's command line: any number of events over every screen, a
// summary of what ran and what was checked, and for a broken rule its seed
// and a shortened script that replays it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "framework/Catalogue.h"
#include "game/GameScenes.h"
#include "tools/monkey/Monkey.h"

namespace {

constexpr const char* kUsage =
    "usage: zorvia_monkey [--events N] [--seed S] [--launch-events N] [--shorten N] [--keep-going] [--out FILE]\n"
    "  --events N         events to send in all (default 10000)\n"
    "  --seed S           seed of the first launch; launch i uses S + i (default 1)\n"
    "  --launch-events N  events per launch before the game starts afresh (default 400)\n"
    "  --shorten N        replays to spend shortening a failing script (default 300)\n"
    "  --keep-going       go on after a broken rule; list each kind once at the end\n"
    "  --out FILE         where the shortened script of the first broken rule goes\n"
    "                     (default monkey-failure.replay)\n";

struct Options {
    uint64_t events = 10000;
    uint64_t seed = 1;
    uint64_t launchEvents = 400;
    int shortenAttempts = 300;
    bool keepGoing = false;
    std::string out = "monkey-failure.replay";
};

bool parseCount(const char* text, uint64_t& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return *end == '\0' && text[0] != '-';
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        uint64_t n = 0;
        if (arg == "--keep-going") {
            options.keepGoing = true;
            continue;
        }
        if (!value) return false;
        ++i;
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
        } else if (arg == "--shorten") {
            options.shortenAttempts = static_cast<int>(n);
        } else {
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
    if (first && !options.out.empty()) {
        std::ofstream(options.out) << text;
        std::printf("monkey: written to %s\n", options.out.c_str());
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    registerGameScenes();
    const std::vector<monkey::Start> starts = monkey::startingScreens();

    const auto began = std::chrono::steady_clock::now();
    uint64_t sent = 0, launches = 0;
    std::map<std::string, uint64_t> launchesFrom;
    std::map<int, int> highest;
    std::set<std::string> kindsFound;
    size_t findings = 0;
    while (sent < options.events) {
        const uint64_t seed = options.seed + launches++;
        const monkey::Start& start = starts[seed % starts.size()];
        ++launchesFrom[start.describe()];
        monkey::SeededChoices choices(seed);
        const monkey::RunResult run =
            monkey::runOnce(seed, start, choices, std::min(options.launchEvents, options.events - sent));
        sent += run.events;
        for (const auto& [experiment, step] : run.highestSteps)
            highest[experiment] = std::max(highest.count(experiment) ? highest[experiment] : -1, step);
        if (!run.finding) continue;
        ++findings;
        const std::string kind = run.finding->violation.rule + " (" + run.finding->violation.subject + ")";
        if (kindsFound.insert(kind).second) report(*run.finding, options, kindsFound.size() == 1);
        if (!options.keepGoing) break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    std::printf("monkey: %llu events in %llu launches (seeds %llu to %llu) in %.1f s: %.0f events a second\n",
                static_cast<unsigned long long>(sent), static_cast<unsigned long long>(launches),
                static_cast<unsigned long long>(options.seed),
                static_cast<unsigned long long>(options.seed + launches - 1), seconds,
                seconds > 0 ? static_cast<double>(sent) / seconds : 0.0);
    std::printf("monkey: launched from");
    for (const monkey::Start& start : starts)
        std::printf(" %s %llu;", start.describe().c_str(),
                    static_cast<unsigned long long>(launchesFrom[start.describe()]));
    std::printf("\nmonkey: checked after every event:\n");
    for (const std::string& rule : monkey::ruleDescriptions()) std::printf("  - %s\n", rule.c_str());
    std::printf("monkey: highest step index reached, of the last:");
    for (const auto& [experiment, step] : highest) {
        const ExperimentEntry* entry = experimentEntry(experiment);
        std::printf(" %d (%s) %d of %s;", experiment, entry ? entry->sceneClass : "?", step,
                    entry ? std::to_string(entry->lastStep).c_str() : "?");
    }
    std::printf("\n");
    if (findings == 0) {
        std::printf("monkey: no rule broken\n");
        return 0;
    }
    std::printf("monkey: %zu launches broke a rule, %zu kinds:\n", findings, kindsFound.size());
    for (const std::string& kind : kindsFound) std::printf("  - %s\n", kind.c_str());
    return 1;
}
