#include "tools/replay/ReplayScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/core/FileRead.h"
#include "framework/Catalogue.h"
#include "tools/replay/ReplayRunner.h"

namespace {

struct Shape {
    ReplayCommand::Kind kind;
    size_t minNumbers;
    size_t maxNumbers;
    bool takesFile;
    bool takesKey;
};

const std::map<std::string, Shape>& shapes() {
    using K = ReplayCommand::Kind;
    static const std::map<std::string, Shape> table = {
        {"wait", {K::Wait, 1, 1, false, false}},
        {"frames", {K::Frames, 1, 1, false, false}},
        {"down", {K::Down, 2, 2, false, false}},
        {"move", {K::Move, 2, 2, false, false}},
        {"up", {K::Up, 2, 2, false, false}},
        {"tap", {K::Tap, 2, 2, false, false}},
        {"drag", {K::Drag, 4, 5, false, false}},
        {"key", {K::Key, 0, 1, false, true}},
        {"keydown", {K::KeyDown, 0, 0, false, true}},
        {"keyup", {K::KeyUp, 0, 0, false, true}},
        {"background", {K::Background, 0, 0, false, false}},
        {"foreground", {K::Foreground, 0, 0, false, false}},
        {"dump", {K::Dump, 0, 0, true, false}},
        {"shot", {K::Shot, 0, 0, true, false}},
    };
    return table;
}

bool parseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Where the line holds a control byte, or npos. A NUL would end a number
// early where it is read; tabs between words and the CR of a Windows line
// end are the only ones a script may hold.
size_t controlByteIn(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c == '\t' || (c == '\r' && i + 1 == line.size())) continue;
        if (c < 0x20 || c == 0x7F) return i;
    }
    return std::string::npos;
}

// Coordinates far beyond any window are surely a mistake (and would not fit
// the engine's floats).
constexpr double kFarthestCoordinate = 1e6;

}  // namespace

bool keyFromName(const std::string& rawName, zv::KeyCode& out) {
    std::string name = rawName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::map<std::string, zv::KeyCode> named = {
        {"back", zv::KeyCode::Back},   {"escape", zv::KeyCode::Escape}, {"backspace", zv::KeyCode::Backspace},
        {"enter", zv::KeyCode::Enter}, {"space", zv::KeyCode::Space},   {"tab", zv::KeyCode::Tab},
        {"left", zv::KeyCode::Left},   {"right", zv::KeyCode::Right},   {"up", zv::KeyCode::Up},
        {"down", zv::KeyCode::Down},   {"shift", zv::KeyCode::Shift},
    };
    if (auto it = named.find(name); it != named.end()) {
        out = it->second;
        return true;
    }
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        out = static_cast<zv::KeyCode>(static_cast<int>(zv::KeyCode::A) + (name[0] - 'a'));
        return true;
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        out = static_cast<zv::KeyCode>(static_cast<int>(zv::KeyCode::Num0) + (name[0] - '0'));
        return true;
    }
    return false;
}

