/*
 * Runs one game from launch to teardown on top of process-wide singletons. The constructor puts
 * the platform, the audio backend and the host in place before the delegate launches; the
 * destructor destroys the director and clears the audio engine and the host. In between, the host
 * program passes input to deliver and calls frame until ended returns true. The state is shared,
 * so a new session starts after the old one is gone.
 */
#include "game/GameSession.h"

#include "app/AppDelegate.h"
#include "app/Globals.h"
#include "app/Host.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "framework/Catalogue.h"
#include "framework/GameFiles.h"
#include "game/GameScenes.h"

GameSession::GameSession(zv::Platform& platform, Host& host, const GameSessionOptions& options) {
    // A session started again in the same process (the web page's restart)
    // starts as the first one did.
    resetGlobalsToLoadValues();
    zv::Director& director = zv::Director::getInstance();
    director.setPlatform(&platform);
    zv::AudioEngine::getInstance().setBackend(&platform.audio(), platform.assetRoot());
    setHost(&host);
    registerGameScenes();
    if (options.filesCheck)
        options.filesCheck->finish();
    else
        checkGameFiles();
    // The sound switch starts off: the button, the volumes and the log agree.
    if (options.mute) isMusicRunning = false;
    AppDelegate& app = nativeStart();
    app.initGLContextAttrs();
    app.applicationDidFinishLaunching();
    if (options.experiment != 0) openExperimentAtLaunch(options.experiment);
}

GameSession::~GameSession() {
    // The director goes first, while the audio backend and the host are still set for code that
    // runs during its teardown.
    zv::Director::destroy();
    zv::AudioEngine::getInstance().reset();
    setHost(nullptr);
}

bool GameSession::ended() const { return quit_ || zv::Director::getInstance().isEndRequested(); }

void GameSession::deliver(const zv::InputEvent& e) {
    zv::Director& director = zv::Director::getInstance();
    zv::EventDispatcher& dispatcher = director.getEventDispatcher();
    AppDelegate& app = nativeStart();
    using T = zv::InputEvent::Type;
    switch (e.type) {
        case T::TouchDown:
            // Down, move and up share the id 0, so the engine sees a single pointer.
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
            // Nothing is torn down here: the flag makes ended return true, and the caller's loop
            // has to ask.
            quit_ = true;
            break;
    }
}

void GameSession::frame(zv::Director::FrameDrawing drawing) {
    zv::Director& director = zv::Director::getInstance();
    // The stored scene may be gone by now, so its address is compared but not followed until it
    // has been fetched anew. This happens before mainLoop, so a scene change inside the loop
    // counts from the next frame.
    if (director.getRunningScene() != statsScene_) {
        statsScene_ = director.getRunningScene();
        stats_.setScreen(statsScene_ ? statsScene_->contentClassName() : "(none)");
    }
    stats_.beginFrame();
    director.mainLoop(drawing);
    stats_.endFrame();
}
