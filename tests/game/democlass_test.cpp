#include "app/DemoClass.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/DesktopHost.h"
#include "app/Host.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/time/Director.h"
#include "tools/replay/Simulator.h"

namespace {

// Records each call with the number of host events reported before it.
class FakeHost : public Host {
public:
    explicit FakeHost(const Simulator& sim) : sim_(sim) {}
    void shareControl() override { record("shareControl"); }
    void getInstance() override { record("getInstance"); }

    std::vector<std::string> calls;

private:
    void record(const std::string& call) {
        calls.push_back(call + " after " + std::to_string(sim_.eventsOfType("host").size()) + " host events");
    }
    const Simulator& sim_;
};

// Sets a host for one test and leaves none behind.
class HostScope {
public:
    explicit HostScope(Host* host) { setHost(host); }
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;
    ~HostScope() { setHost(nullptr); }
};

std::vector<std::string> hostMethods(const Simulator& sim) {
    std::vector<std::string> out;
    for (const RecordedEvent& e : sim.eventsOfType("host")) out.push_back(e.event.text("method"));
    return out;
}

struct Operation {
    const char* method;
    void (*call)();
    const char* hostCall;
};
constexpr Operation kOperations[] = {
    {"ShareControl", &DemoClass::ShareControl, "shareControl"},
    {"getInstance", &DemoClass::getInstance, "getInstance"},
};

TEST(DemoClass, EachOperationReportsItsMethodThenHandsItToTheHost) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.method);
        Simulator sim;
        FakeHost host(sim);
        HostScope scope(&host);
        sim.clearEvents();
        op.call();
        EXPECT_EQ(hostMethods(sim), std::vector<std::string>{op.method});
        EXPECT_EQ(host.calls, std::vector<std::string>{std::string(op.hostCall) + " after 1 host events"});
    }
}

TEST(DemoClass, WithNoHostTheCallsAreOnlyReportedAndTheGameRunsOn) {
    Simulator sim;
    sim.clearEvents();
    DemoClass::ShareControl();
    DemoClass::getInstance();
    EXPECT_EQ(hostMethods(sim), (std::vector<std::string>{"ShareControl", "getInstance"}));
    EXPECT_EQ(sim.events().size(), 2u);

    const unsigned long long frame = sim.frame();
    sim.frames(3);
    EXPECT_EQ(sim.frame(), frame + 3);
    EXPECT_FALSE(zv::Director::getInstance().isEndRequested());
}

TEST(DesktopHost, SharingCopiesTheGamesNameAndALineToTheClipboardAndSaysSo) {
    Simulator sim;
    std::ostringstream out;
    std::vector<std::string> told;
    DesktopHost host(out, [&told](const std::string& text) { told.push_back(text); });
    HostScope scope(&host);
    DemoClass::ShareControl();
    auto* platform = dynamic_cast<zv::NullPlatform*>(zv::Director::getInstance().getPlatform());
    ASSERT_NE(platform, nullptr);
    const std::string line = std::string("Zorvia: ") + kShareMessage;
    EXPECT_EQ(platform->clipboardText(), line);
    EXPECT_EQ(told, (std::vector<std::string>{"Copied to the clipboard!\n" + line}));
    EXPECT_EQ(out.str(), told.front() + "\n");
    const auto copies = sim.eventsOfType("clipboard");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front().event.text("text"), line);
    EXPECT_FALSE(zv::Director::getInstance().isEndRequested());
}

TEST(DesktopHost, LeavingEndsTheMainLoopAndPrintsNothing) {
    Simulator sim;
    std::ostringstream out;
    DesktopHost host(out);
    HostScope scope(&host);
    DemoClass::getInstance();
    EXPECT_TRUE(zv::Director::getInstance().isEndRequested());
    EXPECT_EQ(out.str(), "");
}

}  // namespace
