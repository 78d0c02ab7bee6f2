#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/platform/Platform.h"

namespace zv {

// Draws the engine's quads with OpenGL ES 2 on the context current when it
// is made (in a browser, WebGL 1), and owns every texture made on it:
// images decoded with stb_image and rendered texts alike. Written against
// GLES2 alone, with nothing of the browser, so that any host with a GLES2
// context can draw with it. Quads are gathered into one vertex buffer while
// they share a texture and a blend state, and drawn together; images and
// colours are blended as the desktop renderer blends them (straight alpha),
// and what covers its pixels fully is copied without blending.
class GlesRenderer final : public Renderer, public ImageLoader {
public:
    // Null, after one line on stderr saying why, when the shaders do not build.
    static std::unique_ptr<GlesRenderer> create();
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // The drawing surface's size in pixels; the host sets it when it changes.
    void setOutputSize(Size pixels) { output_ = pixels; }

    // Renderer
    [[nodiscard]] bool active() const override { return true; }
    void setDesignSize(Size design) override;
    void beginFrame() override;
    void drawQuads(const ImageData* image, const Vertex* vertices, size_t quadCount) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override;

    // ImageLoader: PNG (and any image stb_image reads), of which only the
    // part with any alpha becomes a texture.
    std::optional<ImageData> load(const std::string& path) override;
    void free(ImageData& image) override;

    // A texture of straight-alpha pixels, bytes R, G, B, A, rows `pitch`
    // bytes apart; owned here until `free`.
    std::optional<ImageData> textureFrom(const unsigned char* rgba, int width, int height, size_t pitch);

private:
    struct Texture;
    struct Batch {
        unsigned texture = 0;
        bool blend = false;
        bool tinted = false;
    };
    GlesRenderer() = default;
    bool build();
    unsigned link(const char* fragmentSource);
    void flush();
    // Nearest texels for quads drawn at the texture's own size, smooth
    // sampling for the rest.
    void sampleFittingly(Texture& texture, const ImageData& image, const Vertex* vertices, size_t quadCount);

    Size design_{1024, 768};
    Size output_{1024, 768};
    bool drawing_ = false;
    // Texels times the vertices' colour, and texels as they are: the second
    // spares a software rasterizer the colour's interpolation and product
    // for the many quads drawn untinted.
    unsigned tintedProgram_ = 0;
    unsigned plainProgram_ = 0;
    int tintedScale_ = -1;
    int plainScale_ = -1;
    bool tintedInUse_ = true;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    // Flat colours are drawn with this one white pixel, by the tinted shader.
    unsigned white_ = 0;
    std::unordered_set<Texture*> textures_;
    // The quads gathered since the last draw call, and what they share.
    std::vector<unsigned char> pending_;
    size_t pendingQuads_ = 0;
    Batch batch_;
};

}  // namespace zv
