#pragma once

#include "engine/platform/Platform.h"
#include "engine/time/Director.h"
#include "engine/time/FrameStats.h"

class GameFilesCheck;
class Host;

namespace zv {
class Scene;
}

struct GameSessionOptions {
    // Experiment opened straight after the launch, 0 for none.
    int experiment = 0;
    // Starts the game with its sound switch off.
    bool mute = false;
    // The launch check of the game's files, begun ahead by the host (the
    // desktop starts it before its window opens); without one the session
    // checks the files itself.
    GameFilesCheck* filesCheck = nullptr;
};

// One run of the game in a host program's window, as a player starts it:
// the launch through the delegate on the platform, the window's input handed
// to the engine, frames timed per screen, and the engine torn down at the
// end. The desktop window and the web page both run the game through it.
class GameSession {
public:
    GameSession(zv::Platform& platform, Host& host, const GameSessionOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Hands one event of the window to the engine.
    void deliver(const zv::InputEvent& event);
    // The window was closed, or the game asked to end (the exit dialog's yes).
    [[nodiscard]] bool ended() const;

    // One frame of the game, its time recorded for the screen that was
    // running when it began.
    void frame(zv::Director::FrameDrawing drawing);
    [[nodiscard]] zv::FrameStats& stats() { return stats_; }

private:
    bool quit_ = false;
    zv::FrameStats stats_;
    const zv::Scene* statsScene_ = nullptr;
};
