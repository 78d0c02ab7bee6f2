#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlImageFiles.h"

namespace zv {

// Draws through an SDL_Renderer and owns every texture made on it: loaded
// images and rendered texts alike.
class SdlRenderer final : public Renderer, public ImageLoader {
public:
    // Tries the render driver named by SDL_RENDER_DRIVER (when set), then
    // opengl, opengles2 and software. Null when none starts.
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    [[nodiscard]] Size outputSize() const;
    [[nodiscard]] std::string driverName() const;

    // Renderer
    [[nodiscard]] bool active() const override { return true; }
    void setDesignSize(Size design) override;
    void beginFrame() override;
    void drawQuads(const ImageData* image, const Vertex* vertices, size_t quadCount) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override;

    // ImageLoader
    std::optional<ImageData> load(const std::string& path) override;
    void free(ImageData& image) override;
    void decodeAhead(const std::string& path) override;
    bool decodingAhead(const std::string& path) override;

    // Images loaded from then on are taken from `decoder` where it has them
    // (the launch's images), rather than decoded then.
    void useDecoder(std::unique_ptr<ImageDecoder> decoder);
    // Called once, right after the next frame is shown.
    void whenFirstFrameShown(std::function<void()> then) { firstShown_ = std::move(then); }

    // A texture of the whole surface, owned here until `free`.
    std::optional<ImageData> textureFrom(SDL_Surface* surface);

private:
    explicit SdlRenderer(SDL_Renderer* renderer);
    void growIndices(size_t quadCount);
    // Nearest texels for quads drawn at the texture's own size, smooth
    // sampling for the rest.
    void sampleFittingly(SDL_Texture* texture, const ImageData& image, const Vertex* vertices, size_t quadCount,
                         Size outputScale);

    SDL_Renderer* renderer_ = nullptr;
    Size design_{1024, 768};
    Size output_;
    // Frames are drawn straight to the window. Between beginFrame and
    // endFrame the frame can be read back for a screenshot: once shown, a
    // GL window's back buffer may hold anything.
    bool drawing_ = false;
    std::unordered_set<SDL_Texture*> textures_;
    // Kept between calls, so drawing allocates only when a batch is larger
    // than any before it.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // The launch's, or else started by the first image asked for ahead.
    std::unique_ptr<ImageDecoder> decoder_;
    std::function<void()> firstShown_;
};

}  // namespace zv
