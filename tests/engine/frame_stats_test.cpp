// Frame times per screen, as --stats prints them.
#include <gtest/gtest.h>

#include "engine/time/FrameStats.h"
#include "tools/allocations/AllocationCount.h"

TEST(FrameStatsTest, PercentilesAndTheWorstFrameOfEachScreenInTheOrderFirstSeen) {
    zv::FrameStats stats;
    stats.setScreen("title");
    // 1 .. 100 ms, one frame each: the median is 50 ms, the 90th percentile
    // 90 ms, and the worst 100 ms, past the histogram's last bin.
    for (int ms = 1; ms <= 100; ++ms) stats.record(ms, ms / 2.0);
    stats.setScreen("level select");
    stats.record(3.0, 2.0);
    stats.setScreen("title");
    stats.record(250.0, 10.0);

    const std::vector<zv::FrameStats::Summary> all = stats.summaries();
    ASSERT_EQ(all.size(), 2u);
    const zv::FrameStats::Summary& title = all[0];
    EXPECT_EQ(title.screen, "title");
    EXPECT_EQ(title.frames, 101u);
    EXPECT_NEAR(title.p50, 51, 0.06);
    EXPECT_NEAR(title.p90, 91, 0.06);
    EXPECT_NEAR(title.p99, 100, 0.06);
    EXPECT_DOUBLE_EQ(title.worst, 250);
    EXPECT_NEAR(title.cpuP50, 25, 0.06);
    EXPECT_DOUBLE_EQ(title.cpuWorst, 50);
    EXPECT_EQ(all[1].screen, "level select");
    EXPECT_NEAR(all[1].p50, 3, 0.06);
    EXPECT_NE(stats.report().find("level select"), std::string::npos);
}

TEST(FrameStatsTest, RecordingAFrameOfAKnownScreenAllocatesNothing) {
    zv::FrameStats stats;
    stats.setScreen("title");
    stats.record(1, 1);
    const size_t before = allocations::madeOnThisThread();
    for (int i = 0; i < 1000; ++i) {
        stats.beginFrame();
        stats.endFrame();
    }
    EXPECT_EQ(allocations::madeOnThisThread(), before);
}
