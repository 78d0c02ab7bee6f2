#pragma once

#include <fstream>
#include <ostream>
#include <string>

#include "engine/core/Events.h"

// One event as the log keeps it: what the engine reported, and when.
struct RecordedEvent {
    double t = 0;                  // frames since launch times the frame interval
    unsigned long long frame = 0;  // frames since launch
    zv::Event event;
};

// The event log as JSON lines, in a file or ("-") on standard output.
class EventLogFile {
public:
    explicit EventLogFile(const std::string& path);
    // The file could not be opened for writing, or a write to it failed;
    // nothing more is written then.
    [[nodiscard]] bool failed() const { return failed_; }
    void write(const RecordedEvent& event);

private:
    std::ofstream file_;
    std::ostream* out_ = nullptr;
    bool failed_ = false;
};

// Writes what the engine reports as it happens, stamped with the director's
// frame count: the event log of a session in the desktop window.
class LiveEventLog : public zv::EventSink {
public:
    explicit LiveEventLog(EventLogFile& file) : file_(file) {}
    void onEvent(const zv::Event& event) override;
    // After each frame: every tenth of a second of game time a "clock" line,
    // so that a tool following the log knows how far the game has got while
    // nothing else happens, however fast or slow the machine runs it.
    void frameDone();

private:
    EventLogFile& file_;
};
