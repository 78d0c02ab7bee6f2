#pragma once

#include <string>

namespace zv {

// The engine's debug log: printf-style, one line per call. Each line goes to
// the event sink as a "log" event, and to stderr only when debug lines are
// asked for (setDebugLinesToStderr: --verbose, or a debug build).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);
// A complaint: something asked of the engine that it could not do as asked
// (a file missing or broken, a font face replaced by the default font). It
// is logged like any line, its event marked "level": "warning", so that a
// run can be required to have none.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Off, nothing reaches stderr, complaints included (tests keep quiet so).
void setLogToStderr(bool enabled);
// Debug lines on stderr as well as complaints; off by default except in a
// debug build.
void setDebugLinesToStderr(bool enabled);

// Printf into a std::string.
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zv
