// The PNG decoder and checksum of the browser build, where neither libpng
// nor zlib is at hand: stb_image (its implementation is the renderer's), and
// the CRC-32 that PNG chunks end with.
#include <stb_image.h>

#include <array>

#include "engine/platform/ImageCoverage.h"
#include "engine/platform/null/Png.h"

namespace zv {

namespace {

// The reflected CRC-32 of PNG (and of zlib), one table entry per byte value.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

}  // namespace

uint32_t pngCrc(std::span<const unsigned char> typeAndData) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : typeAndData) c = kCrcTable[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::optional<ImageData> decodePng(std::span<const unsigned char> bytes) {
    constexpr int kMostPixels = 4096 * 4096;
    // stb_image reads past damage that libpng refuses: the chunks' checksums
    // are checked first, so both builds turn the same files away.
    if (!pngChunksIntact(bytes)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels) || w <= 0 || h <= 0 || w > kMostPixels / h)
        return std::nullopt;
    unsigned char* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    // The part that shows, measured as the window's loader measures it.
    const Coverage coverage = measureCoverage(pixels, w, h, static_cast<size_t>(w) * 4);
    stbi_image_free(pixels);
    return trimmedImage(w, h, coverage);
}

}  // namespace zv
