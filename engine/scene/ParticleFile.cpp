/*
 * Turns the text of a particle file into a ParticleFileContents in two passes. PlistReader first
 * walks the text once, front to back, and collects key and value pairs without knowing what a key
 * means. parseParticleFile then takes the pairs in file order, and apply checks each against its
 * key's type and range and stores it, plain numbers through a table of pointers into the config
 * being filled. Both passes stop at the first problem and report it as one line with a line
 * number. The result is built in a local and moved out at the end, so a failed parse leaves the
 * caller's contents as they were.
 */
#include "engine/scene/ParticleFile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace zv {

namespace {

// --- the property-list subset: <plist><dict> of <key> and value pairs ---

enum class ValueKind { Real, Integer, String, Boolean };

struct PlistEntry {
    std::string key;
    ValueKind kind = ValueKind::String;
    // The element's text, entities decoded; "true" or "false" for booleans.
    std::string text;
    // The line of the <key> tag. Errors found later, in apply, quote this line even when the value
    // stands further down.
    int line = 0;
};

// One tag without its attributes, which nextTag drops. Empty means the "<name/>" form;
// "<name></name>" is read as an Open and a Close tag, so the two forms are not interchangeable to
// the reader.
struct Tag {
    enum class Kind { Open, Close, Empty };
    std::string name;
    Kind kind = Kind::Open;

    [[nodiscard]] bool is(Kind k, std::string_view n) const { return kind == k && name == n; }
    [[nodiscard]] std::string describe() const {
        switch (kind) {
            case Kind::Close:
                return "</" + name + ">";
            case Kind::Empty:
                return "<" + name + "/>";
            case Kind::Open:
                break;
        }
        return "<" + name + ">";
    }
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A key as it may be quoted in the one error line: no line breaks or other
// control characters, and not too long.
std::string printable(std::string_view text) {
    constexpr size_t kLongest = 40;
    std::string out;
    // The cast matters where char is signed: bytes of 0x80 and above would be negative there, and
    // UTF-8 letters would all turn into question marks.
    for (char c : text.substr(0, kLongest)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (text.size() > kLongest) out += "...";
    return out;
}

// '/' is not a name character, so in "<true/>" the name ends before the slash, which nextTag then
// finds just ahead of the '>'.
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == ':' || c == '.';
}

// Reads the one dictionary of a property list. Declarations (<?xml ...?>),
// a doctype and comments may stand between elements; attributes are
// skipped; anything else outside the subset is an error.
class PlistReader {
public:
    explicit PlistReader(std::string_view text) : text_(text) {}

    bool read(std::vector<PlistEntry>& entries, std::string& error) {
        // A UTF-8 byte order mark, as some editors write one.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        // The order of the calls is the grammar, and && stops at the first failure, so error_
        // keeps the message of that failure. An empty dictionary has to be written <dict></dict>,
        // as <dict/> is a different kind of tag.
        const bool ok = expect(Tag::Kind::Open, "plist") && expect(Tag::Kind::Open, "dict") && readEntries(entries) &&
                        expect(Tag::Kind::Close, "plist") && expectEnd();
        if (!ok) error = error_;
        return ok;
    }

private:
    // Collects pairs until </dict>, which it consumes, so that </plist> is what read looks for
    // next. Repeated and unknown keys pass here; parseParticleFile and apply turn them away.
    bool readEntries(std::vector<PlistEntry>& entries) {
        for (;;) {
            if (!skipMarkup()) return false;
            // Taken after the skipping and before nextTag, which moves the position past the tag:
            // only here is it the line on which the tag begins.
            const int keyLine = line();
            Tag tag;
            if (!nextTag(tag)) return false;
            if (tag.is(Tag::Kind::Close, "dict")) return true;
            if (!tag.is(Tag::Kind::Open, "key"))
                return fail(keyLine, "expected <key> or </dict>, found " + tag.describe());
            PlistEntry entry;
            entry.line = keyLine;
            if (!readText("key", entry.key) || !readValue(entry)) return false;
            entries.push_back(std::move(entry));
        }
    }

