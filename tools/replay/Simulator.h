#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/Geometry.h"
#include "engine/platform/Platform.h"
#include "game/EventLog.h"

namespace zv {
class Layer;
class Node;
class Scene;
}  // namespace zv

struct SimulatorOptions {
    zv::Size window{1024, 768};
    std::string assetRoot;  // empty: the built assets
    // A rendering backend for screenshots; headless (nothing drawn) when null.
    zv::Platform* platform = nullptr;
    std::optional<uint64_t> seed;
    // Experiment opened straight after the launch, 0 for none.
    int experiment = 0;
    // Starts the game with its sound switch off, as --mute does.
    bool mute = false;
    // Copy log lines to stderr as well.
    bool echoLog = false;
    // Steps one frame, in place of the Director's frame without drawing (the
    // bench draws and times its frames through it).
    std::function<void()> stepFrame;
};

// Runs the real game, launched through its delegate, frame by frame with
// input in design coordinates, and records what the engine reports. Tests
// and the replay runner drive the game through it.
class Simulator : public zv::EventSink {
public:
    explicit Simulator(SimulatorOptions options = {});
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;
    ~Simulator() override;

    // Advances whole frames: seconds are rounded up to frames.
    void advance(double seconds);
    void frames(int count);

    void down(zv::Vec2 design);
    void move(zv::Vec2 design);
    void up(zv::Vec2 design);
    void tap(zv::Vec2 design);
    void drag(zv::Vec2 from, zv::Vec2 to, int moves = 20);
    // A press and a release at once, or each on its own.
    void key(zv::KeyCode code);
    void keyDown(zv::KeyCode code);
    void keyUp(zv::KeyCode code);
    void backKey() { key(zv::KeyCode::Back); }
    void background();
    void foreground();

    [[nodiscard]] zv::Scene* runningScene() const;
    // The running scene's layer (its first child); during a fade, the
    // incoming scene's.
    [[nodiscard]] zv::Layer* runningLayer() const;
    template <class T>
    [[nodiscard]] T* layerAs() const {
        return dynamic_cast<T*>(runningLayer());
    }
    // First node of that name in the running scene, depth first.
    [[nodiscard]] zv::Node* find(const std::string& name) const;

    [[nodiscard]] const std::vector<RecordedEvent>& events() const { return events_; }
    [[nodiscard]] std::vector<RecordedEvent> eventsOfType(const std::string& type) const;
    [[nodiscard]] bool logged(const std::string& text) const;
    void clearEvents() { events_.clear(); }

    [[nodiscard]] unsigned long long frame() const;
    [[nodiscard]] double time() const;
    [[nodiscard]] zv::Vec2 designToView(zv::Vec2 design) const;

    // Draws the current frame and writes it as a PNG; false without a
    // rendering backend.
    bool shot(const std::string& path);

    void onEvent(const zv::Event& event) override;

private:
    std::unique_ptr<zv::Platform> ownedPlatform_;
    zv::Platform* platform_ = nullptr;
    zv::Size window_;
    std::function<void()> stepFrame_;
    std::vector<RecordedEvent> events_;
};
