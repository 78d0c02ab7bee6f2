/*
 * Examines PNG data at three depths: the header's size fields, the checksum of each chunk, or a
 * full decode. The chunk walk starts with the header check, so it can rely on a valid signature.
 * readPng keeps its results in one table for the whole process; the table has no lock, so calls
 * must not overlap.
 */
#include "engine/platform/null/Png.h"

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "engine/core/FileRead.h"

namespace zv {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The caller makes sure that four bytes exist from `at`; 00 00 01 00 gives 256.
uint32_t bigEndian32(std::span<const unsigned char> bytes, size_t at) {
    return (static_cast<uint32_t>(bytes[at]) << 24) | (static_cast<uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3];
}

// A view, not a copy: `text` must outlive it unchanged.
std::span<const unsigned char> bytesOf(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

}  // namespace

std::optional<ImageData> pngHeaderSize(std::span<const unsigned char> bytes) {
    // 24 bytes reach to the end of the height: signature 0-7, chunk length 8-11, type 12-15, width
    // 16-19, height 20-23.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const uint32_t width = bigEndian32(bytes, 16), height = bigEndian32(bytes, 20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return std::nullopt;
    return ImageData{static_cast<int>(width), static_cast<int>(height), nullptr};
}

std::optional<ImageData> readPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    return pngHeaderSize(header);
}

bool pngChunksIntact(std::span<const unsigned char> bytes) {
    if (!pngHeaderSize(bytes)) return false;
    // Each chunk: a length, a four-letter type, its data, and a CRC of the
    // type and data.
    for (size_t at = sizeof kSignature; bytes.size() - at >= 12;) {
        const uint32_t length = bigEndian32(bytes, at);
        // Subtracting from what is left, at least 12 here, cannot wrap as adding a huge length
        // might.
        if (length > bytes.size() - at - 12) return false;
        const std::span<const unsigned char> typed = bytes.subspan(at + 4, 4 + size_t{length});
        if (pngCrc(typed) != bigEndian32(bytes, at + 8 + length)) return false;
        if (std::memcmp(typed.data(), "IEND", 4) == 0) return true;
        // Length, type and CRC take 12 bytes, so a 13-byte IHDR moves `at` from 8 to 33. It never
        // passes the end, which keeps the loop's subtraction from wrapping.
        at += 12 + size_t{length};
    }
    return false;
}

std::optional<ImageData> readPng(const std::string& path) {
    struct Seen {
        struct stat file {};
        std::optional<ImageData> image;
    };
    static std::map<std::string, Seen> seen;
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
    auto same = [&](const struct stat& a) {
        return a.st_dev == file.st_dev && a.st_ino == file.st_ino && a.st_size == file.st_size &&
               a.st_mtim.tv_sec == file.st_mtim.tv_sec && a.st_mtim.tv_nsec == file.st_mtim.tv_nsec;
    };
    if (auto it = seen.find(path); it != seen.end() && same(it->second.file)) return it->second.image;
    std::string bytes;
    std::string why;
    std::optional<ImageData> image;
    if (readWholeFile(path, bytes, why) == FileRead::Read) image = decodePng(bytesOf(bytes));
    // Failures are remembered too. The stamp was taken before reading, so a file changed meanwhile
    // no longer matches and is decoded again next time.
    seen[path] = Seen{file, image};
    return image;
}

}  // namespace zv
