#include "bench/bench_launch.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kLaunches = 5;
constexpr zv::Size kDesign{1024, 768};

zv::SdlOptions launchOptions() {
    zv::SdlOptions options;
    options.width = static_cast<int>(kDesign.width);
    options.height = static_cast<int>(kDesign.height);
    options.offscreen = true;
    return options;
}

// The sprite's image is drawn by the backend itself (a colour wash, saved as
// a screenshot), so the benchmark needs no game asset.
bool makeSpriteImage(const std::string& path) {
    std::unique_ptr<zv::SdlPlatform> platform = zv::SdlPlatform::create(launchOptions());
    if (!platform) return false;
    zv::Renderer& renderer = platform->renderer();
    renderer.setDesignSize(kDesign);
    renderer.beginFrame();
    const zv::Vertex wash[4] = {{0, 0, 0, 0, {250, 180, 40, 255}},
                                {kDesign.width, 0, 0, 0, {240, 90, 120, 255}},
                                {0, kDesign.height, 0, 0, {60, 170, 230, 255}},
                                {kDesign.width, kDesign.height, 0, 0, {120, 220, 110, 255}}};
    renderer.drawQuads(nullptr, wash, 1);
    renderer.endFrame();
    return renderer.saveScreenshot(path);
}

// Milliseconds from asking for the platform to the end of the first frame;
// empty when the backend or the image fails.
std::optional<double> launchOnce(const std::string& imagePath) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::unique_ptr<zv::SdlPlatform> platform = zv::SdlPlatform::create(launchOptions());
    if (!platform) return std::nullopt;
    std::optional<zv::ImageData> image = platform->images().load(imagePath);
    if (!image) return std::nullopt;
    zv::Renderer& renderer = platform->renderer();
    renderer.setDesignSize(kDesign);
    renderer.beginFrame();
    zv::Vertex quad[4];
    const zv::Size imageSize{static_cast<float>(image->width), static_cast<float>(image->height)};
    const zv::AffineTransform fill{kDesign.width / imageSize.width, 0, 0, kDesign.height / imageSize.height, 0, 0};
    zv::makeQuad(quad, fill, imageSize, {255, 255, 255, 255});
    renderer.drawQuads(&*image, quad, 1);
    renderer.endFrame();
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    platform->images().free(*image);
    return elapsed.count();
}

}  // namespace

void benchLaunch() {
    // No sound card is needed, but the mixer is opened as in a real launch.
    const char* previousDriver = std::getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> restore =
        previousDriver ? std::optional<std::string>(previousDriver) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // One file per process: benchmarks running side by side keep apart.
    const std::filesystem::path image =
        std::filesystem::temp_directory_path() / ("zorvia_bench_launch_" + std::to_string(getpid()) + ".png");
    const bool drawn = makeSpriteImage(image.string());
    std::vector<double> times;
    for (int i = 0; drawn && i < kLaunches; ++i) {
        const std::optional<double> ms = launchOnce(image.string());
        if (!ms) break;
        times.push_back(*ms);
    }
    std::error_code ignored;
    std::filesystem::remove(image, ignored);
    if (restore)
        setenv("SDL_AUDIODRIVER", restore->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    if (!drawn) {
        std::printf("launch to first frame (offscreen): unavailable, the sprite image could not be drawn\n");
        return;
    }
    if (times.size() != static_cast<size_t>(kLaunches)) {
        std::printf("launch to first frame (offscreen): unavailable, launch %zu failed\n", times.size() + 1);
        return;
    }
    std::sort(times.begin(), times.end());
    std::printf("launch to first frame (offscreen): %.1f ms (median of %d)\n", times[kLaunches / 2], kLaunches);
}
