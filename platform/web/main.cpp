// The web page's program: the game on the page's canvas. The page's address
// stands for the command line (index.html turns ?experiment=9&log=1 into
// --experiment 9 --log -), and the event log goes to the console, one JSON
// line an event.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/RandomSource.h"
#include "engine/core/Events.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/time/Director.h"
#include "game/EventLog.h"
#include "game/GameScenes.h"
#include "game/GameSession.h"
#include "game/Options.h"
#include "platform/web/WebHost.h"

namespace {

// Where the build preloads the game's files.
constexpr const char* kAssetRoot = "/assets";

// The music's WAV is not in the page's data: its MP3 is, once, and answers
// to the WAV's name too (the game's launch plays "bg_sound.wav", the title
// "bg_sound.mp3").
bool linkMusic() {
    const std::string root(kAssetRoot);
    if (symlink((root + "/bg_sound.mp3").c_str(), (root + "/bg_sound.wav").c_str()) == 0) return true;
    std::cerr << "zorvia: cannot link the music's WAV name to its MP3\n";
    return false;
}

zv::Event pageEvent(const char* op) { return zv::Event{"page", {}}.with("op", std::string(op)); }

// The game on the page, from the first frame to the goodbye screen and back.
class WebGame {
public:
    explicit WebGame(const ProgramOptions& options) : options_(options), logFile_(options.log), liveLog_(logFile_) {}

    bool start() {
        if (!options_.log.empty()) zv::setEventSink(&liveLog_);
        if (!linkMusic()) return false;
        zv::WebOptions web;
        web.assetRoot = kAssetRoot;
        web.defaultFaces = {std::string(kAssetRoot) + "/LiberationSans-Regular.ttf"};
        // The page shows a tablet turning over the game meanwhile.
        web.pauseInPortrait = true;
        platform_ = zv::WebPlatform::create(web);
        if (!platform_) return false;
        host_ = std::make_unique<WebHost>(*platform_);
        launch();
        return true;
    }

    // Steps the game at its fixed frame interval, paced by the browser's
    // frames: one step a frame on a 60 Hz screen, two on a 30 Hz one, none
    // every other frame on a 120 Hz one; only the last step of a frame is
    // drawn. After a stall (a hidden page gets no frames) it does not race
    // to catch up.
    void frame(double now) {
        if (!session_) return;
        events_.clear();
        platform_->window().pollEvents(events_);
        for (const zv::InputEvent& e : events_) session_->deliver(e);
        if (session_->ended()) {
            goodbye();
            return;
        }
        const double step = zv::Director::getInstance().getAnimationInterval() * 1000.0;
        if (next_ < 0 || now - next_ > step * kStallSteps) next_ = now;
        int due = 0;
        while (next_ - now <= step / 2 && due < kMostStepsPerFrame) {
            ++due;
            next_ += step;
        }
        for (int i = 0; i < due; ++i) {
            ++frames_;
            const bool last = i + 1 == due || frames_ == options_.frames;
            session_->frame(last ? zv::Director::FrameDrawing::Draw : zv::Director::FrameDrawing::Skip);
            if (last && !drawn_) {
                drawn_ = true;
                // The page's picture of the title has stood for the game until now.
                zv::WebPlatform::showElement("loading", false);
                zv::report(pageEvent("first frame").with("ms", zv::WebPlatform::now()));
            }
            if (frames_ == options_.frames) {
                hold();
                return;
            }
        }
    }

    // The game's frames since its launch, -1 on the goodbye screen.
    [[nodiscard]] double frameCount() const {
        return session_ ? static_cast<double>(zv::Director::getInstance().getTotalFrames()) : -1;
    }

    void label(const std::string& screen) {
        if (session_) session_->stats().setScreen(screen);
    }

    void reportStats() const {
        if (!session_) return;
        for (const zv::FrameStats::Summary& s : session_->stats().summaries())
            zv::report(pageEvent("frame stats")
                           .with("screen", s.screen)
                           .with("frames", static_cast<long long>(s.frames))
                           .with("p50", s.p50)
                           .with("p90", s.p90)
                           .with("p99", s.p99)
                           .with("worst", s.worst));
    }

private:
    static constexpr int kMostStepsPerFrame = 4;
    static constexpr int kStallSteps = 30;

    void launch() {
        GameSessionOptions session;
        session.experiment = options_.experiment;
        session.mute = options_.mute;
        session_ = std::make_unique<GameSession>(*platform_, *host_, session);
        next_ = -1;
        platform_->runFrames([this](double now) { frame(now); });
    }

    // --frames N: the game stands still on its Nth frame, which stays on the
    // canvas (a test compares it with the desktop's).
    void hold() {
        platform_->stopFrames();
        zv::report(pageEvent("held").with("frames", static_cast<long long>(frames_)));
        if (options_.stats) std::cout << session_->stats().report() << std::flush;
    }

    // The exit dialog's yes: the game closes, and the page shows its goodbye
    // screen until a tap starts the game again.
    void goodbye() {
        platform_->stopFrames();
        zv::report(pageEvent("goodbye"));
        // The engine leaves what the backend plays alone when it is torn down.
        platform_->audio().stopAllEffects();
        platform_->audio().stopMusic();
        session_.reset();
        platform_->showOverlay("goodbye", [this] {
            launch();
            zv::report(pageEvent("restart"));
        });
    }

    ProgramOptions options_;
    EventLogFile logFile_;
    LiveEventLog liveLog_;
    std::unique_ptr<zv::WebPlatform> platform_;
    std::unique_ptr<WebHost> host_;
    std::unique_ptr<GameSession> session_;
    std::vector<zv::InputEvent> events_;
    double next_ = -1;
    uint64_t frames_ = 0;
    bool drawn_ = false;
};

// The page's one game: it lives on after main returns, while the browser
// calls it frame by frame.
WebGame* gGame = nullptr;

}  // namespace

// For tests, which follow the game's own clock rather than the wall clock.
extern "C" double zorvia_frame() { return gGame ? gGame->frameCount() : -1; }

// For benchmarks, from the page's console: frames from now on count under
// `screen` (until the next screen starts), and the frame times of every
// screen so far go to the event log.
extern "C" void zorvia_frame_label(const char* screen) {
    if (gGame) gGame->label(screen);
}

extern "C" void zorvia_report_frame_stats() {
    if (gGame) gGame->reportStats();
}

int main(int argc, char** argv) {
    // Before the options: an experiment's number is checked against them.
    registerGameScenes();
    ProgramOptions options;
    std::string error;
    if (!parseProgramOptions(argc, argv, options, error)) {
        std::cerr << "zorvia: " << error << "\n";
        return kExitMalformed;
    }
    if (options.headless || options.fullscreen || options.help) {
        std::cerr << "zorvia: the page takes experiment, log, mute, seed, stats and frames\n";
        return kExitMalformed;
    }
    if (options.seed) seedRandomSource(*options.seed);
    gGame = new WebGame(options);
    if (!gGame->start()) return kExitCommandFailed;
    return kExitDone;
}
