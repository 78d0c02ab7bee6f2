#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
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

// An image file decoded to bytes of R, G, B, A and measured: all of loading
// an image but making its texture, which only the render thread may do.
struct DecodedImage {
    SurfacePtr rgba;
    Coverage coverage;
};

// Empty when the file is missing or not a readable image. Any thread may
// call it once SDL_image's PNG decoder is started (IMG_Init).
std::optional<DecodedImage> decodeImageFile(const std::string& path);

// Image files decoded on worker threads from the moment this is made, so
// that the first screen's images are ready when the window that shows them
// has opened: opening it takes longer than decoding them.
class ImagesDecodedAhead {
public:
    explicit ImagesDecodedAhead(std::vector<std::string> paths);
    ~ImagesDecodedAhead();
    ImagesDecodedAhead(const ImagesDecodedAhead&) = delete;
    ImagesDecodedAhead& operator=(const ImagesDecodedAhead&) = delete;

    // False when `path` was not among those asked for, or was taken already.
    // Otherwise waits for its decoding and hands it over in `out` (empty
    // when the file could not be decoded).
    bool take(const std::string& path, std::optional<DecodedImage>& out);
    // Whether `path` is among those asked for and not taken yet.
    bool holds(const std::string& path);

private:
    struct Image {
        std::string path;
        std::optional<DecodedImage> decoded;
        bool done = false;
        bool taken = false;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable decodedOne_;
    std::vector<Image> images_;
    size_t next_ = 0;
    std::vector<std::thread> workers_;
};

// Image files decoded one after another on a thread of its own, in the
// order asked for, while the game runs: the next screen's images are ready
// before it shows them, and the main thread only makes their textures. At
// most two wait decoded and untaken, so decoding ahead holds little memory
// beyond what the screens themselves do.
class ImageDecoderThread {
public:
    ImageDecoderThread();
    ~ImageDecoderThread();
    ImageDecoderThread(const ImageDecoderThread&) = delete;
    ImageDecoderThread& operator=(const ImageDecoderThread&) = delete;

    // Queues `path` after those before it; a path already waiting is not
    // decoded twice.
    void ask(const std::string& path);
    // True while the thread decodes `path`: a take now would wait for it.
    bool decoding(const std::string& path);
    // False when `path` is not asked for (or taken already), or when the
    // thread has not begun it: the caller then decodes it, and the thread
    // does not. Otherwise waits for it and hands it over in `out`.
    bool take(const std::string& path, std::optional<DecodedImage>& out);

private:
    static constexpr size_t kMostWaiting = 2;
    struct Job {
        std::string path;
        std::optional<DecodedImage> decoded;
        bool begun = false;
        bool done = false;
    };
    void work();
    std::deque<Job>::iterator find(const std::string& path);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    size_t waiting_ = 0;  // decoded, not taken
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace zv
