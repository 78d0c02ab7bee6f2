#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/Platform.h"

namespace zv {

// PNG files as the headless backend reads them, and as the launch check
// looks at them.

// Width and height from the header at the start of a PNG's bytes alone.
std::optional<ImageData> pngHeaderSize(std::span<const unsigned char> bytes);
// Reads width and height from a PNG file's header alone.
std::optional<ImageData> readPngSize(const std::string& path);
// Whether every chunk is whole, with its checksum right, up to the closing
// IEND chunk: a cut or damaged file is found without decoding it.
bool pngChunksIntact(std::span<const unsigned char> bytes);
// The CRC-32 of a chunk's type and data, which the chunk ends with. It and
// decodePng come from the backend's image library (PngDecode.cpp: libpng and
// zlib; in the browser, stb_image).
uint32_t pngCrc(std::span<const unsigned char> typeAndData);
// Decodes a whole PNG and returns its size and the part of it that shows
// (measureCoverage); empty when it is not a PNG, is
// damaged or truncated anywhere (as the window's loader finds it), or holds
// more than 4096 x 4096 pixels, which no image of the game comes near.
std::optional<ImageData> decodePng(std::span<const unsigned char> bytes);
// decodePng of a file. The result is remembered while the file is unchanged:
// tests and the monkey launch the game, and load its images, many times.
std::optional<ImageData> readPng(const std::string& path);

}  // namespace zv
