#include "tools/replay/ReplayRunner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/scene/Layer.h"
#include "tools/replay/EventLog.h"
#include "tools/replay/Json.h"
#include "tools/replay/ReplayScript.h"
#include "tools/replay/Simulator.h"

namespace {

// Writes the events the simulator recorded since the last flush.
class LogWriter {
public:
    explicit LogWriter(const std::string& path) : file_(path) {}
    [[nodiscard]] bool failed() const { return file_.failed(); }
    void flush(const Simulator& sim) {
        for (const auto& events = sim.events(); written_ < events.size(); ++written_) file_.write(events[written_]);
    }

private:
    EventLogFile file_;
    size_t written_ = 0;
};

bool writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

zv::Vec2 point(const ReplayCommand& c, size_t first) {
    return {static_cast<float>(c.numbers[first]), static_cast<float>(c.numbers[first + 1])};
}

// Runs one command; an empty string means it went well.
std::string run(Simulator& sim, const ReplayCommand& c) {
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
            sim.drag(point(c, 0), point(c, 2), c.numbers.size() == 5 ? static_cast<int>(c.numbers[4]) : 20);
            break;
        case K::Key:
            sim.key(c.key);
            break;
        case K::Background:
            sim.background();
            break;
        case K::Foreground:
            sim.foreground();
            break;
        case K::Dump:
            if (!writeFile(c.file, dumpNodeTree(sim.runningScene()))) return "cannot write " + c.file;
            break;
        case K::Shot:
            if (!sim.shot(c.file)) return "cannot write a screenshot to " + c.file;
            break;
    }
    return {};
}

}  // namespace

int runReplay(const ReplayOptions& options) {
    std::ifstream in(options.scriptPath, std::ios::binary);
    if (!in) {
        std::cerr << "zorvia: cannot read script " << options.scriptPath << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    const ParsedScript script = parseReplayScript(text.str());
    if (!script.ok()) {
        std::cerr << "zorvia: " << options.scriptPath << ": " << script.error << "\n";
        return 2;
    }

    std::unique_ptr<zv::Platform> renderer;
    if (script.needsRendering() && options.makeRenderingPlatform)
        renderer = options.makeRenderingPlatform(options.window);

    LogWriter log(options.logPath);
    if (log.failed()) {
        std::cerr << "zorvia: cannot write log " << options.logPath << "\n";
        return 1;
    }

    SimulatorOptions simOptions;
    simOptions.window = options.window;
    simOptions.platform = renderer.get();
    simOptions.seed = options.seed;
    simOptions.echoLog = true;
    simOptions.experiment = options.experiment;
    Simulator sim(simOptions);
    log.flush(sim);
    for (const ReplayCommand& command : script.commands) {
        const std::string error = run(sim, command);
        log.flush(sim);
        if (!error.empty()) {
            std::cerr << "zorvia: " << options.scriptPath << ": line " << command.line << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
