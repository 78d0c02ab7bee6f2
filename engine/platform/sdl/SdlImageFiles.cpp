#include "engine/platform/sdl/SdlImageFiles.h"

#include <SDL_image.h>

#include <algorithm>

namespace zv {

std::optional<DecodedImage> decodeImageFile(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return std::nullopt;
    // In bytes of R, G, B, A whatever the file held, for the measure; a PNG
    // with alpha mostly decodes so already, and then is not copied.
    SurfacePtr rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                          ? std::move(loaded)
                          : SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    const Coverage coverage = measureCoverage(static_cast<const unsigned char*>(rgba->pixels), rgba->w, rgba->h,
                                              static_cast<size_t>(rgba->pitch));
    return DecodedImage{std::move(rgba), coverage};
}

ImageDecoder::ImageDecoder(const std::vector<std::string>& launchImages) {
    for (const std::string& path : launchImages) queue(path, true);
    // SDL keeps one SDL_PixelFormat for all the surfaces of a pixel format,
    // made by the first thread to ask for it and shared from then on under a
    // spinlock of SDL's own. The formats a PNG decodes to and is converted to
    // (indexed ones are never shared) are made here, before the workers
    // start, so that workers only ever share a format this thread made: an
    // order the thread sanitizer sees in the threads' start. One worker
    // reading a format another made is ordered by SDL's spinlock alone,
    // which the sanitizer cannot see in a library not built for it, and
    // reported as a race.
    for (const SDL_PixelFormatEnum format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24})
        formats_.emplace_back(SDL_AllocFormat(format));
    // A few workers for the launch leave the main thread a core to open the
    // window on; later asks need only one.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const size_t count = std::max<size_t>(1, std::min<size_t>({jobs_.size(), cores - 1, 4}));
    for (size_t i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

ImageDecoder::~ImageDecoder() {
    {
        // What no worker has begun is not begun any more.
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

std::list<ImageDecoder::Job>::iterator ImageDecoder::find(const std::string& path) {
    return std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.path == path; });
}

void ImageDecoder::queue(const std::string& path, bool atLaunch) {
    if (find(path) == jobs_.end()) jobs_.push_back(Job{path, atLaunch, false, false, std::nullopt});
}

void ImageDecoder::ask(const std::string& path) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        queue(path, false);
    }
    changed_.notify_all();
}

bool ImageDecoder::decoding(const std::string& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto job = find(path);
    return job != jobs_.end() && job->begun && !job->done;
}

bool ImageDecoder::take(const std::string& path, std::optional<DecodedImage>& out) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto job = find(path);
    if (job == jobs_.end()) return false;
    if (!job->begun) {
        jobs_.erase(job);
        return false;
    }
    changed_.wait(lock, [&] { return job->done; });
    out = std::move(job->decoded);
    if (!job->atLaunch) --laterWaiting_;
    jobs_.erase(job);
    lock.unlock();
    // Room for the next later ask to be decoded.
    changed_.notify_all();
    return true;
}

std::list<ImageDecoder::Job>::iterator ImageDecoder::nextToBegin() {
    const bool laterMayBegin = !laterDecoding_ && laterWaiting_ < kMostLaterWaiting;
    return std::find_if(jobs_.begin(), jobs_.end(),
                        [&](const Job& job) { return !job.begun && (job.atLaunch || laterMayBegin); });
}

void ImageDecoder::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        auto job = jobs_.end();
        changed_.wait(lock, [&] {
            job = nextToBegin();
            return stopping_ || job != jobs_.end();
        });
        if (stopping_) break;
        job->begun = true;
        if (!job->atLaunch) laterDecoding_ = true;
        const std::string path = job->path;
        lock.unlock();
        std::optional<DecodedImage> decoded = decodeImageFile(path);
        lock.lock();
        job->decoded = std::move(decoded);
        job->done = true;
        if (!job->atLaunch) {
            laterDecoding_ = false;
            ++laterWaiting_;
        }
        changed_.notify_all();
    }
    lock.unlock();
    // A file that fails leaves SDL's error text in this thread's storage,
    // which SDL frees by itself only on threads it started.
    SDL_TLSCleanup();
}

}  // namespace zv
