// The desktop program: the game in an SDL window, or a replay script run
// headless.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/DesktopHost.h"
#include "app/RandomSource.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/ScreenImages.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/time/Director.h"
#include "framework/GameFiles.h"
#include "framework/Toast.h"
#include "game/EventLog.h"
#include "game/GameScenes.h"
#include "game/GameSession.h"
#include "game/Options.h"
#include "game/StopSignal.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/Simulator.h"

namespace {

int logUnwritable(const ProgramOptions& options) {
    std::cerr << "zorvia: cannot write log " << options.log << "\n";
    return kExitLogUnwritable;
}

// The title's own images, which its first frame shows (its bubbles' and its
// grown-ups' gate's are listed apart, as "Title screen: ...").
std::vector<std::string> titleImages(const std::string& assetRoot) {
    const zv::ScreenImages lists = zv::ScreenImages::read(assetRoot);
    std::vector<std::string> images = lists.imagesOf("Title screen");
    for (const std::string& apart : lists.imagesOf("Title screen:")) std::erase(images, apart);
    return images;
}

int runWindow(const ProgramOptions& options) {
    zv::SdlOptions sdl;
    sdl.assetRoot = defaultAssetRoot();
    sdl.width = options.width;
    sdl.height = options.height;
    sdl.fullscreen = options.fullscreen;
    EventLogFile logFile(options.log);
    if (logFile.failed()) return logUnwritable(options);
    // Opening the window is most of the launch: the files are checked and
    // the first screen's images decoded meanwhile.
    GameFilesCheck filesCheck(sdl.assetRoot);
    if (options.experiment == 0) sdl.imagesAhead = titleImages(sdl.assetRoot);
    // Logged from before the window opens: what opening it finds (no audio
    // device, say) belongs in the session's log.
    LiveEventLog liveLog(logFile);
    if (!options.log.empty()) zv::setEventSink(&liveLog);
    zv::SdlPlatform::StartFailure failure = zv::SdlPlatform::StartFailure::None;
    std::unique_ptr<zv::SdlPlatform> platform = zv::SdlPlatform::create(sdl, &failure);
    if (!platform) {
        zv::setEventSink(nullptr);
        return failure == zv::SdlPlatform::StartFailure::NoDisplay ? kExitNoDisplay : kExitCommandFailed;
    }
    // The launch is over for a player once its first frame is on the screen;
    // the bench times it by this line.
    platform->whenFirstFrameShown([] { zv::report(zv::Event{"window", {}}.with("op", std::string("first frame"))); });
    DesktopHost desktopHost(std::cout, showToast);
    {
        GameSessionOptions sessionOptions;
        sessionOptions.experiment = options.experiment;
        sessionOptions.mute = options.mute;
        sessionOptions.filesCheck = &filesCheck;
        GameSession session(*platform, desktopHost, sessionOptions);
        zv::Director& director = zv::Director::getInstance();

        // Fixed steps paced to real time. Where drawing is too slow to keep
        // up, frames skip their drawing (never more than a few in a row) so
        // the game keeps real time; after a long stall it does not race to
        // catch up.
        using clock = std::chrono::steady_clock;
        const auto step =
            std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(director.getAnimationInterval()));
        constexpr int kMostSkippedDrawings = 4;
        auto next = clock::now();
        int skipped = 0;
        std::vector<zv::InputEvent> events;
        for (uint64_t frame = 0; !session.ended() && stopSignal() == 0 && !logFile.failed() &&
                                 (options.frames == 0 || frame < options.frames);
             ++frame) {
            events.clear();
            platform->window().pollEvents(events);
            for (const zv::InputEvent& e : events) session.deliver(e);
            const bool behind = clock::now() > next + step && skipped < kMostSkippedDrawings;
            session.frame(behind ? zv::Director::FrameDrawing::Skip : zv::Director::FrameDrawing::Draw);
            if (!options.log.empty()) liveLog.frameDone();
            skipped = behind ? skipped + 1 : 0;
            next += step;
            const auto now = clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else if (now - next > step * 30)
                next = now;
        }
        if (options.stats) std::cout << session.stats().report() << std::flush;
    }
    zv::setEventSink(nullptr);
    if (logFile.failed()) return logUnwritable(options);
    return stopSignal() != 0 ? stoppedExitStatus() : kExitDone;
}

int runHeadless(const ProgramOptions& options) {
    ReplayOptions replay;
    replay.scriptPath = *options.script;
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
    registerGameScenes();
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
    if (!zv::SdlPlatform::displayNamed()) {
        std::cerr << "zorvia: no display found (DISPLAY and WAYLAND_DISPLAY are unset), so no window can open.\n"
                     "        Replay a script without a window instead:\n"
                     "        zorvia --headless --script tests/replay/launch.replay --log launch.jsonl\n";
        return kExitNoDisplay;
    }
    return runWindow(options);
}
