/*
 * Answers the platform's calls from files and arithmetic alone. Images go through readPng, text is
 * sized from a character count, and both sound calls rest on looksLikeSound. A bad asset therefore
 * reaches the caller as an empty result, false or 0.
 */
#include "engine/platform/null/NullPlatform.h"

#include <array>
#include <cstring>
#include <fstream>

namespace zv {

NullPlatform::NullPlatform(std::string assetRoot, Size windowPixels)
    : root_(std::move(assetRoot)), pixels_(windowPixels) {}

std::optional<ImageData> NullPlatform::load(const std::string& path) { return readPng(path); }

namespace {
// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts as
// 1.
size_t codepoints(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

float NullPlatform::measure(const TextStyle& style, const std::string& utf8) {
    return 0.5f * style.fontSize * static_cast<float>(codepoints(utf8));
}

float NullPlatform::lineHeight(const TextStyle& style) { return 1.2f * style.fontSize; }

bool NullPlatform::render(const TextStyle& style, const std::vector<TextLine>&, Size box, ImageData& out) {
    // A style that names no font passes; a named one has only to open.
    if (!style.fontFile.empty() && !std::ifstream(style.fontFile, std::ios::binary)) return false;
    out.width = static_cast<int>(box.width);
    out.height = static_cast<int>(box.height);
    out.handle = nullptr;
    return true;
}

bool looksLikeSound(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 12> h{};
    // A file shorter than 12 bytes fails here, whatever it starts with.
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return false;
    const bool wav = std::memcmp(h.data(), "RIFF", 4) == 0 && std::memcmp(h.data() + 8, "WAVE", 4) == 0;
    const bool id3 = std::memcmp(h.data(), "ID3", 3) == 0;
    // An MPEG frame starts with eleven set bits: 0xFF, then the top three of the next byte, as in
    // 0xFB.
    const bool mpegFrame = h[0] == 0xFF && (h[1] & 0xE0) == 0xE0;
    const bool ogg = std::memcmp(h.data(), "OggS", 4) == 0;
    return wav || id3 || mpegFrame || ogg;
}

unsigned NullPlatform::playEffect(const std::string& path, bool, float, float, float) {
    // Ids start at 1, leaving 0 to mean failure; a refused file uses up no id.
    return looksLikeSound(path) ? nextEffect_++ : 0;
}

bool NullPlatform::playMusic(const std::string& path, bool) { return looksLikeSound(path); }

}  // namespace zv
