// Compares a replay's shot with its golden image.
//   usage: zorvia_shot_compare EXPECTED ACTUAL DIFF [CHANNEL [RADIUS [PIXELS]]]
// A pixel of the shot matches when every channel is within CHANNEL (default
// 16) of the golden pixel at the same place or of one up to RADIUS (default
// 1) pixels away, so an edge moved by a pixel still matches. The shot passes
// when no more than PIXELS (default 0) pixels fail to match. On failure it
// writes DIFF: the golden image dimmed, the pixels that do not match in red.
// Exit status 0 on a match, 1 on a mismatch, 2 when an image cannot be read.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    [[nodiscard]] const unsigned char* at(int x, int y) const {
        return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
    }
};

bool readPng(const char* path, Image& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        std::fprintf(stderr, "shot_compare: cannot read %s: %s\n", path, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "shot_compare: cannot read %s: %s\n", path, image.message);
        return false;
    }
    return true;
}

bool writePng(const char* path, const Image& in) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(in.width);
    image.height = static_cast<png_uint_32>(in.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path, 0, in.rgb.data(), 0, nullptr) != 0;
}

bool close(const unsigned char* a, const unsigned char* b, int channel) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > channel) return false;
    return true;
}

// Whether the shot's pixel at (x, y) matches a golden pixel near it.
bool matches(const Image& expected, const Image& actual, int x, int y, int channel, int radius) {
    const unsigned char* pixel = actual.at(x, y);
    if (close(pixel, expected.at(x, y), channel)) return true;
    for (int ny = std::max(0, y - radius); ny <= std::min(expected.height - 1, y + radius); ++ny)
        for (int nx = std::max(0, x - radius); nx <= std::min(expected.width - 1, x + radius); ++nx)
            if (close(pixel, expected.at(nx, ny), channel)) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 7) {
        std::fprintf(stderr, "usage: zorvia_shot_compare EXPECTED ACTUAL DIFF [CHANNEL [RADIUS [PIXELS]]]\n");
        return 2;
    }
    const int channel = argc > 4 ? std::atoi(argv[4]) : 16;
    const int radius = argc > 5 ? std::atoi(argv[5]) : 1;
    const long allowed = argc > 6 ? std::atol(argv[6]) : 0;
    Image expected, actual;
    if (!readPng(argv[1], expected) || !readPng(argv[2], actual)) return 2;
    if (expected.width != actual.width || expected.height != actual.height) {
        std::fprintf(stderr, "shot_compare: %s is %dx%d, its golden image %dx%d\n", argv[2], actual.width,
                     actual.height, expected.width, expected.height);
        return 1;
    }

    Image diff = expected;
    long mismatches = 0;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            unsigned char* out = &diff.rgb[static_cast<size_t>(actual.at(x, y) - actual.rgb.data())];
            if (matches(expected, actual, x, y, channel, radius)) {
                for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned char>(out[c] / 3);
            } else {
                ++mismatches;
                out[0] = 255;
                out[1] = out[2] = 0;
            }
        }
    }
    if (mismatches <= allowed) return 0;
    std::fprintf(stderr, "shot_compare: %ld pixels of %s differ from %s by more than %d in a channel (%ld allowed)\n",
                 mismatches, argv[2], argv[1], channel, allowed);
    if (!writePng(argv[3], diff)) std::fprintf(stderr, "shot_compare: cannot write %s\n", argv[3]);
    return 1;
}
