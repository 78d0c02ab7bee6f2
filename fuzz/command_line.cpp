// The program's command line: the input's NUL-separated words are its
// arguments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Catalogue.h"
#include "game/GameScenes.h"
#include "game/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    registerGameScenes();
    std::vector<std::string> words = {"zorvia"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    ProgramOptions options;
    std::string error;
    const bool ok = parseProgramOptions(static_cast<int>(argv.size()), argv.data(), options, error);
    // Accepted options are within their documented ranges; a refusal says
    // why in a short line.
    if (ok && (options.width < 1 || options.width > 16384 || options.height < 1 || options.height > 16384 ||
               options.experiment < 0 || options.experiment > experimentCount()))
        __builtin_trap();
    if (!ok && (error.empty() || error.size() > 400)) __builtin_trap();
    return 0;
}