    // Fills in the kind and text of an entry whose key is already read, since the messages quote
    // the key. The kind comes from the element's name alone: <integer>abc</integer> passes here
    // and fails when apply parses the text. Booleans are read too, but no key in apply takes one,
    // so the error can name the key.
    bool readValue(PlistEntry& entry) {
        if (!skipMarkup()) return false;
        const int valueLine = line();
        Tag tag;
        if (!nextTag(tag)) return false;
        if (tag.kind == Tag::Kind::Empty && (tag.name == "true" || tag.name == "false")) {
            entry.kind = ValueKind::Boolean;
            entry.text = tag.name;
            return true;
        }
        if (tag.is(Tag::Kind::Empty, "string")) {
            entry.kind = ValueKind::String;
            return true;
        }
        if (tag.kind == Tag::Kind::Open) {
            static constexpr std::pair<std::string_view, ValueKind> kElements[] = {
                {"real", ValueKind::Real}, {"integer", ValueKind::Integer}, {"string", ValueKind::String}};
            for (const auto& [name, kind] : kElements) {
                if (tag.name != name) continue;
                entry.kind = kind;
                return readText(tag.name, entry.text);
            }
            return fail(valueLine, "unsupported value " + tag.describe() + " for key \"" + printable(entry.key) + "\"");
        }
        return fail(valueLine, "expected a value for key \"" + printable(entry.key) + "\", found " + tag.describe());
    }

    bool expect(Tag::Kind kind, const char* name) {
        if (!skipMarkup()) return false;
        const int at = line();
        Tag tag;
        if (!nextTag(tag)) return false;
        const Tag wanted{name, kind};
        if (!tag.is(kind, name)) return fail(at, "expected " + wanted.describe() + ", found " + tag.describe());
        return true;
    }

    bool expectEnd() {
        if (!skipMarkup()) return false;
        return pos_ >= text_.size() || fail(line(), "unexpected text after </plist>");
    }

    // Reads "<name ...>", "</name>" or "<name .../>" at the current position.
    bool nextTag(Tag& tag) {
        const size_t size = text_.size();
        if (pos_ >= size) return fail(line(), "unexpected end of file");
        if (text_[pos_] != '<') return fail(line(), "unexpected text");
        size_t p = pos_ + 1;
        tag.kind = Tag::Kind::Open;
        if (p < size && text_[p] == '/') {
            tag.kind = Tag::Kind::Close;
            ++p;
        }
        const size_t nameStart = p;
        while (p < size && isNameChar(text_[p])) ++p;
        // Also reached by "<!" and "<?" inside a key or value, because readText calls nextTag
        // without skipMarkup. Comments may therefore stand between elements but not within their
        // text.
        if (p == nameStart) return fail(line(), "malformed tag");
        tag.name = std::string(text_.substr(nameStart, p - nameStart));
        const size_t nameEnd = p;
        // Attribute values are quoted and may hold '>'.
        char quote = 0;
        while (p < size && (quote || text_[p] != '>')) {
            if (quote) {
                if (text_[p] == quote) quote = 0;
            } else if (text_[p] == '"' || text_[p] == '\'') {
                quote = text_[p];
            }
            ++p;
        }
        if (p >= size) return fail(line(), "unexpected end of file inside a tag");
        if (tag.kind == Tag::Kind::Close) {
            // A closing tag may have white space after its name, as in "</key >", but no
            // attributes.
            for (size_t i = nameEnd; i < p; ++i)
                if (!isSpace(text_[i])) return fail(line(), "malformed tag </" + tag.name + ">");
        } else if (text_[p - 1] == '/') {
            tag.kind = Tag::Kind::Empty;
        }
        // Moved only on success, so the failures above report the line where the tag begins, even
        // if the tag runs over several lines.
        pos_ = p + 1;
        return true;
    }

