#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Events.h"

// Debug lines always reach the event log; stderr sees them only when asked
// (--verbose, or a debug build), while complaints always show there.
class LogTest : public ::testing::Test, public zv::EventSink {
protected:
    void SetUp() override { zv::setEventSink(this); }
    void TearDown() override {
        zv::setEventSink(nullptr);
        zv::setLogToStderr(true);
        zv::setDebugLinesToStderr(kDebugBuild);
    }
    void onEvent(const zv::Event& event) override { logged.push_back(event.text("text")); }

    // Logs one debug line and one complaint; returns what stderr got.
    static std::string logBoth() {
        testing::internal::CaptureStderr();
        zv::log("Size == %f", 12.5);
        zv::warn("cannot load \"%s\"", "missing.png");
        return testing::internal::GetCapturedStderr();
    }

#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif
    std::vector<std::string> logged;
};

TEST_F(LogTest, DebugLinesReachStderrOnlyWhenAskedForAndComplaintsAlways) {
    struct Case {
        const char* name;
        bool toStderr;
        bool debugLines;
        bool debugShown;
        bool warningShown;
    };
    const Case cases[] = {
        {"plain", true, false, false, true},
        {"verbose", true, true, true, true},
        {"quiet (tests)", false, true, false, false},
    };
    for (const Case& c : cases) {
        zv::setLogToStderr(c.toStderr);
        zv::setDebugLinesToStderr(c.debugLines);
        logged.clear();
        const std::string err = logBoth();
        EXPECT_EQ(err.find("zorvia: Size == 12.500000\n") != std::string::npos, c.debugShown) << c.name << ": " << err;
        EXPECT_EQ(err.find("zorvia: warning: cannot load \"missing.png\"\n") != std::string::npos, c.warningShown)
            << c.name << ": " << err;
        EXPECT_EQ(logged, (std::vector<std::string>{"Size == 12.500000", "cannot load \"missing.png\""})) << c.name;
    }
}

TEST_F(LogTest, ADebugBuildShowsDebugLinesUnasked) {
    // The state every other test leaves behind is the build's own.
    zv::setLogToStderr(true);
    const std::string err = logBoth();
    EXPECT_EQ(err.find("Size == ") != std::string::npos, kDebugBuild) << err;
}
