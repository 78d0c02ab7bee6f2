#include "tools/replay/Simulator.h"

#include <cmath>
#include <cstdlib>

#include "app/AppDelegate.h"
#include "app/Globals.h"
#include "app/RandomSource.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionFade.h"
#include "engine/time/Director.h"
#include "framework/Catalogue.h"
#include "framework/GameFiles.h"
#include "game/GameScenes.h"
#include "game/StopSignal.h"

Simulator::Simulator(SimulatorOptions options) : window_(options.window), stepFrame_(std::move(options.stepFrame)) {
    const std::string root = options.assetRoot.empty() ? defaultAssetRoot() : options.assetRoot;
    if (options.platform) {
        platform_ = options.platform;
    } else {
        ownedPlatform_ = std::make_unique<zv::NullPlatform>(root, window_);
        platform_ = ownedPlatform_.get();
    }
    if (options.seed) seedRandomSource(*options.seed);
    zv::setLogToStderr(options.echoLog);
    zv::setEventSink(this);

    resetGlobalsToLoadValues();
    if (options.mute) isMusicRunning = false;
    zv::Director& director = zv::Director::getInstance();
    director.setPlatform(platform_);
    zv::AudioEngine::getInstance().setBackend(&platform_->audio(), platform_->assetRoot());

    // Tests, replays and benchmarks all launch the game here.
    registerGameScenes();
    checkGameFiles();
    AppDelegate& app = nativeStart();
    app.initGLContextAttrs();
    app.applicationDidFinishLaunching();
    if (options.experiment != 0) openExperimentAtLaunch(options.experiment);
}

Simulator::~Simulator() {
    zv::Director::destroy();
    zv::AudioEngine::getInstance().reset();
    zv::setEventSink(nullptr);
    zv::setLogToStderr(true);
    unseedRandomSource();
    resetGlobalsToLoadValues();
}

void Simulator::onEvent(const zv::Event& event) { events_.push_back({time(), frame(), event}); }

unsigned long long Simulator::frame() const {
    return zv::Director::exists() ? zv::Director::getInstance().getTotalFrames() : 0;
}

double Simulator::time() const {
    const double interval = zv::Director::exists() ? zv::Director::getInstance().getAnimationInterval() : 1.0 / 60;
    return static_cast<double>(frame()) * interval;
}

void Simulator::frames(int count) {
    // Frames are stepped without drawing: a shot draws the frame it takes,
    // so a replay pays for drawing only where someone looks.
    // A stop signal ends a long wait at once; the runner then ends the run.
    for (int i = 0; i < count && stopSignal() == 0; ++i) {
        if (stepFrame_)
            stepFrame_();
        else
            zv::Director::getInstance().mainLoop(zv::Director::FrameDrawing::Skip);
    }
}

void Simulator::advance(double seconds) {
    const double interval = zv::Director::getInstance().getAnimationInterval();
    // A hair of tolerance so 0.3 s is 18 frames, not 19.
    frames(static_cast<int>(std::ceil(seconds / interval - 1e-6)));
}

zv::Vec2 Simulator::designToView(zv::Vec2 design) const {
    zv::GLView* view = zv::Director::getInstance().getOpenGLView();
    return view ? view->designToView(design) : design;
}

void Simulator::down(zv::Vec2 design) {
    zv::Director::getInstance().getEventDispatcher().touchDown(0, designToView(design));
}

void Simulator::move(zv::Vec2 design) {
    zv::Director::getInstance().getEventDispatcher().touchMove(0, designToView(design));
}

void Simulator::up(zv::Vec2 design) {
    zv::Director::getInstance().getEventDispatcher().touchUp(0, designToView(design));
}

void Simulator::tap(zv::Vec2 design) {
    down(design);
    frames(1);
    up(design);
}

void Simulator::drag(zv::Vec2 from, zv::Vec2 to, int moves) {
    down(from);
    moves = std::max(1, moves);
    for (int i = 1; i <= moves; ++i) {
        frames(1);
        const float k = static_cast<float>(i) / static_cast<float>(moves);
        move(from + (to - from) * k);
    }
    frames(1);
    up(to);
}

void Simulator::key(zv::KeyCode code) {
    keyDown(code);
    keyUp(code);
}

void Simulator::keyDown(zv::KeyCode code) { zv::Director::getInstance().getEventDispatcher().keyDown(code); }
void Simulator::keyUp(zv::KeyCode code) { zv::Director::getInstance().getEventDispatcher().keyUp(code); }

void Simulator::background() { nativeStart().applicationDidEnterBackground(); }
void Simulator::foreground() { nativeStart().applicationWillEnterForeground(); }

zv::Scene* Simulator::runningScene() const {
    zv::Director& director = zv::Director::getInstance();
    return director.getRunningScene();
}

zv::Layer* Simulator::runningLayer() const {
    zv::Scene* scene = runningScene();
    if (auto* fade = dynamic_cast<zv::TransitionFade*>(scene)) scene = fade->incoming();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<zv::Layer*>(scene->getChildren().front());
}

namespace {
zv::Node* findNamed(zv::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (zv::Node* child : node->getChildren())
        if (zv::Node* hit = findNamed(child, name)) return hit;
    return nullptr;
}
}  // namespace

zv::Node* Simulator::find(const std::string& name) const { return findNamed(runningLayer(), name); }

std::vector<RecordedEvent> Simulator::eventsOfType(const std::string& type) const {
    std::vector<RecordedEvent> out;
    for (const RecordedEvent& e : events_)
        if (e.event.type == type) out.push_back(e);
    return out;
}

bool Simulator::logged(const std::string& text) const {
    for (const RecordedEvent& e : events_)
        if (e.event.type == "log" && e.event.text("text") == text) return true;
    return false;
}

bool Simulator::shot(const std::string& path) { return zv::Director::getInstance().drawSceneToFile(path); }
