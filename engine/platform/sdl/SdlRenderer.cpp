#include "engine/platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/FileWrite.h"
#include "engine/platform/ImageCoverage.h"
#include "engine/platform/Sampling.h"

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
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) { output_ = outputSize(); }

SdlRenderer::~SdlRenderer() {
    for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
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

void SdlRenderer::beginFrame() {
    output_ = outputSize();
    drawing_ = true;
    // The clear replaces every pixel: nothing of the last frame shows through.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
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
    // Room grows by doubling: a batch that creeps up a few quads a frame (a
    // rain filling up) allocates only now and then.
    if (count > vertices_.capacity()) vertices_.reserve(std::max(count, 2 * vertices_.capacity()));
    vertices_.resize(count);
    bool translucent = false;
    for (size_t i = 0; i < count; ++i) {
        const Vertex& in = vertices[i];
        translucent |= in.color.a != 255;
        vertices_[i] = SDL_Vertex{
            {in.x * sx, (design_.height - in.y) * sy}, {in.color.r, in.color.g, in.color.b, in.color.a}, {in.u, in.v}};
    }
    // What covers its pixels fully is copied rather than blended: the same
    // picture for much less work.
    const bool blend = translucent || (image && !image->opaque);
    const SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
        sampleFittingly(texture, *image, vertices, quadCount, {sx, sy});
    } else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    growIndices(quadCount);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(count), indices_.data(),
                       static_cast<int>(quadCount * 6));
}

void SdlRenderer::sampleFittingly(SDL_Texture* texture, const ImageData& image, const Vertex* vertices,
                                  size_t quadCount, Size outputScale) {
    const SDL_ScaleMode wanted =
        drawnAtTextureSize(image, vertices, quadCount, outputScale) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &current);
    if (wanted == current) return;
    // SDL's GL renderer binds the texture to set its filter, behind its own
    // note of what is bound: the draws queued before must go first.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, wanted);
}

void SdlRenderer::endFrame() {
    SDL_RenderPresent(renderer_);
    drawing_ = false;
    if (firstShown_) std::exchange(firstShown_, nullptr)();
}

namespace {

// An SDL stream that only grows a string: SDL_image's PNG writer goes
// through it, so that the file is written whole, or its failure seen, by
// one call of our own rather than by stdio behind SDL's back.
SDL_RWops* appendingTo(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* rw) -> Sint64 { return static_cast<std::string*>(rw->hidden.unknown.data1)->size(); };
    stream->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
        // Only asking where the end is: what is written is never rewritten.
        const auto size = static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
        return offset == 0 && whence != RW_SEEK_SET ? size : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    return stream;
}

}  // namespace

bool SdlRenderer::saveScreenshot(const std::string& path) {
    if (!drawing_) return false;
    const int w = static_cast<int>(output_.width), h = static_cast<int>(output_.height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) return false;
    std::string png;
    SDL_RWops* stream = appendingTo(png);
    const bool encoded =
        stream && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG_RW(shot, stream, 0) == 0;
    if (stream) SDL_RWclose(stream);
    SDL_FreeSurface(shot);
    std::string why;
    return encoded && writeWholeFile(path, png, why);
}

std::optional<ImageData> SdlRenderer::textureFrom(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) return std::nullopt;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.insert(texture);
    return ImageData{surface->w, surface->h, texture};
}

void SdlRenderer::useDecoder(std::unique_ptr<ImageDecoder> decoder) { decoder_ = std::move(decoder); }

std::optional<ImageData> SdlRenderer::load(const std::string& path) {
    std::optional<DecodedImage> decoded;
    const bool decodedAhead = decoder_ && decoder_->take(path, decoded);
    if (!decodedAhead) decoded = decodeImageFile(path);
    if (!decoded) return std::nullopt;
    SDL_Surface* rgba = decoded->rgba.get();
    const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
    const auto pitch = static_cast<size_t>(rgba->pitch);
    ImageData image = trimmedImage(rgba->w, rgba->h, decoded->coverage);
    const PixelBox& box = decoded->coverage.shown;
    // Only the part with any alpha becomes a texture; an image with none
    // draws nothing and needs none.
    if (box.width > 0) {
        SurfacePtr part(SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<unsigned char*>(pixels + static_cast<size_t>(box.top) * pitch +
                                       static_cast<size_t>(box.left) * 4),
            box.width, box.height, 32, rgba->pitch, SDL_PIXELFORMAT_RGBA32));
        SDL_Texture* texture = part ? SDL_CreateTextureFromSurface(renderer_, part.get()) : nullptr;
        if (!texture) return std::nullopt;
        textures_.insert(texture);
        image.handle = texture;
    }
    return image;
}

void SdlRenderer::decodeAhead(const std::string& path) {
    if (!decoder_) decoder_ = std::make_unique<ImageDecoder>();
    decoder_->ask(path);
}

bool SdlRenderer::decodingAhead(const std::string& path) { return decoder_ && decoder_->decoding(path); }

void SdlRenderer::free(ImageData& image) {
    auto* texture = static_cast<SDL_Texture*>(image.handle);
    if (texture && textures_.erase(texture)) SDL_DestroyTexture(texture);
    image.handle = nullptr;
}

}  // namespace zv
