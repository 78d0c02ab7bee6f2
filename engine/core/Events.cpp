#include "engine/core/Events.h"

namespace zv {

namespace {
EventSink* gSink = nullptr;
}

double Event::number(const std::string& key) const {
    const Value* v = find(key);
    if (!v) return 0;
    if (const auto* d = std::get_if<double>(v)) return *d;
    if (const auto* i = std::get_if<long long>(v)) return static_cast<double>(*i);
    if (const auto* b = std::get_if<bool>(v)) return *b ? 1 : 0;
    return 0;
}

void setEventSink(EventSink* sink) { gSink = sink; }
void report(const Event& event) {
    if (gSink) gSink->onEvent(event);
}

}  // namespace zv
