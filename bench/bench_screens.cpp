#include "bench/bench_screens.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/SceneRegistry.h"
#include "bench/Process.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionFade.h"
#include "engine/time/Director.h"
#include "engine/time/FrameStats.h"
#include "framework/Catalogue.h"
#include "framework/ExperimentScene.h"
#include "framework/GameFiles.h"
#include "menus/LevelScene.h"
#include "menus/MainScreen.h"
#include "tools/allocations/AllocationCount.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/ReplayScript.h"
#include "tools/replay/Simulator.h"

namespace {

constexpr const char* kSceneChange = "scene change to ";

// What a frame counts for: the screen, an experiment's step, or a scene
// change to a screen (the frame that builds it, the first that draws it, and
// every frame of a fade to it).
class FrameLabels {
public:
    std::string labelAfterFrame() {
        zv::Director& director = zv::Director::getInstance();
        zv::Scene* running = director.getRunningScene();
        // The launch's first frame is the launch's, not a change's.
        const bool first = !previous_;
        const bool changed = running != previous_;
        previous_ = running;
        if (first) return "first frame of the launch";
        auto* fade = dynamic_cast<zv::TransitionFade*>(running);
        zv::Scene* shown = fade ? fade->incoming() : running;
        zv::Node* layer = shown && !shown->getChildren().empty() ? shown->getChildren().front() : nullptr;
        std::string screen = shown ? shown->contentClassName() : "(none)";
        std::string step;
        if (dynamic_cast<MainScreen*>(layer)) {
            screen = "title";
        } else if (dynamic_cast<LevelScene*>(layer)) {
            screen = "level select";
        } else if (auto* experiment = dynamic_cast<ExperimentScene*>(layer)) {
            screen = "experiment " + std::to_string(number_);
            const int index = experiment->getStepIndex();
            step = index < 0 ? ": detail screen" : ": step " + std::to_string(index);
        }
        if (changed || fade) return kSceneChange + screen;
        return screen + step;
    }
    void setExperiment(int number) { number_ = number; }
    [[nodiscard]] bool justChanged() const { return framesSinceChange_ < 120; }
    void countFrame(const std::string& label) {
        framesSinceChange_ = label.rfind(kSceneChange, 0) == 0 ? 0 : framesSinceChange_ + 1;
    }

private:
    zv::Scene* previous_ = nullptr;
    int number_ = 0;
    int framesSinceChange_ = 0;
};

struct SessionFigures {
    zv::FrameStats stats;
    std::map<std::string, size_t> allocations;
};

// Steps the real game: the title, level select, then each experiment picked
// on level select and played by its script. Every `drawEvery`-th frame is
// drawn and measured, and every frame of the title, level select, the
// scene changes and the two seconds after each.
class Session {
public:
    Session(zv::Platform& platform, int drawEvery, SessionFigures* figures) : drawEvery_(drawEvery), figures_(figures) {
        SimulatorOptions options;
        options.platform = &platform;
        options.window = platform.window().pixelSize();
        options.stepFrame = [this] { step(); };
        sim_ = std::make_unique<Simulator>(options);
    }

    void run() {
        sim_->frames(300);
        zv::Director::getInstance().replaceScene(zv::TransitionFade::create(1.0f, scenes::levelSelect()));
        sim_->frames(300);
        for (const ExperimentEntry& experiment : experiments()) {
            if (!experiment.createScene) continue;
            play(experiment);
        }
    }

private:
    void step() {
        zv::Director& director = zv::Director::getInstance();
        const bool draw = !inExperiment_ || labels_.justChanged() || frame_ % drawEvery_ == 0;
        ++frame_;
        const size_t allocationsBefore = allocations::madeOnThisThread();
        const double wallBefore = zv::FrameStats::wallNow(), cpuBefore = zv::FrameStats::cpuNow();
        director.mainLoop(draw ? zv::Director::FrameDrawing::Draw : zv::Director::FrameDrawing::Skip);
        const double wall = zv::FrameStats::wallNow() - wallBefore, cpu = zv::FrameStats::cpuNow() - cpuBefore;
        const size_t allocated = allocations::madeOnThisThread() - allocationsBefore;
        const std::string label = labels_.labelAfterFrame();
        labels_.countFrame(label);
        if (!draw || !figures_) return;
        figures_->stats.setScreen(label);
        figures_->stats.record(wall, cpu);
        figures_->allocations[label] += allocated;
    }

