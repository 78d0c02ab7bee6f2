// The headless image reader on any bytes: the header, the chunk check and
// the whole decode.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/platform/null/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    const auto header = zv::pngHeaderSize(bytes);
    zv::pngChunksIntact(bytes);
    const auto decoded = zv::decodePng(bytes);
    // The decoder never contradicts the header. (It may decode what the
    // header reader refuses: libpng reads past chunks before the IHDR chunk,
    // which the format puts first.)
    if (decoded && header && (header->width != decoded->width || header->height != decoded->height)) __builtin_trap();
    return 0;
}
