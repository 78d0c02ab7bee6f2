/*
 * Walks the command line once from left to right, filling ProgramOptions as it goes, and stops at
 * the first bad argument with an error. Numbers share one strict digit parser, and each option
 * then applies its own range. Rules between options are checked after the walk, so their order
 * does not matter, and a repeated option keeps its last value. After a failure, the options
 * already read stay set in out.
 */
#include "game/Options.h"

#include <limits>
#include <string_view>

#include "framework/Catalogue.h"
#include "game/Excerpt.h"

namespace {

// Plain decimal digits only: no sign, no spaces, no hexadecimal, and a value
// that fits.
bool parseWhole(std::string_view text, uint64_t& out) {
    if (text.empty()) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, because unsigned arithmetic would wrap silently. With value
        // 1844674407370955161, a digit 5 gives exactly the maximum and passes, while a digit 6
        // lowers the limit to 1844674407370955160 and is refused.
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return false;
        value = value * 10 + digit;
    }
    out = value;
    return true;
}

bool parseWindow(std::string_view text, int& width, int& height) {
    // Splits at the first x. In "800x600x2" the height part is "600x2", which fails as a number,
    // and "x600" fails on its empty width.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    uint64_t w = 0, h = 0;
    if (!parseWhole(text.substr(0, x), w) || !parseWhole(text.substr(x + 1), h)) return false;
    // The range is checked on the 64-bit values, before the casts to int could cut them. Width and
    // height are written together or not at all.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

bool parseProgramOptions(int argc, const char* const* argv, ProgramOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. It is taken whatever it looks like: "--log --mute" names a log "--mute"
        // and mutes nothing.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = excerpt(arg) + " needs a value";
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
        } else if (arg == "--verbose") {
            out.verbose = true;
        } else if (arg == "--stats") {
            out.stats = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            // Zero is refused because in ProgramOptions it means no limit.
            if (!parseWhole(v, out.frames) || out.frames == 0) {
                error = "--frames takes a number of frames from 1 up, not '" + excerpt(v) + "'";
                return false;
            }
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--window") {
            if (!value(v)) return false;
            if (!parseWindow(v, out.width, out.height)) {
                error = "--window takes WIDTHxHEIGHT with both from 1 to 16384, not '" + excerpt(v) + "'";
                return false;
            }
        } else if (arg == "--script") {
            if (!value(v)) return false;
            // An empty value still fills the optional, so the checks after the loop know that a
            // script was given.
            out.script = v;
        } else if (arg == "--log") {
            if (!value(out.log)) return false;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            uint64_t seed = 0;
            if (!parseWhole(v, seed)) {
                error = "--seed takes a plain decimal number from 0 to 18446744073709551615, not '" + excerpt(v) + "'";
                return false;
            }
            out.seed = seed;
        } else if (arg == "--experiment") {
            if (!value(v)) return false;
            uint64_t number = 0;
            // The upper limit is the catalogue's count, so the cast to int below cannot overflow;
            // with an empty catalogue no number passes.
            if (!parseWhole(v, number) || number < 1 || number > static_cast<uint64_t>(experimentCount())) {
                error = "--experiment takes an experiment number from 1 to " + std::to_string(experimentCount()) +
                        ", not '" + excerpt(v) + "'";
                return false;
            }
            out.experiment = static_cast<int>(number);
        } else {
            error = "unknown option '" + excerpt(arg) + "'";
            return false;
        }
    }
    if (out.headless && !out.script) {
        error = "--headless needs --script FILE";
        return false;
    }
    // A nonzero count is proof that --frames was given, since the loop refuses 0.
    if (out.headless && (out.stats || out.frames != 0)) {
        error = "--stats and --frames go with the window, not --headless";
        return false;
    }
    if (!out.headless && out.script) {
        error = "--script goes with --headless";
        return false;
    }
    return true;
}
