/*
 * Plays a script file against a live Simulator and turns the outcome into a process exit status.
 * runReplay reads and parses the whole script before the game launches, then passes the commands
 * one at a time to runReplayCommand and flushes the newly recorded events to the log after each.
 * The first failure ends the run with a message on standard error and its own exit path.
 */
#include "tools/replay/ReplayRunner.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"
#include "engine/scene/Layer.h"
#include "game/EventLog.h"
#include "game/Json.h"
#include "game/Options.h"
#include "game/StopSignal.h"
#include "tools/replay/ReplayScript.h"
#include "tools/replay/Simulator.h"

namespace {

// Writes the events the simulator recorded since the last flush.
class LogWriter {
public:
    explicit LogWriter(const std::string& path) : file_(path) {}
    [[nodiscard]] bool failed() const { return file_.failed(); }
    // Resumes at written_, so an event is written once: with 5 written and 8 recorded, it writes
    // indexes 5 to 7. The index counts from the start of the simulator's list, so clearEvents must
    // not be called on that simulator during a replay.
    void flush(const Simulator& sim) {
        for (const auto& events = sim.events(); written_ < events.size(); ++written_) file_.write(events[written_]);
    }

private:
    EventLogFile file_;
    size_t written_ = 0;
};

// Reads two neighbouring numbers as x and y, so a drag's end point starts at index 2. There is no
// bounds check here; parseReplayScript has already checked the count.
zv::Vec2 point(const ReplayCommand& c, size_t first) {
    return {static_cast<float>(c.numbers[first]), static_cast<float>(c.numbers[first + 1])};
}

}  // namespace

std::string runReplayCommand(Simulator& sim, const ReplayCommand& c) {
    using K = ReplayCommand::Kind;
    switch (c.kind) {
        case K::Wait:
            sim.advance(c.numbers[0]);
            break;
        case K::Frames:
            sim.frames(static_cast<int>(c.numbers[0]));
            break;
        case K::Down:
            sim.down(point(c, 0));
            break;
        case K::Move:
            sim.move(point(c, 0));
            break;
        case K::Up:
            sim.up(point(c, 0));
            break;
        case K::Tap:
            sim.tap(point(c, 0));
            break;
        case K::Drag:
            // A fifth number is the count of moves. `drag 0 0 100 0` has four and so makes 20
            // moves.
            sim.drag(point(c, 0), point(c, 2), c.numbers.size() == 5 ? static_cast<int>(c.numbers[4]) : 20);
            break;
        case K::Key:
            // Without seconds the key goes down and up with no frame in between. With them, frames
            // run while it is held: `key left 0.5` holds it for 30 frames at an interval of 1/60
            // s.
            if (c.numbers.empty()) {
                sim.key(c.key);
                break;
            }
            sim.keyDown(c.key);
            sim.advance(c.numbers[0]);
            sim.keyUp(c.key);
            break;
        case K::KeyDown:
            sim.keyDown(c.key);
            break;
        case K::KeyUp:
            sim.keyUp(c.key);
            break;
        case K::Background:
            sim.background();
            break;
        case K::Foreground:
            sim.foreground();
            break;
        case K::Dump:
            if (std::string why; !zv::writeWholeFile(c.file, dumpNodeTree(sim.runningScene()), why))
                return "cannot write " + c.file + ": " + why;
            break;
        case K::Shot:
            if (!sim.shot(c.file)) return "cannot write a screenshot to " + c.file;
            break;
    }
    return {};
}

namespace {

int stopped(const ReplayOptions& options) {
    std::cerr << "zorvia: " << options.scriptPath << ": stopped by signal " << stopSignal() << "\n";
    return stoppedExitStatus();
}

int logUnwritable(const ReplayOptions& options) {
    std::cerr << "zorvia: cannot write log " << options.logPath << "\n";
    return kExitLogUnwritable;
}

}  // namespace

int runReplay(const ReplayOptions& options) {
    std::string text;
    std::string why;
    switch (zv::readWholeFile(options.scriptPath, text, why, kLargestScript)) {
        case zv::FileRead::Read:
            break;
        case zv::FileRead::Missing:
        case zv::FileRead::Unreadable:
            std::cerr << "zorvia: cannot read script " << options.scriptPath << ": " << why << "\n";
            return kExitScriptUnreadable;
        case zv::FileRead::Directory:
            std::cerr << "zorvia: script " << options.scriptPath << " is a directory\n";
            return kExitScriptIsDirectory;
        // An oversized script shares its exit status with one that does not parse.
        case zv::FileRead::TooLarge:
            std::cerr << "zorvia: script " << options.scriptPath << " is " << why << ", too large to be a script\n";
            return kExitMalformed;
    }
    const ParsedScript script = parseReplayScript(text);
    if (!script.ok()) {
        std::cerr << "zorvia: " << options.scriptPath << ": " << script.error << "\n";
        return kExitMalformed;
    }

    // Stays null when the script takes no shot or no factory was given, and the simulator then
    // makes its own NullPlatform. Declared before the simulator, which keeps only a raw pointer to
    // it, so that it is destroyed after it.
    std::unique_ptr<zv::Platform> renderer;
    if (script.needsRendering() && options.makeRenderingPlatform)
        renderer = options.makeRenderingPlatform(options.window);

    // Opened before the simulator exists, so an unwritable log ends the run without launching the
    // game.
    LogWriter log(options.logPath);
    if (log.failed()) return logUnwritable(options);

    SimulatorOptions simOptions;
    simOptions.window = options.window;
    simOptions.platform = renderer.get();
    simOptions.seed = options.seed;
    simOptions.echoLog = true;
    simOptions.experiment = options.experiment;
    simOptions.mute = options.mute;
    Simulator sim(simOptions);
    // Writes what was reported while the constructor launched the game, even if the script has no
    // commands.
    log.flush(sim);
    if (log.failed()) return logUnwritable(options);
    for (const ReplayCommand& command : script.commands) {
        // Catches a signal that came during the launch. The same test after the command is needed
        // because Simulator::frames returns early on a signal, which leaves the command cut short.
        if (stopSignal() != 0) return stopped(options);
        const std::string error = runReplayCommand(sim, command);
        // Flushed before the error is looked at, so the log also holds the events of a command
        // that failed. A log failure is reported ahead of a stop signal, and that ahead of the
        // command's own error.
        log.flush(sim);
        if (log.failed()) return logUnwritable(options);
        if (stopSignal() != 0) return stopped(options);
        if (!error.empty()) {
            std::cerr << "zorvia: " << options.scriptPath << ": line " << command.line << ": " << error << "\n";
            return kExitCommandFailed;
        }
    }
    return kExitDone;
}
