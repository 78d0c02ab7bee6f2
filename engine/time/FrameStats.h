#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zv {

// How long frames take, per screen: each frame's wall-clock time and the CPU
// time the whole process spent in it (drivers' threads included), as
// percentiles. Frames land in fixed histograms, so recording allocates
// nothing once a screen has been seen.
class FrameStats {
public:
    // Frames recorded from now on count for this screen.
    void setScreen(const std::string& name);
    // Around the work of one frame.
    void beginFrame();
    void endFrame();
    // One frame's times, in milliseconds.
    void record(double wallMs, double cpuMs);

    struct Summary {
        std::string screen;
        uint64_t frames = 0;
        // Wall-clock milliseconds.
        double p50 = 0, p90 = 0, p99 = 0, worst = 0;
        // CPU milliseconds of the whole process.
        double cpuP50 = 0, cpuWorst = 0;
    };
    // Every screen that had a frame, in the order first seen.
    [[nodiscard]] std::vector<Summary> summaries() const;
    // A table of the summaries, one screen a line.
    [[nodiscard]] std::string report() const;

    // Now, in milliseconds, by the wall clock and by the process's CPU clock.
    [[nodiscard]] static double wallNow();
    [[nodiscard]] static double cpuNow();

private:
    // Bins of 0.05 ms up to 100 ms; longer frames share the last bin and
    // only the worst of them is kept exactly.
    static constexpr size_t kBins = 2000;
    static constexpr double kBinMs = 0.05;
    struct Histogram {
        std::array<uint32_t, kBins> counts{};
        uint64_t total = 0;
        double worst = 0;
        void add(double ms);
        [[nodiscard]] double percentile(double fraction) const;
    };
    struct Screen {
        std::string name;
        Histogram wall;
        Histogram cpu;
    };

    std::vector<Screen> screens_;
    size_t current_ = 0;
    double wallStart_ = 0, cpuStart_ = 0;
};

}  // namespace zv
