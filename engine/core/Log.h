#pragma once

#include <string>

namespace zv {

// The engine's debug log: printf-style, one line per call. Each line goes to
// stderr (unless quieted) and to the event sink as a "log" event.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);
// A complaint: something asked of the engine that it could not do as asked
// (a file missing or broken, a font face replaced by the default font). It
// is logged like any line, its event marked "level": "warning", so that a
// run can be required to have none.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setLogToStderr(bool enabled);

// Printf into a std::string.
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zv
