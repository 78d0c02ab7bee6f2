#pragma once

#include "engine/platform/Application.h"

// Launch, background and foreground of the game.
class AppDelegate : public zv::Application {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The native start: creates the delegate on the first call and keeps it for
// the life of the process; later calls return the same one.
AppDelegate& nativeStart();