ParsedScript parseReplayScript(const std::string& text) {
    ParsedScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        script.error = "line " + std::to_string(lineNumber) + ": " + why + ": \"" + excerpt(trim(raw)) + "\"";
        script.commands.clear();
        return script;
    };
    // A UTF-8 byte order mark, as some editors write one.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) in.seekg(3);
    while (std::getline(in, raw)) {
        ++lineNumber;
        if (controlByteIn(raw) != std::string::npos) return fail("a control character in the line");
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) continue;
        auto shape = shapes().find(verb);
        if (shape == shapes().end()) return fail("unknown command '" + excerpt(verb) + "'");
        ReplayCommand command;
        command.kind = shape->second.kind;
        command.line = lineNumber;
        if (shape->second.takesFile) {
            std::string rest;
            std::getline(words, rest);
            command.file = trim(rest);
            if (command.file.empty()) return fail(verb + " needs a file name");
        } else if (shape->second.takesKey) {
            std::string name, extra, more;
            if (!(words >> name)) return fail(verb + " needs a key name");
            // Only `key` may hold its key, for a number of seconds.
            const bool holds = shape->second.maxNumbers > 0;
            if (words >> extra) {
                double seconds = 0;
                if (!holds || !parseNumber(extra, seconds) || (words >> more))
                    return fail(
                        verb + (holds ? " takes one key name and at most a number of seconds" : " takes one key name"));
                if (seconds < 0 || seconds > 1e6) return fail(verb + " holds a key 0 to 1000000 seconds");
                command.numbers.push_back(seconds);
            }
            if (!keyFromName(name, command.key)) return fail("unknown key '" + excerpt(name) + "'");
        } else {
            std::string word;
            while (words >> word) {
                double value = 0;
                // Appended, not added to a literal: GCC 12 at -O3 warns falsely (-Wrestrict) on that.
                if (!parseNumber(word, value))
                    return fail(std::string("'").append(excerpt(word)).append("' is not a number"));
                command.numbers.push_back(value);
            }
            const size_t n = command.numbers.size();
            if (n < shape->second.minNumbers || n > shape->second.maxNumbers)
                return fail(verb + " takes " + std::to_string(shape->second.minNumbers) +
                            (shape->second.maxNumbers > shape->second.minNumbers
                                 ? " to " + std::to_string(shape->second.maxNumbers)
                                 : std::string()) +
                            " numbers");
            const bool countsFrames =
                command.kind == ReplayCommand::Kind::Frames || (command.kind == ReplayCommand::Kind::Drag && n == 5);
            const double count = countsFrames ? command.numbers.back() : 0;
            if (count < 0 || count != std::floor(count) || count > 1e7)
                return fail("a count must be a whole number from 0 to 10000000");
            if (command.kind == ReplayCommand::Kind::Wait && (command.numbers[0] < 0 || command.numbers[0] > 1e6))
                return fail("wait takes 0 to 1000000 seconds");
            // Every number but a wait's, a frame count and a drag's moves is
            // a coordinate.
            const bool timed = command.kind == ReplayCommand::Kind::Wait || command.kind == ReplayCommand::Kind::Frames;
            const auto coordinates = static_cast<long>(timed ? 0 : std::min<size_t>(n, 4));
            if (std::any_of(command.numbers.begin(), command.numbers.begin() + coordinates,
                            [](double v) { return std::fabs(v) > kFarthestCoordinate; }))
                return fail("a coordinate must be from -1000000 to 1000000");
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

namespace {

std::string keyName(zv::KeyCode key) {
    const int code = static_cast<int>(key);
    if (code >= static_cast<int>(zv::KeyCode::A) && code <= static_cast<int>(zv::KeyCode::Z))
        return std::string(1, static_cast<char>('a' + (code - static_cast<int>(zv::KeyCode::A))));
    if (code >= static_cast<int>(zv::KeyCode::Num0) && code <= static_cast<int>(zv::KeyCode::Num9))
        return std::string(1, static_cast<char>('0' + (code - static_cast<int>(zv::KeyCode::Num0))));
    switch (key) {
        case zv::KeyCode::Back:
            return "back";
        case zv::KeyCode::Backspace:
            return "backspace";
        case zv::KeyCode::Enter:
            return "enter";
        case zv::KeyCode::Space:
            return "space";
        case zv::KeyCode::Tab:
            return "tab";
        case zv::KeyCode::Left:
            return "left";
        case zv::KeyCode::Right:
            return "right";
        case zv::KeyCode::Up:
            return "up";
        case zv::KeyCode::Down:
            return "down";
        case zv::KeyCode::Shift:
            return "shift";
        default:
            return "none";
    }
}

std::string shortest(double value) {
    char text[32];
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
#else
    // A standard library without to_chars for floating point (Emscripten's
    // libc++, in the web build): the fewest significant digits that read
    // back as the same value.
    for (int digits = 1;; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (digits >= 17 || std::strtod(text, nullptr) == value) return text;
    }
#endif
}

}  // namespace

std::string formatReplayCommand(const ReplayCommand& command) {
    std::string verb;
    for (const auto& [name, shape] : shapes())
        if (shape.kind == command.kind) verb = name;
    if (command.kind == ReplayCommand::Kind::Key || command.kind == ReplayCommand::Kind::KeyDown ||
        command.kind == ReplayCommand::Kind::KeyUp) {
        verb += " " + keyName(command.key);
        for (double seconds : command.numbers) verb += " " + shortest(seconds);
        return verb;
    }
    if (command.kind == ReplayCommand::Kind::Dump || command.kind == ReplayCommand::Kind::Shot)
        return verb + " " + command.file;
    for (double number : command.numbers) verb += " " + shortest(number);
    return verb;
}

bool ParsedScript::needsRendering() const {
    return std::any_of(commands.begin(), commands.end(),
                       [](const ReplayCommand& c) { return c.kind == ReplayCommand::Kind::Shot; });
}

std::vector<ReplayCommand> experimentPlay(const ExperimentEntry& entry, std::string& error) {
    const std::string path = std::string(ZORVIA_SOURCE_DIR) + "/" + replayScriptOf(entry);
    std::string text;
    if (zv::readWholeFile(path, text, error, kLargestScript) != zv::FileRead::Read) {
        error = path + ": " + error;
        return {};
    }
    const ParsedScript script = parseReplayScript(text);
    error = !script.ok() ? path + ": " + script.error : script.commands.empty() ? path + ": no commands" : "";
    std::vector<ReplayCommand> play;
    for (const ReplayCommand& command : script.commands)
        if (command.kind != ReplayCommand::Kind::Shot && command.kind != ReplayCommand::Kind::Dump)
            play.push_back(command);
    return play;
}
