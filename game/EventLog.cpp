#include "game/EventLog.h"

#include <iostream>

#include "engine/time/Director.h"
#include "game/Json.h"

EventLogFile::EventLogFile(const std::string& path) {
    if (path == "-") {
        out_ = &std::cout;
    } else if (!path.empty()) {
        file_.open(path, std::ios::binary | std::ios::trunc);
        if (file_) out_ = &file_;
    }
    failed_ = !path.empty() && !out_;
}

void EventLogFile::write(const RecordedEvent& event) {
    if (!out_ || failed_) return;
    *out_ << eventLogLine(event) << '\n';
    out_->flush();
    // A full disk (or /dev/full) shows only here.
    if (!*out_) failed_ = true;
}

void LiveEventLog::onEvent(const zv::Event& event) {
    const zv::Director& director = zv::Director::getInstance();
    const unsigned long long frame = director.getTotalFrames();
    file_.write({static_cast<double>(frame) * director.getAnimationInterval(), frame, event});
}

void LiveEventLog::frameDone() {
    constexpr unsigned long long kFramesBetweenClockLines = 6;
    if (zv::Director::getInstance().getTotalFrames() % kFramesBetweenClockLines == 0) onEvent(zv::Event{"clock", {}});
}
