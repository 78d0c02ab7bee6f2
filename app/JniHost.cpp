#include "app/JniHost.h"

#include "engine/core/Log.h"

namespace {

// Detaches, when its thread ends, a thread that was attached here.
struct Attachment {
    JavaVM* vm = nullptr;
    Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local Attachment attachment;

// The JDK's jni.h declares AttachCurrentThread with a void**, Android's with
// a JNIEnv**: the pointer type is taken from the declaration.
template <class EnvPointer>
jint attachThread(JavaVM* vm, jint (JavaVM::*attach)(EnvPointer*, void*), JNIEnv** env) {
    return (vm->*attach)(reinterpret_cast<EnvPointer*>(env), nullptr);
}

JNIEnv* threadEnv(JavaVM* vm) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (attachThread(vm, &JavaVM::AttachCurrentThread, &env) != JNI_OK) return nullptr;
    attachment.vm = vm;
    return env;
}

}  // namespace

StaticMethod findStaticMethod(JavaVM* vm, const char* className, const char* methodName, const char* signature) {
    StaticMethod result;
    result.env = threadEnv(vm);
    if (!result.env) return result;
    JNIEnv* env = result.env;
    result.classRef = env->FindClass(className);
    if (!result.classRef) {
        env->ExceptionClear();
        return result;
    }
    result.method = env->GetStaticMethodID(result.classRef, methodName, signature);
    if (!result.method) {
        env->ExceptionClear();
        env->DeleteLocalRef(result.classRef);
        result.classRef = nullptr;
        return result;
    }
    result.found = true;
    return result;
}

void JniHost::callStaticVoid(const char* method) {
    const StaticMethod target = findStaticMethod(vm_, activityClass_.c_str(), method, "()V");
    zv::log("isHave == %d", target.found ? 1 : 0);
    if (!target.found) return;
    target.env->CallStaticVoidMethod(target.classRef, target.method);
    // Whatever the host throws must not stay pending on the game's thread.
    if (target.env->ExceptionCheck()) {
        target.env->ExceptionClear();
        zv::log("host method %s threw a Java exception", method);
    }
    target.env->DeleteLocalRef(target.classRef);
}
