// The native entry of the Android app: the host activity loads libzorvia.so.
#include <jni.h>

#include "app/AppDelegate.h"
#include "app/Host.h"
#include "app/JniHost.h"
#include "game/GameScenes.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    static JniHost host(vm);
    setHost(&host);
    registerGameScenes();
    nativeStart();
    return JNI_VERSION_1_6;
}
