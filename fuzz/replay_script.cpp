// The replay script reader on any text: a script is read whole or refused
// with a short message, and every command it reads is written back as a
// line that reads as the same command.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/replay/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ParsedScript script = parseReplayScript(std::string(reinterpret_cast<const char*>(data), size));
    // The message quotes at most a short excerpt of the bad line.
    if (!script.ok() && (script.error.size() > 400 || !script.commands.empty())) __builtin_trap();
    for (const ReplayCommand& command : script.commands) {
        const std::string line = formatReplayCommand(command);
        const ParsedScript again = parseReplayScript(line);
        const bool same = again.ok() && again.commands.size() == 1 && again.commands[0].kind == command.kind &&
                          again.commands[0].numbers == command.numbers && again.commands[0].key == command.key &&
                          again.commands[0].file == command.file;
        if (!same) {
            std::fprintf(stderr, "written as \"%s\", read back %s\n", line.c_str(), again.error.c_str());
            __builtin_trap();
        }
    }
    return 0;
}
