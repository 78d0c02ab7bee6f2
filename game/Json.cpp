/*
 * Writes recorded events and node trees as JSON by appending text piece by piece, with no document
 * built in between. Strings go through jsonString and the floating-point values of fields and
 * nodes through jsonNumber, so damaged bytes and non-finite values are each dealt with in one
 * place. eventLogLine returns an object without a line break, while dumpNodeTree recurses through
 * the children and ends its text with one.
 */
#include "game/Json.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "engine/scene/Node.h"

namespace {

// The length of the well-formed UTF-8 sequence starting at text[i], or 0:
// no overlong forms, no surrogates, nothing above U+10FFFF.
size_t utf8Sequence(const std::string& text, size_t i) {
    // Plain char may be signed, and then bytes from 0x80 up would compare as negative numbers.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    // These bounds apply to the second byte alone, and some leads narrow them. E0 80 80 would be
    // an overlong form, so after E0 the second byte starts at A0; ED A0 80 would be the surrogate
    // U+D800, so after ED it ends at 9F.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Continuation bytes, C0, C1 and F5 upwards cannot start a sequence. ASCII ends here too,
        // so the caller handles bytes below 0x80 first.
        return 0;
    }
    // Must come before the reads below: a sequence cut off by the end of the text counts as
    // malformed.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else if (c < 0x80) {
                    out += static_cast<char>(c);
                } else if (const size_t length = utf8Sequence(text, i)) {
                    out.append(text, i, length);
                    // The loop adds the last step itself, so a three-byte sequence moves i by 2
                    // here. A malformed byte moves it by one only: E2 82 at the end of the text
                    // gives two replacement characters.
                    i += length - 1;
                } else {
                    // Text from a damaged file: each byte that is not UTF-8
                    // becomes U+FFFD, so the line stays valid JSON.
                    out += "\xEF\xBF\xBD";
                }
        }
    }
    return out + "\"";
}

std::string jsonNumber(double value) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) return "null";
    char buf[32];
    // Six significant digits: floats read back as the values the game wrote
    // (0.7, not 0.699999988).
    std::snprintf(buf, sizeof buf, "%.6g", value);
    return buf;
}

namespace {
std::string jsonValue(const zv::Event::Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    // Integers skip jsonNumber, which would round them to six digits: 1234567 would come out as
    // 1.23457e+06.
    if (const auto* i = std::get_if<long long>(&value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) return jsonNumber(*d);
    // What is left must be a string; std::get throws if the variant holds a type without a branch
    // above.
    return jsonString(std::get<std::string>(value));
}

// Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on a
// literal plus a string.
std::string pair(float a, float b) {
    std::string out = "[";
    out += jsonNumber(a);
    out += ',';
    out += jsonNumber(b);
    out += ']';
    return out;
}

void dumpNode(const zv::Node* node, std::string& out) {
    const zv::Size size = node->getContentSize();
    // The content rectangle taken through the node's world transform, so unlike "size" it reflects
    // the node's own scale and that of its ancestors.
    const zv::Rect box = node->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    out += "{\"class\":" + jsonString(node->className());
    out += ",\"name\":" + jsonString(node->getName());
    out += ",\"tag\":" + std::to_string(node->getTag());
    out += ",\"texture\":" + jsonString(node->describeTexture());
    out += ",\"text\":" + jsonString(node->describeText());
    out += ",\"pos\":" + pair(node->getPositionX(), node->getPositionY());
    out += ",\"anchor\":" + pair(node->getAnchorPoint().x, node->getAnchorPoint().y);
    out += ",\"size\":" + pair(size.width, size.height);
    out += ",\"scale\":" + pair(node->getScaleX(), node->getScaleY());
    out += ",\"rotation\":" + jsonNumber(node->getRotation());
    out += ",\"z\":" + std::to_string(node->getLocalZOrder());
    out += ",\"opacity\":" + std::to_string(node->getOpacity());
    out += std::string(",\"visible\":") + (node->isVisible() ? "true" : "false");
    out += ",\"actions\":" + std::to_string(node->getNumberOfRunningActions());
    out += ",\"world_box\":[" + jsonNumber(box.minX()) + "," + jsonNumber(box.minY()) + "," +
           jsonNumber(box.size.width) + "," + jsonNumber(box.size.height) + "]";
    out += ",\"children\":[";
    // Puts a comma before each child but the first; a node without children gets an empty array.
    bool first = true;
    for (const zv::Node* child : node->sortedChildren()) {
        if (!first) out += ",";
        first = false;
        dumpNode(child, out);
    }
    out += "]}";
}
}  // namespace

std::string eventLogLine(const RecordedEvent& e) {
    char head[64];
    // Fixed decimals keep the milliseconds on long runs: 1000.123 stays whole here, while
    // jsonNumber would give 1000.12.
    std::snprintf(head, sizeof head, "{\"t\":%.3f,\"frame\":%llu,\"type\":", e.t, e.frame);
    std::string line = head + jsonString(e.event.type);
    for (const auto& [key, value] : e.event.fields) {
        line += ',';
        line += jsonString(key);
        line += ':';
        line += jsonValue(value);
    }
    return line + "}";
}

std::string dumpNodeTree(const zv::Node* root) {
    std::string out;
    // A null root gives the JSON value null, so the output still parses.
    if (root)
        dumpNode(root, out);
    else
        out = "null";
    return out + "\n";
}
