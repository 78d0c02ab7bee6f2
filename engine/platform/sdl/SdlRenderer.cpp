#include "engine/platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cstring>

namespace zv {

namespace {

int driverIndex(const char* name) {
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

SDL_Renderer* openRenderer(SDL_Window* window, const char* name) {
    const int index = driverIndex(name);
    return index < 0 ? nullptr : SDL_CreateRenderer(window, index, 0);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window) {
    SDL_Renderer* renderer = nullptr;
    if (const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER); wanted && *wanted)
        renderer = openRenderer(window, wanted);
    // The GL renderers run on Mesa's llvmpipe without a display and are about
    // ten times faster there than the software one.
    for (const char* name : {"opengl", "opengles2", "software"})
        if (!renderer) renderer = openRenderer(window, name);
    if (!renderer) return nullptr;
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
    const char* video = SDL_GetCurrentVideoDriver();
    const bool offscreen = video && std::strcmp(video, "offscreen") == 0;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, !software && !offscreen));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool keepFrame) : renderer_(renderer), keepFrame_(keepFrame) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    fitFrame();
}

SdlRenderer::~SdlRenderer() {
    for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
    if (frame_) SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
}

Size SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::string SdlRenderer::driverName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

void SdlRenderer::setDesignSize(Size design) {
    if (design.width > 0 && design.height > 0) design_ = design;
}

void SdlRenderer::fitFrame() {
    const Size size = outputSize();
    if (size == output_ && (frame_ || !keepFrame_)) return;
    output_ = size;
    if (!keepFrame_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               static_cast<int>(size.width), static_cast<int>(size.height));
    // Copied to the window as it is, not blended over what was there. A
    // driver that cannot draw into textures draws to the window instead.
    if (frame_)
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    else
        keepFrame_ = false;
}

void SdlRenderer::beginFrame() {
    fitFrame();
    SDL_SetRenderTarget(renderer_, frame_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::growIndices(size_t quadCount) {
    // Two triangles per quad of bottom-left, bottom-right, top-left,
    // top-right: (BL, BR, TL) and (TL, BR, TR).
    for (size_t q = indices_.size() / 6; q < quadCount; ++q) {
        const int base = static_cast<int>(q * 4);
        for (int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + corner);
    }
}

void SdlRenderer::drawQuads(const ImageData* image, const Vertex* vertices, size_t quadCount) {
    // An image without a texture (a text that rendered to nothing) draws
    // nothing; only a missing image means flat colour.
    SDL_Texture* texture = image ? static_cast<SDL_Texture*>(image->handle) : nullptr;
    if (quadCount == 0 || (image && !texture)) return;
    // Exact fit: design x and y stretch independently onto the window, and
    // design y runs up while pixel rows run down.
    const float sx = output_.width / design_.width;
    const float sy = output_.height / design_.height;
    const size_t count = quadCount * 4;
    vertices_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vertex& in = vertices[i];
        vertices_[i] = SDL_Vertex{
            {in.x * sx, (design_.height - in.y) * sy}, {in.color.r, in.color.g, in.color.b, in.color.a}, {in.u, in.v}};
    }
    growIndices(quadCount);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(count), indices_.data(),
                       static_cast<int>(quadCount * 6));
}

void SdlRenderer::endFrame() {
    if (frame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    ++framesShown_;
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    if (framesShown_ == 0) return false;
    const int w = static_cast<int>(output_.width), h = static_cast<int>(output_.height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) return false;
    // Without a frame texture this reads the window's buffer, which
    // presenting left as it was drawn.
    SDL_SetRenderTarget(renderer_, frame_);
    const bool saved =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_FreeSurface(shot);
    return saved;
}

std::optional<ImageData> SdlRenderer::textureFrom(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) return std::nullopt;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.insert(texture);
    return ImageData{surface->w, surface->h, texture};
}

std::optional<ImageData> SdlRenderer::load(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) return std::nullopt;
    std::optional<ImageData> image = textureFrom(surface);
    SDL_FreeSurface(surface);
    return image;
}

void SdlRenderer::free(ImageData& image) {
    auto* texture = static_cast<SDL_Texture*>(image.handle);
    if (texture && textures_.erase(texture)) SDL_DestroyTexture(texture);
    image.handle = nullptr;
}

}  // namespace zv
