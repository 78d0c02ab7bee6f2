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

ImagesDecodedAhead::ImagesDecodedAhead(std::vector<std::string> paths) {
    for (std::string& path : paths) images_.push_back(Image{std::move(path), std::nullopt, false, false});
    // A few workers leave the main thread a core to open the window on.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const size_t count = std::min<size_t>({images_.size(), cores - 1, 4});
    for (size_t i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

ImagesDecodedAhead::~ImagesDecodedAhead() {
    {
        // What no worker has begun is not begun any more.
        const std::lock_guard<std::mutex> lock(mutex_);
        next_ = images_.size();
    }
    for (std::thread& worker : workers_) worker.join();
}

void ImagesDecodedAhead::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (next_ < images_.size()) {
        Image& image = images_[next_++];
        if (image.taken) continue;
        lock.unlock();
        std::optional<DecodedImage> decoded = decodeImageFile(image.path);
        lock.lock();
        image.decoded = std::move(decoded);
        image.done = true;
        decodedOne_.notify_all();
    }
    lock.unlock();
    // A file that fails leaves SDL's error text in this thread's storage,
    // which SDL frees by itself only on threads it started.
    SDL_TLSCleanup();
}

bool ImagesDecodedAhead::holds(const std::string& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(images_.begin(), images_.end(),
                       [&](const Image& image) { return image.path == path && !image.taken; });
}

bool ImagesDecodedAhead::take(const std::string& path, std::optional<DecodedImage>& out) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto found =
        std::find_if(images_.begin(), images_.end(), [&](const Image& image) { return image.path == path; });
    if (found == images_.end() || found->taken) return false;
    found->taken = true;
    // Not begun by any worker (all busy): decoded by the caller instead.
    if (!found->done && static_cast<size_t>(found - images_.begin()) >= next_) return false;
    decodedOne_.wait(lock, [&] { return found->done; });
    out = std::move(found->decoded);
    return true;
}

ImageDecoderThread::ImageDecoderThread() : worker_([this] { work(); }) {}

ImageDecoderThread::~ImageDecoderThread() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

std::deque<ImageDecoderThread::Job>::iterator ImageDecoderThread::find(const std::string& path) {
    return std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.path == path; });
}

void ImageDecoderThread::ask(const std::string& path) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (find(path) != jobs_.end()) return;
        jobs_.push_back(Job{path, std::nullopt, false, false});
    }
    changed_.notify_all();
}

bool ImageDecoderThread::decoding(const std::string& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto job = find(path);
    return job != jobs_.end() && job->begun && !job->done;
}

bool ImageDecoderThread::take(const std::string& path, std::optional<DecodedImage>& out) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto job = find(path);
    if (job == jobs_.end()) return false;
    if (!job->begun) {
        jobs_.erase(job);
        return false;
    }
    changed_.wait(lock, [&] {
        job = find(path);
        return job->done;
    });
    out = std::move(job->decoded);
    jobs_.erase(job);
    --waiting_;
    lock.unlock();
    // Room for the next to be decoded.
    changed_.notify_all();
    return true;
}

void ImageDecoderThread::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        auto next = jobs_.end();
        changed_.wait(lock, [&] {
            next = std::find_if(jobs_.begin(), jobs_.end(), [](const Job& job) { return !job.begun; });
            return stopping_ || (next != jobs_.end() && waiting_ < kMostWaiting);
        });
        if (stopping_) break;
        next->begun = true;
        const std::string path = next->path;
        lock.unlock();
        std::optional<DecodedImage> decoded = decodeImageFile(path);
        lock.lock();
        // The job stays where it is: only a take of a begun job erases it,
        // and that waits for this.
        const auto job = find(path);
        job->decoded = std::move(decoded);
        job->done = true;
        ++waiting_;
        changed_.notify_all();
    }
    lock.unlock();
    SDL_TLSCleanup();
}

}  // namespace zv
