#include "engine/platform/null/NullPlatform.h"

#include <array>
#include <cstring>
#include <fstream>

namespace zv {

NullPlatform::NullPlatform(std::string assetRoot, Size windowPixels)
    : root_(std::move(assetRoot)), pixels_(windowPixels) {}

std::optional<ImageData> readPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(header.data(), kSignature, 8) != 0 || std::memcmp(header.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto be32 = [&](size_t at) {
        return static_cast<int>((static_cast<unsigned>(header[at]) << 24) | (header[at + 1] << 16) |
                                (header[at + 2] << 8) | header[at + 3]);
    };
    ImageData image;
    image.width = be32(16);
    image.height = be32(20);
    if (image.width <= 0 || image.height <= 0 || image.width > 16384 || image.height > 16384) return std::nullopt;
    return image;
}

std::optional<ImageData> NullPlatform::load(const std::string& path) { return readPngSize(path); }

namespace {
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
    if (!style.fontFile.empty() && !std::ifstream(style.fontFile, std::ios::binary)) return false;
    out.width = static_cast<int>(box.width);
    out.height = static_cast<int>(box.height);
    out.handle = nullptr;
    return true;
}

bool looksLikeSound(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 12> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return false;
    const bool wav = std::memcmp(h.data(), "RIFF", 4) == 0 && std::memcmp(h.data() + 8, "WAVE", 4) == 0;
    const bool id3 = std::memcmp(h.data(), "ID3", 3) == 0;
    const bool mpegFrame = h[0] == 0xFF && (h[1] & 0xE0) == 0xE0;
    const bool ogg = std::memcmp(h.data(), "OggS", 4) == 0;
    return wav || id3 || mpegFrame || ogg;
}

unsigned NullPlatform::playEffect(const std::string& path, bool, float, float, float) {
    return looksLikeSound(path) ? nextEffect_++ : 0;
}

bool NullPlatform::playMusic(const std::string& path, bool) { return looksLikeSound(path); }

}  // namespace zv