    // The text of an element whose opening tag was just read, up to its
    // closing tag.
    bool readText(const std::string& element, std::string& out) {
        // A raw '<' cannot be part of the text, so the first one must start the closing tag. The
        // entities hold no '<' either, so a match below cannot run past this end.
        const size_t end = text_.find('<', pos_);
        if (end == std::string_view::npos) return fail(line(), "unexpected end of file in <" + element + ">");
        out.clear();
        for (size_t p = pos_; p < end; ++p) {
            if (text_[p] != '&') {
                out += text_[p];
                continue;
            }
            static constexpr std::pair<std::string_view, char> kEntities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool known = false;
            for (const auto& [name, c] : kEntities) {
                if (text_.substr(p, name.size()) == name) {
                    out += c;
                    // The loop's own ++p takes the last step: "&lt;" at 10 moves p to 13, then 14.
                    // Decoded characters are not looked at again, so "&amp;lt;" gives the text
                    // "&lt;".
                    p += name.size() - 1;
                    known = true;
                    break;
                }
            }
            if (!known) {
                // Moves up to the '&' so that line() counts the line breaks before it; otherwise
                // the error would name the line where the text starts.
                pos_ = p;
                return fail(line(), "unknown entity in <" + element + ">");
            }
        }
        pos_ = end;
        const int at = line();
        Tag close;
        if (!nextTag(close)) return false;
        if (!close.is(Tag::Kind::Close, element))
            return fail(at, "expected </" + element + ">, found " + close.describe());
        return true;
    }

    // Skips white space, declarations, the doctype and comments.
    bool skipMarkup() {
        for (;;) {
            while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
            const std::string_view rest = text_.substr(pos_);
            std::string_view terminator;
            if (rest.starts_with("<?")) {
                // The terminator depends on the opening, and "<!--" has to be tested before "<!":
                // a comment taken for a doctype would end at the first '>' inside it.
                terminator = "?>";
            } else if (rest.starts_with("<!--")) {
                terminator = "-->";
            } else if (rest.starts_with("<!")) {
                terminator = ">";
            } else {
                return true;
            }
            const size_t end = text_.find(terminator, pos_ + 2);
            if (end == std::string_view::npos) return fail(line(), "unterminated <! or <? markup");
            pos_ = end + terminator.size();
        }
    }

    // Returns false so that callers can write "return fail(...)". The line is passed in because
    // the position may already be past the tag at fault.
    bool fail(int atLine, const std::string& message) {
        error_ = format("line %d: %s", atLine, message.c_str());
        return false;
    }

    // The line of the current position. The position only moves forward, so
    // lines are counted once.
    int line() {
        // Counts the line breaks before pos_, going on from where the last call stopped. With the
        // text "a\nb" and pos_ at 2 the result is 2. Moving pos_ back would not lower the count.
        for (; counted_ < pos_ && counted_ < text_.size(); ++counted_)
            if (text_[counted_] == '\n') ++line_;
        return line_;
    }

