// The PNG decoder and checksum of the desktop and headless builds: libpng
// and zlib, as the window's image loader uses them.
#include <png.h>
#include <zlib.h>

#include <vector>

#include "engine/platform/ImageCoverage.h"
#include "engine/platform/null/Png.h"

namespace zv {

uint32_t pngCrc(std::span<const unsigned char> typeAndData) {
    return static_cast<uint32_t>(
        crc32(crc32(0, nullptr, 0), typeAndData.data(), static_cast<uInt>(typeAndData.size())));
}

std::optional<ImageData> decodePng(std::span<const unsigned char> bytes) {
    constexpr png_uint_32 kMostPixels = 4096u * 4096u;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // On failure libpng frees what it holds of the image itself.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (image.width == 0 || image.height == 0 || image.width > kMostPixels / image.height) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return std::nullopt;
    // The part that shows, measured as the window's loader measures it.
    const Coverage coverage = measureCoverage(pixels.data(), static_cast<int>(image.width),
                                              static_cast<int>(image.height), size_t{image.width} * 4);
    return trimmedImage(static_cast<int>(image.width), static_cast<int>(image.height), coverage);
}

}  // namespace zv
