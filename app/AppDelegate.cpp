#include "app/AppDelegate.h"

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "app/SceneRegistry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/time/Director.h"

void AppDelegate::initGLContextAttrs() { zv::Application::setGLContextAttrs({8, 8, 8, 8, 24, 8}); }

bool AppDelegate::applicationDidFinishLaunching() {
    zv::Director& director = zv::Director::getInstance();
    zv::GLView* view = director.getOpenGLView();
    if (!view) {
        view = zv::GLView::create();
        director.setOpenGLView(view);
    }
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0f / 60.0f);

    // The same values hold on every device; no screen size is tested.
    scaleX = scaleY = scaleXY = 1.0f;
    isIphone5 = true;
    I5_Change = 130;

    view->setDesignResolutionSize(1024, 768, zv::ResolutionPolicy::ExactFit);
    // Keyboard and switch players' finger; its touch is the ring at the tip.
    director.getFingerCursor().setImages("finger_cursor.png", "finger_cursor_pressed.png", {0.5f, 0.827f});
    director.runWithScene(scenes::titleScreen());
    // Replaces whatever music the title screen started: the first music of a
    // run is always "bg_sound.wav".
    CommonSound::BackGroundSound();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    zv::Director::getInstance().stopAnimation();
    zv::AudioEngine& audio = zv::AudioEngine::getInstance();
    audio.setEffectsVolume(0.0f);
    audio.pauseBackgroundMusic();
    audio.setBackgroundMusicVolume(0.0f);
}

void AppDelegate::applicationWillEnterForeground() {
    zv::Director::getInstance().startAnimation();
    zv::AudioEngine& audio = zv::AudioEngine::getInstance();
    audio.setEffectsVolume(0.0f);
    if (isMusicRunning) {
        audio.setEffectsVolume(1.0f);
        audio.resumeBackgroundMusic();
        audio.setBackgroundMusicVolume(1.0f);
    }
}

AppDelegate& nativeStart() {
    static AppDelegate* delegate = [] {
        zv::log("Zorvia native start: application delegate created");
        return new AppDelegate();
    }();
    return *delegate;
}
