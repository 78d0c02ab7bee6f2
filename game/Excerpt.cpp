#include "game/Excerpt.h"

#include <cstdio>

std::string excerpt(const std::string& text) {
    constexpr size_t kLongest = 60;
    std::string out;
    size_t i = 0;
    for (; i < text.size() && out.size() < kLongest; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    // Not cut inside a UTF-8 sequence: at most the three bytes that may
    // follow its first.
    for (int more = 0; more < 3 && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++more)
        out += text[i++];
    if (i < text.size()) out += "...";
    return out;
}
