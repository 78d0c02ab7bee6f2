#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>
#include <vector>

#include "app/DemoClass.h"
#include "app/Host.h"
#include "app/JniHost.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"

#if defined(__SANITIZE_ADDRESS__)
// The JVM takes SIGSEGV for its own use (implicit null checks, safepoint
// polls): the address sanitizer must leave that signal to it. The JVM is
// never torn down, so what it holds at exit is suppressed; leak checking
// stays on for our code.
extern "C" const char* __asan_default_options() { return "handle_segv=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
#if defined(__SANITIZE_THREAD__)
// The JVM's threads hand things over through HotSpot's own atomics, which
// the thread sanitizer cannot see in a library not built for it: what the
// JVM does through the C library (its attach listener's socket, opened on
// the listener's thread and closed by an exit handler on the main one) is
// left unchecked, or the sanitizer reports those hand-overs as races. Our
// own code stays checked on whichever thread runs it.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libjvm.so\n"; }
#endif

namespace {

// One JVM for the whole process: the invocation API starts no second one.
JavaVM* testVm() {
    static JavaVM* vm = [] {
        std::string classPath = "-Djava.class.path=" ZORVIA_JNI_CLASSES;
        // No JVM handlers for the quit and termination signals: an interrupted run stops as usual.
        std::string reduceSignals = "-Xrs";
        // The JVM checks every JNI call and reports misuse.
        std::string checkJni = "-Xcheck:jni";
        JavaVMOption options[] = {
            {classPath.data(), nullptr}, {reduceSignals.data(), nullptr}, {checkJni.data(), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        return JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) == JNI_OK ? created : nullptr;
    }();
    return vm;
}

struct Counts {
    int shareControl = 0;
    int getInstance = 0;
    bool operator==(const Counts&) const = default;
};

struct Operation {
    const char* method;
    void (*call)();
    Counts perCall;
};
constexpr Operation kOperations[] = {
    {"ShareControl", &DemoClass::ShareControl, {1, 0}},
    {"getInstance", &DemoClass::getInstance, {0, 1}},
};

// Runs the game's host calls against the test's Java classes and records
// the host events and log lines they produce, as "host:METHOD" and
// "log:TEXT".
class JniHostTest : public ::testing::Test, public zv::EventSink {
protected:
    void SetUp() override {
        vm_ = testVm();
        ASSERT_NE(vm_, nullptr) << "the JVM did not start";
        ASSERT_EQ(vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6), JNI_OK);
        zv::setLogToStderr(false);
        zv::setEventSink(this);
    }

    void TearDown() override {
        setHost(nullptr);
        zv::setEventSink(nullptr);
        zv::setLogToStderr(true);
    }

    void onEvent(const zv::Event& event) override {
        if (event.type == "host") trail.push_back("host:" + event.text("method"));
        if (event.type == "log") trail.push_back("log:" + event.text("text"));
    }

    int staticInt(const char* className, const char* field) {
        jclass cls = env_->FindClass(className);
        if (!cls) {
            env_->ExceptionClear();
            ADD_FAILURE() << "no class " << className;
            return -1;
        }
        const int value = env_->GetStaticIntField(cls, env_->GetStaticFieldID(cls, field, "I"));
        env_->DeleteLocalRef(cls);
        return value;
    }

    Counts activityCalls() {
        return {staticInt(kHostActivityClass, "shareControlCalls"), staticInt(kHostActivityClass, "getInstanceCalls")};
    }

    bool lastCallerAlive() {
        jclass cls = env_->FindClass(kHostActivityClass);
        const bool alive = env_->CallStaticBooleanMethod(cls, env_->GetStaticMethodID(cls, "lastCallerAlive", "()Z"));
        env_->DeleteLocalRef(cls);
        return alive;
    }

    [[nodiscard]] bool exceptionPending() const { return env_->ExceptionCheck() == JNI_TRUE; }

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    std::vector<std::string> trail;
};

Counts plus(Counts base, Counts step, int times) {
    return {base.shareControl + step.shareControl * times, base.getInstance + step.getInstance * times};
}

TEST_F(JniHostTest, EachCallRunsTheActivitysStaticMethodOfItsNameOnce) {
    JniHost host(vm_);
    setHost(&host);
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.method);
        trail.clear();
        const Counts before = activityCalls();
        op.call();
        EXPECT_EQ(activityCalls(), plus(before, op.perCall, 1));
        op.call();
        EXPECT_EQ(activityCalls(), plus(before, op.perCall, 2));
        const std::string reported = std::string("host:") + op.method;
        EXPECT_EQ(trail, (std::vector<std::string>{reported, "log:isHave == 1", reported, "log:isHave == 1"}));
        EXPECT_FALSE(exceptionPending());
    }
}

TEST_F(JniHostTest, AMissingClassOrMethodIsLoggedAsZeroAndNothingIsCalled) {
    const char* const kClasses[] = {
        "org/zorvia/game/NoSuchActivity",
        "org/zorvia/game/BareActivity",
        "org/zorvia/game/WrongShapeActivity",
    };
    const Counts before = activityCalls();
    for (const char* className : kClasses) {
        JniHost host(vm_, className);
        setHost(&host);
        for (const Operation& op : kOperations) {
            SCOPED_TRACE(std::string(className) + " " + op.method);
            trail.clear();
            op.call();
            EXPECT_EQ(trail, (std::vector<std::string>{std::string("host:") + op.method, "log:isHave == 0"}));
            EXPECT_FALSE(exceptionPending());
        }
    }
    EXPECT_EQ(staticInt("org/zorvia/game/WrongShapeActivity", "calls"), 0);
    EXPECT_EQ(activityCalls(), before);
}

TEST_F(JniHostTest, AnExceptionThrownByTheHostIsLoggedAndCleared) {
    JniHost host(vm_, "org/zorvia/game/ThrowingActivity");
    setHost(&host);
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.method);
        trail.clear();
        const int before = staticInt("org/zorvia/game/ThrowingActivity", "calls");
        op.call();
        EXPECT_EQ(staticInt("org/zorvia/game/ThrowingActivity", "calls"), before + 1);
        EXPECT_EQ(trail,
                  (std::vector<std::string>{std::string("host:") + op.method, "log:isHave == 1",
                                            std::string("log:host method ") + op.method + " threw a Java exception"}));
        EXPECT_FALSE(exceptionPending());
    }
}

TEST_F(JniHostTest, AThreadTheVmHasNotSeenIsAttachedForTheCallAndDetachedWhenItEnds) {
    JniHost host(vm_);
    setHost(&host);
    const Counts before = activityCalls();
    std::thread caller(&DemoClass::ShareControl);
    caller.join();
    EXPECT_EQ(activityCalls(), plus(before, {1, 0}, 1));
    EXPECT_EQ(trail, (std::vector<std::string>{"host:ShareControl", "log:isHave == 1"}));
    EXPECT_FALSE(lastCallerAlive());
}

}  // namespace
