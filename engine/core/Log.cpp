#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/Events.h"

namespace zv {

namespace {
bool gToStderr = true;
#ifdef NDEBUG
bool gDebugLinesToStderr = false;
#else
bool gDebugLinesToStderr = true;
#endif

std::string vformat(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}
}  // namespace

void setLogToStderr(bool enabled) { gToStderr = enabled; }
void setDebugLinesToStderr(bool enabled) { gDebugLinesToStderr = enabled; }

void logLine(const std::string& line) {
    if (gToStderr && gDebugLinesToStderr) std::fprintf(stderr, "zorvia: %s\n", line.c_str());
    report(Event{"log", {}}.with("text", line));
}

void warn(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = vformat(fmt, args);
    va_end(args);
    if (gToStderr) std::fprintf(stderr, "zorvia: warning: %s\n", line.c_str());
    report(Event{"log", {}}.with("text", line).with("level", std::string("warning")));
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = vformat(fmt, args);
    va_end(args);
    logLine(line);
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = vformat(fmt, args);
    va_end(args);
    return out;
}

}  // namespace zv
