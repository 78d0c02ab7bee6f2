#pragma once

#include <cstddef>

#include "engine/platform/Platform.h"

namespace zv {

// What of an image shows when drawn: the box of its pixels with any alpha,
// widened by one pixel on every side where the image has room (so a smoothly
// scaled edge samples the same transparent neighbours as the whole image
// would), and whether every pixel is fully opaque. Every backend's loader
// keeps and draws only that box, and marks the image opaque, from this one
// measure.
struct Coverage {
    // Empty (0 x 0) for an image with no alpha anywhere.
    PixelBox shown;
    bool opaque = false;
    // The largest box of fully opaque pixels, less one pixel on every side
    // that is not the image's own edge: wherever a smooth scale samples
    // inside it, it samples only opaque pixels. Empty when there is none.
    PixelBox opaqueCore;
    // Within `shown`, in cells of whole pixels: see ImageShape.
    ImageShape shape;
};

// `rgba` holds `height` rows of `width` pixels of four bytes, alpha last,
// rows `pitch` bytes apart.
Coverage measureCoverage(const unsigned char* rgba, int width, int height, size_t pitch);

// The image's size with the measure's box and opacity, as a loader reports
// them.
ImageData trimmedImage(int width, int height, const Coverage& coverage);

}  // namespace zv
