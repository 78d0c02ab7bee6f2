// The desktop program: the game in an SDL window, or a replay script run
// headless.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/AppDelegate.h"
#include "app/DesktopHost.h"
#include "app/Globals.h"
#include "app/RandomSource.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/scene/Layer.h"
#include "engine/time/Director.h"
#include "engine/time/FrameStats.h"
#include "framework/Catalogue.h"
#include "framework/GameFiles.h"
#include "framework/Toast.h"
#include "platform/GameScenes.h"
#include "tools/replay/EventLog.h"
#include "tools/replay/Options.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/Simulator.h"
#include "tools/replay/StopSignal.h"

namespace {

bool haveDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void deliver(const zv::InputEvent& e, AppDelegate& app, bool& quit) {
    zv::Director& director = zv::Director::getInstance();
    zv::EventDispatcher& dispatcher = director.getEventDispatcher();
    using T = zv::InputEvent::Type;
    switch (e.type) {
        case T::TouchDown:
            dispatcher.touchDown(0, e.position);
            break;
        case T::TouchMove:
            dispatcher.touchMove(0, e.position);
            break;
        case T::TouchUp:
            dispatcher.touchUp(0, e.position);
            break;
        case T::KeyDown:
            dispatcher.keyDown(e.key);
            break;
        case T::KeyUp:
            dispatcher.keyUp(e.key);
            break;
        case T::EnterBackground:
            app.applicationDidEnterBackground();
            break;
        case T::EnterForeground:
            app.applicationWillEnterForeground();
            break;
        case T::Resize:
            if (zv::GLView* view = director.getOpenGLView())
                view->setFrameSize({static_cast<float>(e.width), static_cast<float>(e.height)});
            break;
        case T::Quit:
            quit = true;
            break;
    }
}

int logUnwritable(const ProgramOptions& options) {
    std::cerr << "zorvia: cannot write log " << options.log << "\n";
    return kExitLogUnwritable;
}

int runWindow(const ProgramOptions& options) {
    zv::SdlOptions sdl;
    sdl.assetRoot = defaultAssetRoot();
    sdl.width = options.width;
    sdl.height = options.height;
    sdl.fullscreen = options.fullscreen;
    EventLogFile logFile(options.log);
    if (logFile.failed()) return logUnwritable(options);
    std::unique_ptr<zv::SdlPlatform> platform = zv::SdlPlatform::create(sdl);
    if (!platform) return kExitCommandFailed;
    LiveEventLog liveLog(logFile);
    if (!options.log.empty()) zv::setEventSink(&liveLog);

    zv::Director& director = zv::Director::getInstance();
    director.setPlatform(platform.get());
    zv::AudioEngine::getInstance().setBackend(&platform->audio(), platform->assetRoot());
    DesktopHost desktopHost(std::cout, showToast);
    setHost(&desktopHost);
    // The headless run fills the registry in the Simulator it launches through.
    registerGameScenes();
    checkGameFiles();
    // The sound switch starts off: the button, the volumes and the log agree.
    if (options.mute) isMusicRunning = false;
    AppDelegate& app = nativeStart();
    app.initGLContextAttrs();
    app.applicationDidFinishLaunching();
    if (options.experiment != 0) openExperimentAtLaunch(options.experiment);

    // Fixed steps paced to real time. Where drawing is too slow to keep up,
    // frames skip their drawing (never more than a few in a row) so the game
    // keeps real time; after a long stall it does not race to catch up.
    using clock = std::chrono::steady_clock;
    const auto step =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(director.getAnimationInterval()));
    constexpr int kMostSkippedDrawings = 4;
    auto next = clock::now();
    int skipped = 0;
    std::vector<zv::InputEvent> events;
    bool quit = false;
    zv::FrameStats stats;
    const zv::Scene* statsScene = nullptr;
    for (uint64_t frame = 0; !quit && !director.isEndRequested() && stopSignal() == 0 && !logFile.failed() &&
                             (options.frames == 0 || frame < options.frames);
         ++frame) {
        events.clear();
        platform->window().pollEvents(events);
        for (const zv::InputEvent& e : events) deliver(e, app, quit);
        const bool behind = clock::now() > next + step && skipped < kMostSkippedDrawings;
        // A frame counts for the screen that was running when it began.
        if (options.stats && director.getRunningScene() != statsScene) {
            statsScene = director.getRunningScene();
            stats.setScreen(statsScene ? statsScene->contentClassName() : "(none)");
        }
        stats.beginFrame();
        director.mainLoop(behind ? zv::Director::FrameDrawing::Skip : zv::Director::FrameDrawing::Draw);
        stats.endFrame();
        skipped = behind ? skipped + 1 : 0;
        next += step;
        const auto now = clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else if (now - next > step * 30)
            next = now;
    }
    if (options.stats) std::cout << stats.report() << std::flush;
    zv::Director::destroy();
    zv::AudioEngine::getInstance().reset();
    setHost(nullptr);
    zv::setEventSink(nullptr);
    if (logFile.failed()) return logUnwritable(options);
    return stopSignal() != 0 ? stoppedExitStatus() : kExitDone;
}

int runHeadless(const ProgramOptions& options) {
    ReplayOptions replay;
    replay.scriptPath = options.script;
    replay.logPath = options.log;
    replay.window = {static_cast<float>(options.width), static_cast<float>(options.height)};
    replay.seed = options.seed;
    replay.experiment = options.experiment;
    replay.mute = options.mute;
    replay.makeRenderingPlatform = [](zv::Size window) -> std::unique_ptr<zv::Platform> {
        zv::SdlOptions sdl;
        sdl.assetRoot = defaultAssetRoot();
        sdl.width = static_cast<int>(window.width);
        sdl.height = static_cast<int>(window.height);
        sdl.offscreen = true;
        sdl.audio = false;
        return zv::SdlPlatform::create(sdl);
    };
    return runReplay(replay);
}

}  // namespace

int main(int argc, char** argv) {
    ProgramOptions options;
    std::string error;
    if (!parseProgramOptions(argc, argv, options, error)) {
        std::cerr << "zorvia: " << error << "\n" << kUsage;
        return kExitMalformed;
    }
    if (options.help) {
        std::cout << kUsage;
        return kExitDone;
    }
    listenForStopSignals();
    if (options.verbose) zv::setDebugLinesToStderr(true);
    if (options.seed) seedRandomSource(*options.seed);
    if (options.headless) return runHeadless(options);
    if (!haveDisplay()) {
        std::cerr << "zorvia: no display found (DISPLAY and WAYLAND_DISPLAY are unset), so no window can open.\n"
                     "        Replay a script without a window instead:\n"
                     "        zorvia --headless --script tests/replay/launch.replay --log launch.jsonl\n";
        return kExitNoDisplay;
    }
    return runWindow(options);
}
