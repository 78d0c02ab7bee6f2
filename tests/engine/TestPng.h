#pragma once

#include <png.h>

#include <string>
#include <vector>

// Writes a real PNG for a test: `rgba` holds width x height pixels of four
// bytes, or is empty for a plain grey image. The headless loader decodes it
// whole, as the window's loader does.
inline bool writeTestPng(const std::string& path, int width, int height, const std::vector<png_byte>& rgba = {}) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const std::vector<png_byte> grey(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 160);
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.empty() ? grey.data() : rgba.data(), 0, nullptr) != 0;
}
