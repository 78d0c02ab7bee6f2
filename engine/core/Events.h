#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zv {

// What the engine reports of itself (music started, an effect played, the
// director paused, a log line...). Tests and the replay runner read these;
// the game never depends on them.
struct Event {
    using Value = std::variant<bool, long long, double, std::string>;
    std::string type;
    std::vector<std::pair<std::string, Value>> fields;

    Event& with(std::string key, Value value) {
        fields.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    [[nodiscard]] const Value* find(const std::string& key) const {
        for (const auto& [k, v] : fields)
            if (k == key) return &v;
        return nullptr;
    }
    [[nodiscard]] std::string text(const std::string& key) const {
        const Value* v = find(key);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string();
    }
    [[nodiscard]] double number(const std::string& key) const;
};

class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void onEvent(const Event& event) = 0;
};

// One optional sink for the whole process.
void setEventSink(EventSink* sink);
void report(const Event& event);

}  // namespace zv
