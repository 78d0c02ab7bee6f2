/*
 * Turns the program's arguments into a ProgramOptions, or into an error text that says what was
 * wrong. One pass takes the arguments in order, with number values going through the two strict
 * parsers above the main function. Rules between options are checked after the pass, so their
 * order on the command line doesn't matter. On false the options may be half filled, so they count
 * only after true.
 */
#include "tools/replay/Options.h"

#include <cerrno>
#include <cstdlib>

namespace {

bool parseWindow(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so one reset here lets the check below
    // cover both numbers.
    errno = 0;
    long w = std::strtol(text.c_str(), &end, 10);
    // The width must end right at the x. "x600" gets past this with a width of 0 and is refused by
    // the range check.
    if (end != text.c_str() + x) return false;
    long h = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || errno != 0) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool parseWhole(const std::string& text, uint64_t& seed) {
    // strtoull would accept "-1" and wrap it to the largest value.
    if (text.empty() || text[0] == '-') return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0) return false;
    seed = value;
    return true;
}

}  // namespace

bool parseProgramOptions(int argc, const char* const* argv, ProgramOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the value, so the loop doesn't read it again as an option.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--fullscreen") {
            out.fullscreen = true;
        } else if (arg == "--mute") {
            out.mute = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--window") {
            if (!value(v)) return false;
            if (!parseWindow(v, out.width, out.height)) {
                error = "--window takes WIDTHxHEIGHT with both from 1 to 16384, not '" + v + "'";
                return false;
            }
        } else if (arg == "--script") {
            if (!value(out.script)) return false;
        } else if (arg == "--log") {
            if (!value(out.log)) return false;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            uint64_t seed = 0;
            if (!parseWhole(v, seed)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return false;
            }
            out.seed = seed;
        } else if (arg == "--experiment") {
            if (!value(v)) return false;
            uint64_t number = 0;
            // Compared at full width before the cast, so a huge number can't shrink into 1 to 12.
            if (!parseWhole(v, number) || number < 1 || number > 12) {
                error = "--experiment takes an experiment number from 1 to 12, not '" + v + "'";
                return false;
            }
            out.experiment = static_cast<int>(number);
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    if (out.headless && out.script.empty()) {
        error = "--headless needs --script FILE";
        return false;
    }
    if (!out.headless && !out.script.empty()) {
        error = "--script goes with --headless";
        return false;
    }
    return true;
}
