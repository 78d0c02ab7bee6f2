#pragma once

#include <jni.h>

#include <string>
#include <utility>

#include "app/Host.h"

// The host activity class of the Android app, by its full path.
inline constexpr const char* kHostActivityClass = "org/zorvia/game/AppActivity";

// A static Java method found by name and signature. When found, classRef is
// a local reference the caller deletes.
struct StaticMethod {
    JNIEnv* env = nullptr;
    jclass classRef = nullptr;
    jmethodID method = nullptr;
    bool found = false;
};

// Looks the method up on this thread's JNI environment, attaching the thread
// to the VM if it is not yet (it is detached again when the thread ends).
// When the class or the method is missing, the Java exception this raises is
// cleared and nothing stays referenced.
StaticMethod findStaticMethod(JavaVM* vm, const char* className, const char* methodName, const char* signature);

// The Android host: each call runs the host activity's static Java method of
// that name, signature "()V".
class JniHost : public Host {
public:
    explicit JniHost(JavaVM* vm, std::string activityClass = kHostActivityClass)
        : vm_(vm), activityClass_(std::move(activityClass)) {}

    void shareControl() override { callStaticVoid("ShareControl"); }
    void getInstance() override { callStaticVoid("getInstance"); }

private:
    void callStaticVoid(const char* method);

    JavaVM* vm_ = nullptr;
    std::string activityClass_;
};
