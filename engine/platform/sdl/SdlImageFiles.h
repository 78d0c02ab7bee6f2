#pragma once

#include <SDL.h>

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/ImageCoverage.h"

namespace zv {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
struct FormatFree {
    void operator()(SDL_PixelFormat* format) const { SDL_FreeFormat(format); }
};

// An image file decoded to bytes of R, G, B, A and measured: all of loading
// an image but making its texture, which only the render thread may do.
struct DecodedImage {
    SurfacePtr rgba;
    Coverage coverage;
};

// Empty when the file is missing or not a readable image. Any thread may
// call it once SDL_image's PNG decoder is started (IMG_Init).
std::optional<DecodedImage> decodeImageFile(const std::string& path);

// Image files decoded on worker threads while the game goes on, so that
// the main thread only makes their textures. The launch's images are all
// decoded at once, on a few workers, while the window that shows them
// opens (opening it takes longer than decoding them). Images asked for
// later, the next screen's, are decoded one at a time in the order asked
// for, and at most two of them wait decoded and untaken, so decoding ahead
// holds little memory beyond what the screens themselves do.
class ImageDecoder {
public:
    explicit ImageDecoder(const std::vector<std::string>& launchImages = {});
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // Queues `path` after those before it; a path already waiting is not
    // decoded twice.
    void ask(const std::string& path);
    // True while a worker decodes `path`: a take now would wait for it.
    bool decoding(const std::string& path);
    // False when `path` is not asked for (or taken already), or when no
    // worker has begun it: the caller then decodes it, and the workers do
    // not. Otherwise waits for it and hands it over in `out` (empty when
    // the file could not be decoded).
    bool take(const std::string& path, std::optional<DecodedImage>& out);

private:
    static constexpr size_t kMostLaterWaiting = 2;
    struct Job {
        std::string path;
        bool atLaunch;
        bool begun;
        bool done;
        std::optional<DecodedImage> decoded;
    };
    void queue(const std::string& path, bool atLaunch);
    std::list<Job>::iterator find(const std::string& path);
    std::list<Job>::iterator nextToBegin();
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    // A job is erased only by its take, which waits for a begun one to be
    // done: a worker's job stays put while it decodes.
    std::list<Job> jobs_;
    bool laterDecoding_ = false;
    size_t laterWaiting_ = 0;  // asked for later, decoded, not taken
    bool stopping_ = false;
    // Held while the workers run: see the constructor.
    std::vector<std::unique_ptr<SDL_PixelFormat, FormatFree>> formats_;
    std::vector<std::thread> workers_;
};

}  // namespace zv
