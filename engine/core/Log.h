#pragma once

#include <string>

namespace zv {

// The engine's debug log: printf-style, one line per call. Each line goes to
// stderr (unless quieted) and to the event sink as a "log" event.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);
void setLogToStderr(bool enabled);

// Printf into a std::string.
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zv
