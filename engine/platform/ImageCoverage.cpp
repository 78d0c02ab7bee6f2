#include "engine/platform/ImageCoverage.h"

#include <algorithm>

namespace zv {

Coverage measureCoverage(const unsigned char* rgba, int width, int height, size_t pitch) {
    int left = width, right = -1, top = height, bottom = -1;
    bool opaque = width > 0 && height > 0;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + static_cast<size_t>(y) * pitch;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            const unsigned char alpha = row[static_cast<size_t>(x) * 4 + 3];
            if (alpha != 255) opaque = false;
            if (alpha == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    Coverage coverage;
    coverage.opaque = opaque;
    if (right < 0) return coverage;
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(width - 1, right + 1);
    bottom = std::min(height - 1, bottom + 1);
    coverage.shown = {left, top, right - left + 1, bottom - top + 1};
    return coverage;
}

ImageData trimmedImage(int width, int height, const Coverage& coverage) {
    ImageData image;
    image.width = width;
    image.height = height;
    image.trimmed = true;
    image.held = coverage.shown;
    image.opaque = coverage.opaque;
    return image;
}

}  // namespace zv