    // From level select, as a player picks it: the row scrolled to its
    // thumbnail, a tap, and the second the game waits before it starts.
    void play(const ExperimentEntry& experiment) {
        labels_.setExperiment(experiment.number);
        if (!sim_->layerAs<LevelScene>()) {
            zv::Director::getInstance().replaceScene(scenes::levelSelect());
            sim_->frames(2);
        }
        const std::string name = "thumbnail" + std::to_string(experiment.number);
        for (int i = 0; i < 20 && sim_->find(name); ++i) {
            const float x = centreX(name);
            if (std::abs(x - 512) <= 1) break;
            const float step = std::clamp(x - 512, -400.0f, 400.0f);
            sim_->drag({900, 384}, {900 - step, 384}, 10);
        }
        if (zv::Node* thumbnail = sim_->find(name)) sim_->tap(centreOf(thumbnail));
        inExperiment_ = true;
        waitAsAPlayerWaits(1.1);
        std::string error;
        for (const ReplayCommand& command : experimentPlay(experiment, error)) runReplayCommand(*sim_, command);
        inExperiment_ = false;
        zv::Director::getInstance().replaceScene(scenes::levelSelect());
        sim_->frames(60);
    }

    // The second the game waits before an experiment starts, at the pace a
    // player sees it (a frame a sixtieth of a second), so that what the game
    // does beside its frames, decoding the experiment's images, has the time
    // it has in play.
    void waitAsAPlayerWaits(double seconds) {
        const auto frame = std::chrono::microseconds(1000000 / 60);
        for (long i = std::lround(seconds * 60); i > 0; --i) {
            const auto due = std::chrono::steady_clock::now() + frame;
            sim_->frames(1);
            std::this_thread::sleep_until(due);
        }
    }

