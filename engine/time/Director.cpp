#include "engine/time/Director.h"

#include "engine/core/Events.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TransitionFade.h"

namespace zv {

namespace {
Director* gDirector = nullptr;
}

Director& Director::getInstance() {
    if (!gDirector) gDirector = new Director();
    return *gDirector;
}

bool Director::exists() { return gDirector != nullptr; }

void Director::destroy() {
    if (!gDirector) return;
    delete gDirector;
    gDirector = nullptr;
    // The next launch's particles start from the first seed, as a launch in
    // a fresh process does.
    ParticleSystem::restartSeeds();
}

Director::~Director() {
    Scene* running = running_;
    Scene* next = next_;
    running_ = next_ = nullptr;
    if (running) {
        running->onExit();
        running->cleanup();
    }
    if (next) next->cleanup();
    AutoreleasePool::instance().drain();
    actions_.clear();
    scheduler_.clear();
    if (running) running->release();
    if (next) next->release();
    if (view_) view_->release();
    cursor_.clear();
    AutoreleasePool::instance().drain();
    dispatcher_.clear();
    textures_.clear();
}

void Director::setPlatform(Platform* platform) {
    platform_ = platform;
    // Where frames are drawn, images wait for the loading queue or their
    // first frame; headless, a broken one is found as it is asked for.
    const bool drawn = platform && platform->renderer().active();
    textures_.setLoader(platform ? &platform->images() : nullptr, platform ? platform->assetRoot() : std::string(),
                        drawn ? TextureCache::Decoding::Queued : TextureCache::Decoding::WhenAsked);
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
    if (view_ && platform_) view_->setFrameSize(platform_->window().pixelSize());
}

void Director::setAnimationInterval(float seconds) {
    if (seconds <= 0) return;
    animationInterval_ = seconds;
    frameTicks_ = ticksFromSeconds(seconds);
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size{1024, 768}; }

Vec2 Director::convertToGL(Vec2 viewPoint) const { return view_ ? view_->viewToDesign(viewPoint) : viewPoint; }

void Director::runWithScene(Scene* scene) {
    if (!scene || running_) return;
    replaceScene(scene);
    applySceneChanges();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    auto* fade = dynamic_cast<TransitionFade*>(scene);
    report(Event{"scene", {}}
               .with("class", scene->contentClassName())
               .with("transition", std::string(fade ? "fade" : "none"))
               .with("duration", fade ? static_cast<double>(fade->duration()) : 0.0));
    // A scene pauses while it is built (a detail screen): that pause is its own.
    nextKeepsPause_ = paused_ && pauseUnclaimed_;
    pauseUnclaimed_ = false;
    scene->retain();
    if (next_) {
        next_->cleanup();
        next_->release();
    }
    next_ = scene;
}

void Director::finishTransition(TransitionFade* transition, Scene*) {
    if (transition == running_) finishing_ = transition;
}

void Director::applySceneChanges() {
    if (finishing_ && finishing_ == running_ && !next_) {
        Scene* incoming = finishing_->incoming();
        incoming->retain();
        Scene* old = running_;
        running_ = incoming;
        old->onExit();
        old->cleanup();
        old->release();
    }
    if (finishing_) sceneChanged_ = true;
    finishing_ = nullptr;
    if (!next_) return;
    sceneChanged_ = true;
    Scene* next = next_;
    next_ = nullptr;
    if (!nextKeepsPause_) resume();
    nextKeepsPause_ = false;
    pauseUnclaimed_ = false;
    Scene* old = running_;
    auto* fade = dynamic_cast<TransitionFade*>(next);
    if (fade && old) {
        fade->setOutgoing(old);
    } else if (old) {
        old->onExit();
        old->cleanup();
    }
    running_ = next;
    next->onEnter();
    if (old) old->release();
}

Scene* Director::getInputScene() const {
    if (auto* fade = dynamic_cast<TransitionFade*>(running_); fade && fade->outgoing()) return fade->outgoing();
    return running_;
}

void Director::pause() {
    pauseUnclaimed_ = true;
    if (paused_) return;
    paused_ = true;
    report(Event{"director", {}}.with("op", std::string("pause")));
}

void Director::resume() {
    pauseUnclaimed_ = false;
    if (!paused_) return;
    paused_ = false;
    report(Event{"director", {}}.with("op", std::string("resume")));
}

void Director::mainLoop(FrameDrawing drawing) {
    ++frames_;
    if (animating_) {
        cursor_.update(frameTicks_);
        if (!paused_) {
            gameTicks_ += frameTicks_;
            actions_.update(frameTicks_);
            scheduler_.update(frameTicks_);
        }
        applySceneChanges();
        settlePause();
        if (drawing == FrameDrawing::Draw) drawScene();
        // What is left of the frame decodes the images a screen just built
        // will show.
        textures_.decodeQueued(kQueuedDecodingMs);
    }
    AutoreleasePool::instance().drain();
    // The old scene is gone: what it alone showed may make room.
    if (sceneChanged_) textures_.screenStarted();
    sceneChanged_ = false;
}

void Director::settlePause() {
    if (!pauseUnclaimed_) return;
    pauseUnclaimed_ = false;
    // No replacement claimed it, so the running scene asked. A scene being
    // faded out has been replaced already: its pause would only freeze the
    // fade.
    auto* fade = dynamic_cast<TransitionFade*>(running_);
    if (fade && fade->outgoing()) resume();
}

void Director::drawScene() { drawScene(nullptr); }

bool Director::drawSceneToFile(const std::string& path) { return drawScene(&path); }

bool Director::drawScene(const std::string* shotPath) {
    if (!platform_ || !platform_->renderer().active()) return false;
    culler_.setTarget(&platform_->renderer());
    culler_.setDesignSize(getWinSize());
    culler_.beginFrame();
    DrawContext context{&culler_};
    if (running_) running_->visit(context, AffineTransform{});
    cursor_.draw(context);
    const bool shot = shotPath && culler_.saveScreenshot(*shotPath);
    culler_.endFrame();
    return shot;
}

}  // namespace zv
