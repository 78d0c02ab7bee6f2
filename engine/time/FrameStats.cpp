#include "engine/time/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace zv {

namespace {
double millisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
}  // namespace

double FrameStats::wallNow() { return millisecondsOf(CLOCK_MONOTONIC); }
double FrameStats::cpuNow() { return millisecondsOf(CLOCK_PROCESS_CPUTIME_ID); }

void FrameStats::Histogram::add(double ms) {
    const auto bin = static_cast<size_t>(std::max(0.0, ms) / kBinMs);
    ++counts[std::min(bin, kBins - 1)];
    ++total;
    worst = std::max(worst, ms);
}

double FrameStats::Histogram::percentile(double fraction) const {
    if (total == 0) return 0;
    // The smallest bin at or past the fraction of the frames, read at its top.
    const auto wanted = static_cast<uint64_t>(fraction * static_cast<double>(total - 1)) + 1;
    uint64_t seen = 0;
    for (size_t bin = 0; bin < kBins; ++bin) {
        seen += counts[bin];
        if (seen >= wanted) return std::min(worst, static_cast<double>(bin + 1) * kBinMs);
    }
    return worst;
}

void FrameStats::setScreen(const std::string& name) {
    auto it = std::find_if(screens_.begin(), screens_.end(), [&](const Screen& s) { return s.name == name; });
    if (it == screens_.end()) {
        screens_.emplace_back();
        screens_.back().name = name;
        it = screens_.end() - 1;
    }
    current_ = static_cast<size_t>(it - screens_.begin());
}

void FrameStats::beginFrame() {
    wallStart_ = wallNow();
    cpuStart_ = cpuNow();
}

void FrameStats::endFrame() { record(wallNow() - wallStart_, cpuNow() - cpuStart_); }

void FrameStats::record(double wallMs, double cpuMs) {
    if (screens_.empty()) setScreen("(no screen)");
    Screen& screen = screens_[current_];
    screen.wall.add(wallMs);
    screen.cpu.add(cpuMs);
}

std::vector<FrameStats::Summary> FrameStats::summaries() const {
    std::vector<Summary> out;
    for (const Screen& s : screens_) {
        if (s.wall.total == 0) continue;
        out.push_back({s.name, s.wall.total, s.wall.percentile(0.5), s.wall.percentile(0.9), s.wall.percentile(0.99),
                       s.wall.worst, s.cpu.percentile(0.5), s.cpu.worst});
    }
    return out;
}

std::string FrameStats::report() const {
    std::string text =
        "frame times per screen, ms (wall clock: median, 90th and 99th percentile, worst; CPU: median)\n";
    char line[256];
    for (const Summary& s : summaries()) {
        std::snprintf(line, sizeof line, "  %-28s %7llu frames  %6.2f %6.2f %6.2f %7.2f   cpu %6.2f\n",
                      s.screen.c_str(), static_cast<unsigned long long>(s.frames), s.p50, s.p90, s.p99, s.worst,
                      s.cpuP50);
        text += line;
    }
    return text;
}

}  // namespace zv