    static zv::Vec2 centreOf(const zv::Node* node) {
        const zv::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    float centreX(const std::string& name) const { return centreOf(sim_->find(name)).x; }

    std::unique_ptr<Simulator> sim_;
    int drawEvery_;
    SessionFigures* figures_;
    FrameLabels labels_;
    unsigned long long frame_ = 0;
    bool inExperiment_ = false;
};

std::unique_ptr<zv::SdlPlatform> openWindow() {
    zv::SdlOptions options;
    options.assetRoot = defaultAssetRoot();
    options.audio = false;
    return zv::SdlPlatform::create(options);
}

void printScreens(const SessionFigures& figures) {
    const std::vector<zv::FrameStats::Summary> all = figures.stats.summaries();
    auto find = [&](const std::string& screen) -> const zv::FrameStats::Summary* {
        for (const auto& s : all)
            if (s.screen == screen) return &s;
        return nullptr;
    };
    auto row = [&](const std::string& label, const zv::FrameStats::Summary& s) {
        const auto allocationsIt = figures.allocations.find(s.screen);
        const double perFrame = allocationsIt == figures.allocations.end()
                                    ? 0
                                    : static_cast<double>(allocationsIt->second) / static_cast<double>(s.frames);
        std::printf("  %-34s %6llu %9.2f %9.2f %9.2f %9.1f\n", label.c_str(), static_cast<unsigned long long>(s.frames),
                    s.cpuP50, s.p50, s.worst, perFrame);
    };
    std::printf("  %-34s %6s %9s %9s %9s %9s\n", "screen", "frames", "cpu ms", "wall ms", "worst ms", "allocs/f");
    const zv::FrameStats::Summary* title = find("title");
    for (const char* screen : {"first frame of the launch", "title", "level select"})
        if (const auto* s = find(screen)) row(screen, *s);
    std::vector<std::string> dearer;
    for (const ExperimentEntry& experiment : experiments()) {
        const std::string prefix = "experiment " + std::to_string(experiment.number);
        if (const auto* detail = find(prefix + ": detail screen")) row(prefix + ": detail screen", *detail);
        const zv::FrameStats::Summary* busiest = nullptr;
        for (const auto& s : all) {
            if (s.screen.rfind(prefix + ": step ", 0) != 0 || s.frames < 10) continue;
            if (!busiest || s.cpuP50 > busiest->cpuP50) busiest = &s;
        }
        if (busiest) row(prefix + ": busiest, " + busiest->screen.substr(prefix.size() + 2), *busiest);
        // An experiment costs more than the title where any of its screens
        // does; the dearest is named.
        const zv::FrameStats::Summary* dearest = nullptr;
        for (const auto& s : all)
            if (title && s.screen.rfind(prefix + ":", 0) == 0 && s.frames >= 10 && s.cpuP50 > title->cpuP50 &&
                (!dearest || s.cpuP50 > dearest->cpuP50))
                dearest = &s;
        if (dearest) {
            char text[128];
            std::snprintf(text, sizeof text, "%s (%.2f ms)", dearest->screen.c_str(), dearest->cpuP50);
            dearer.push_back(text);
        }
    }
    // The frames at scene changes, by the screen they lead to: the worst of
    // them, and every screen whose change has a frame over 33 ms.
    const zv::FrameStats::Summary* worstChange = nullptr;
    for (const auto& s : all) {
        if (s.screen.rfind(kSceneChange, 0) != 0) continue;
        if (!worstChange || s.worst > worstChange->worst) worstChange = &s;
    }
    if (worstChange) row(worstChange->screen + " (worst)", *worstChange);
    std::printf("  scene changes with a frame over 33 ms:");
    bool any = false;
    for (const auto& s : all) {
        if (s.screen.rfind(kSceneChange, 0) != 0 || s.worst <= 33) continue;
        std::printf("%s %s (%.1f ms)", any ? "," : "", s.screen.substr(std::strlen(kSceneChange)).c_str(), s.worst);
        any = true;
    }
    std::printf("%s\n", any ? "" : " none");
    if (title) {
        std::printf("  experiments with a screen whose median frame costs more CPU than the title's (%.2f ms): %s\n",
                    title->cpuP50, dearer.empty() ? "none" : "");
        for (const std::string& text : dearer) std::printf("    %s\n", text.c_str());
    }
    double worst = 0;
    std::string where;
    for (const auto& s : all)
        if (s.worst > worst) worst = s.worst, where = s.screen;
    std::printf("  worst frame of the session: %.1f ms (%s)\n", worst, where.c_str());
}

}  // namespace

void benchScreens() {
    std::printf("\nscreens of the game in a window (%s): CPU of the whole process and wall time per drawn frame\n",
                std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "no display");
    std::unique_ptr<zv::SdlPlatform> platform = openWindow();
    if (!platform) {
        std::printf("  unavailable: no window opens\n");
        return;
    }
    std::printf("  renderer: %s on %s; experiments draw every 4th frame but for the first 2 s after each change\n",
                platform->renderDriver().c_str(), platform->videoDriver().c_str());
    SessionFigures figures;
    {
        Session session(*platform, 4, &figures);
        session.run();
    }
    zv::Director::destroy();
    printScreens(figures);
}

int runMemorySession() {
    std::unique_ptr<zv::SdlPlatform> platform = openWindow();
    if (!platform) return 1;
    {
        Session session(*platform, 30, nullptr);
        session.run();
    }
    zv::Director::destroy();
    // The peak of this program's own memory since it started: the parent's
    // figure for a child (getrusage, wait4) would take in what the bench
    // itself held when it forked.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) std::printf("peak_kb %s\n", line.substr(6).c_str());
    return 0;
}

void benchSessionMemory(const std::string& benchProgram) {
    std::printf("\npeak memory of a session over every screen, in a window:\n");
    for (const char* driver : {"software", "opengl"}) {
        bench::ProcessOptions run;
        run.args = {benchProgram, "--memory-session"};
        run.environment = {{"SDL_RENDER_DRIVER", driver}, {"SDL_AUDIODRIVER", "dummy"}};
        run.timeoutSeconds = 900;
        const bench::ProcessResult result = bench::runProcess(run);
        const std::optional<double> kilobytes = bench::figureIn(result.output, "peak_kb ");
        if (result.status != 0 || !kilobytes)
            std::printf("  %-9s renderer: unavailable (the session failed)\n", driver);
        else
            std::printf("  %-9s renderer: %.1f MB\n", driver, *kilobytes / 1024);
    }
}

void benchLaunch() {
    constexpr int kLaunches = 5;
    std::vector<double> shown, exited;
    for (int i = 0; i < kLaunches; ++i) {
        bench::ProcessOptions run;
        // The game's event log on its stdout says when its first frame is
        // on the screen.
        run.args = {ZORVIA_GAME, "--frames", "1", "--log", "-"};
        run.environment = {{"SDL_AUDIODRIVER", "dummy"}};
        run.markLine = R"("type":"window","op":"first frame")";
        const bench::ProcessResult result = bench::runProcess(run);
        if (result.status != 0 || result.markMs < 0) {
            std::printf("\nlaunch to the first frame: unavailable, the game exited with %d%s\n", result.status,
                        result.markMs < 0 ? " without logging its first frame" : "");
            return;
        }
        shown.push_back(result.markMs);
        exited.push_back(result.wallMs);
    }
    std::printf(
        "\nlaunch of the game to its first drawn frame in a window, whole process from its start: %.0f ms; "
        "to its exit after that frame: %.0f ms (medians of %d)\n",
        bench::median(shown), bench::median(exited), kLaunches);
}