    std::string_view text_;
    size_t pos_ = 0;
    size_t counted_ = 0;
    int line_ = 1;
    std::string error_;
};

// --- our keys ---

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The whole text as a number, as std::from_chars reads it.
template <class T>
bool readNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    // The number must fill the text: "12abc" fails, and so does "1.5" read as a long long, where
    // reading stops at the point.
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

#if !defined(__cpp_lib_to_chars)
// A standard library without from_chars for floating point (Emscripten's
// libc++, in the web build) reads reals with strtod, once what from_chars
// turns away is turned away here too: a plus sign and hexadecimal. The
// program keeps the C locale, so the decimal point is a point.
bool readNumber(std::string_view text, double& out) {
    const std::string_view magnitude = text.substr(text.starts_with('-') ? 1 : 0);
    if (magnitude.empty() || magnitude.front() == '+' || magnitude.starts_with("0x") || magnitude.starts_with("0X"))
        return false;
    // strtod needs a terminated string, which a view into the text is not.
    const std::string copy(text);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    out = std::strtod(copy.c_str(), &end);
    return errno == 0 && end == copy.c_str() + copy.size();
}
#endif

// Trims first because from_chars does not skip leading white space: " 12 " reads as 12, "1 2"
// fails.
template <class T>
bool parseWhole(std::string_view text, T& out) {
    return readNumber(trimmed(text), out);
}

enum class Range { Any, NonNegative, Unit, Duration };

// Ties a key to the float it sets. The pointer leads into the config given to numberKeys, so a
// table is good only while that config stays in place.
struct NumberKey {
    const char* name;
    float* field;
    Range range;
};

std::vector<NumberKey> numberKeys(ParticleConfig& c) {
    return {
        {"duration", &c.duration, Range::Duration},
        {"emissionRate", &c.emissionRate, Range::NonNegative},
        {"particleLifespan", &c.life, Range::NonNegative},
        {"particleLifespanVariance", &c.lifeVariance, Range::NonNegative},
        {"angle", &c.angle, Range::Any},
        {"angleVariance", &c.angleVariance, Range::NonNegative},
        {"speed", &c.speed, Range::Any},
        {"speedVariance", &c.speedVariance, Range::NonNegative},
        {"gravityx", &c.gravity.x, Range::Any},
        {"gravityy", &c.gravity.y, Range::Any},
        {"sourcePositionVariancex", &c.positionVariance.x, Range::NonNegative},
        {"sourcePositionVariancey", &c.positionVariance.y, Range::NonNegative},
        {"startParticleSize", &c.startSize, Range::NonNegative},
        {"startParticleSizeVariance", &c.startSizeVariance, Range::NonNegative},
        {"finishParticleSize", &c.endSize, Range::NonNegative},
        {"finishParticleSizeVariance", &c.endSizeVariance, Range::NonNegative},
        {"startColorRed", &c.startColor.r, Range::Unit},
        {"startColorGreen", &c.startColor.g, Range::Unit},
        {"startColorBlue", &c.startColor.b, Range::Unit},
        {"startColorAlpha", &c.startColor.a, Range::Unit},
        {"startColorRedVariance", &c.startColorVariance.r, Range::Unit},
        {"startColorGreenVariance", &c.startColorVariance.g, Range::Unit},
        {"startColorBlueVariance", &c.startColorVariance.b, Range::Unit},
        {"startColorAlphaVariance", &c.startColorVariance.a, Range::Unit},
        {"finishColorRed", &c.endColor.r, Range::Unit},
        {"finishColorGreen", &c.endColor.g, Range::Unit},
        {"finishColorBlue", &c.endColor.b, Range::Unit},
        {"finishColorAlpha", &c.endColor.a, Range::Unit},
        {"finishColorRedVariance", &c.endColorVariance.r, Range::Unit},
        {"finishColorGreenVariance", &c.endColorVariance.g, Range::Unit},
        {"finishColorBlueVariance", &c.endColorVariance.b, Range::Unit},
        {"finishColorAlphaVariance", &c.endColorVariance.a, Range::Unit},
    };
}

// Numbers beyond this are typing mistakes, and would not fit a float.
constexpr double kLargestNumber = 1e9;

// Returns the problem, or an empty string. NaN would pass, as every comparison here is false for
// it, so apply tests isfinite first. The limits themselves are allowed: 0 and 1 are both good for
// Unit, while Duration takes -1 or 0 but not -0.5.
std::string checkRange(const char* key, double v, Range range) {
    if (std::fabs(v) > kLargestNumber) return format("\"%s\" is out of range", key);
    switch (range) {
        case Range::Any:
            break;
        case Range::NonNegative:
            if (v < 0) return format("\"%s\" must not be negative", key);
            break;
        case Range::Unit:
            if (v < 0 || v > 1) return format("\"%s\" must be from 0 to 1", key);
            break;
        case Range::Duration:
            if (v < 0 && v != ParticleConfig::kEmitForever)
                return format("\"%s\" must be -1 (forever) or not negative", key);
            break;
    }
    return {};
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#ffd23f #ff6b5b, #ffffff": colours separated by spaces or commas.
bool parsePalette(std::string_view text, std::vector<Color3B>& out) {
    // Text with nothing but separators leaves the palette empty and still succeeds; particles then
    // keep the start and finish colours of the config.
    out.clear();
    size_t p = 0;
    for (;;) {
        while (p < text.size() && (isSpace(text[p]) || text[p] == ',')) ++p;
        if (p == text.size()) return true;
        // Tests the length first, so the '#' and six digits can be read without running off the
        // end.
        if (text.size() - p < 7 || text[p] != '#') return false;
        int digits[6];
        for (int i = 0; i < 6; ++i)
            if ((digits[i] = hexDigit(text[p + 1 + static_cast<size_t>(i)])) < 0) return false;
        p += 7;
        // A colour must end at a separator or the end of the text, so "#ffd23f00" is refused
        // rather than cut to six digits.
        if (p < text.size() && !isSpace(text[p]) && text[p] != ',') return false;
        // Two digits make a channel: "#ffd23f" gives 15*16+15 = 255, 13*16+2 = 210 and 3*16+15 =
        // 63.
        out.push_back({static_cast<unsigned char>(digits[0] * 16 + digits[1]),
                       static_cast<unsigned char>(digits[2] * 16 + digits[3]),
                       static_cast<unsigned char>(digits[4] * 16 + digits[5])});
    }
}

// Applies one entry; returns what is wrong with it, or nothing.
std::string apply(const PlistEntry& e, const std::vector<NumberKey>& numbers, ParticleFileContents& out) {
    const char* key = e.key.c_str();
    if (e.key == "maxParticles") {
        // Signed, so that "-5" parses and gets the message about the range. The range test has to
        // come before the cast to size_t, where a negative number would wrap to a huge one.
        long long n = 0;
        if (e.kind != ValueKind::Integer || !parseWhole(e.text, n)) return format("\"%s\" needs an <integer>", key);
        if (n < 0 || n > static_cast<long long>(kMaxParticleCapacity))
            return format("\"%s\" must be from 0 to %zu", key, kMaxParticleCapacity);
        out.totalParticles = static_cast<size_t>(n);
        return {};
    }
    if (e.key == "textureFileName") {
        if (e.kind != ValueKind::String) return format("\"%s\" needs a <string>", key);
        out.textureFile = std::string(trimmed(e.text));
        return {};
    }
    if (e.key == "colorPalette") {
        if (e.kind != ValueKind::String || !parsePalette(e.text, out.config.palette))
            return format("\"%s\" needs a <string> of colours like #ffd23f", key);
        return {};
    }
    for (const NumberKey& number : numbers) {
        if (e.key != number.name) continue;
        double v = 0;
        // <real> and <integer> are treated alike here, both read as a double. from_chars and
        // strtod accept "inf" and "nan", hence the isfinite test.
        if ((e.kind != ValueKind::Real && e.kind != ValueKind::Integer) || !parseWhole(e.text, v) || !std::isfinite(v))
            return format("\"%s\" needs a number in <real> or <integer>", key);
        std::string problem = checkRange(key, v, number.range);
        // Stored only once the range is checked, which also keeps the double within what a float
        // can hold.
        if (problem.empty()) *number.field = static_cast<float>(v);
        return problem;
    }
    // The key can be any text from the file here, so it goes through printable; the messages above
    // quote only known names.
    return format("unknown key \"%s\"", printable(e.key).c_str());
}

}  // namespace

bool parseParticleFile(std::string_view text, ParticleFileContents& out, std::string& error) {
    std::vector<PlistEntry> entries;
    if (!PlistReader(text).read(entries, error)) return false;
    ParticleFileContents contents;
    // The table points into contents.config, so contents must not be moved until the loop is done
    // with it.
    const std::vector<NumberKey> numbers = numberKeys(contents.config);
    std::set<std::string> seen;
    for (const PlistEntry& entry : entries) {
        // insert gives false for a key already seen, so a repeat is an error, not an override. Its
        // first use went through apply without a problem, so the key is a known name and can be
        // quoted as it is.
        std::string problem = seen.insert(entry.key).second ? apply(entry, numbers, contents)
                                                            : format("key \"%s\" appears twice", entry.key.c_str());
        if (!problem.empty()) {
            error = format("line %d: %s", entry.line, problem.c_str());
            return false;
        }
    }
    out = std::move(contents);
    return true;
}

}  // namespace zv
