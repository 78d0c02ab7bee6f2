#include "engine/scene/Texture.h"

#include <algorithm>

#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/time/FrameStats.h"

namespace zv {

namespace {
// What the backend keeps of a decoded image: four bytes a pixel of its box.
size_t bytesOf(const ImageData& image) {
    const PixelBox box = image.heldBox();
    return static_cast<size_t>(box.width) * static_cast<size_t>(box.height) * 4;
}
}  // namespace

Texture::~Texture() {
    if (owner_ && image_.handle) owner_->free(image_);
}

const ImageData& Texture::image() const {
    if (waitingIn_) waitingIn_->decode(const_cast<Texture&>(*this));
    return image_;
}

void TextureCache::setLoader(ImageLoader* loader, std::string assetRoot, Decoding decoding) {
    clear();
    loader_ = loader;
    root_ = std::move(assetRoot);
    decoding_ = decoding;
    manifest_ = loader_ ? AssetManifest::read(root_) : AssetManifest();
}

Texture* TextureCache::addImage(const std::string& file) {
    auto it = textures_.find(file);
    if (it != textures_.end()) {
        Texture* texture = it->second;
        if (texture->lastAsked_ <= screenStart_) ++texture->screensAsked_;
        texture->lastAsked_ = ++asked_;
        return texture;
    }
    const Size made = manifest_.imageSize(file);
    auto* texture =
        new Texture(file, ImageData{static_cast<int>(made.width), static_cast<int>(made.height), nullptr}, loader_);
    texture->lastAsked_ = ++asked_;
    textures_.emplace(file, texture);
    texture->waitingIn_ = this;
    if (decoding_ == Decoding::Queued && made.width > 0 && made.height > 0) {
        queue_.push_back(texture);
        // Decoded beside the game where the loader can: the queue then only
        // makes its texture.
        if (const std::string path = resolveAssetPath(root_, file); loader_ && !path.empty())
            loader_->decodeAhead(path);
    } else {
        decode(*texture);
    }
    return texture;
}

void TextureCache::decode(Texture& texture) {
    if (!texture.waitingIn_) return;
    std::erase(queue_, &texture);
    // Room is made while the texture still waits, so it never goes itself:
    // for its whole size before (trimmed, it holds no more), and for what it
    // holds after, where the manifest did not size it.
    makeRoom(bytesOf(texture.image_));
    const std::string& file = texture.name_;
    std::optional<ImageData> image;
    const std::string path = resolveAssetPath(root_, file);
    if (loader_ && !path.empty()) image = loader_->load(path);
    if (image) {
        makeRoom(bytesOf(*image));
        texture.image_ = *image;
        heldBytes_ += bytesOf(*image);
    } else {
        standIn(texture);
    }
    texture.waitingIn_ = nullptr;
}

void TextureCache::standIn(Texture& texture) {
    // A stand-in of the size the image was made at keeps its screen
    // playable: a detail screen of 0 x 0 could never be tapped.
    const std::string& file = texture.name_;
    texture.source_ = Texture::Source::StandIn;
    const Size made = manifest_.imageSize(file);
    texture.image_ = ImageData{static_cast<int>(made.width), static_cast<int>(made.height), nullptr};
    if (made.width > 0)
        warn("cannot load image \"%s\"; it stands in, empty, at its %d x %d", file.c_str(), texture.image_.width,
             texture.image_.height);
    else
        warn("cannot load image \"%s\"", file.c_str());
}

void TextureCache::preload(const std::vector<std::string>& files) {
    // Headless, nothing is decoded ahead: an image waits for a node to ask.
    if (decoding_ != Decoding::Queued) return;
    for (const std::string& file : files) addImage(file);
}

void TextureCache::decodeQueued(double milliseconds) {
    const double start = FrameStats::wallNow();
    while (!queue_.empty()) {
        // Still being decoded beside the game: a later frame makes it.
        if (loader_ && loader_->decodingAhead(resolveAssetPath(root_, queue_.front()->name_))) break;
        decode(*queue_.front());
        if (FrameStats::wallNow() - start >= milliseconds) break;
    }
}

void TextureCache::screenStarted() {
    screenStart_ = asked_;
    makeRoom(0);
}

void TextureCache::makeRoom(size_t incoming) {
    if (heldBytes_ + incoming <= budget_) return;
    // Only the cache holds these (no node shows them), and the running screen
    // has not asked for them.
    std::vector<Texture*> unused;
    for (const auto& [name, texture] : textures_)
        if (texture->referenceCount() == 1 && !texture->waiting() && texture->valid() &&
            texture->lastAsked_ <= screenStart_)
            unused.push_back(texture);
    std::sort(unused.begin(), unused.end(), [](const Texture* a, const Texture* b) {
        if (a->screensAsked_ != b->screensAsked_) return a->screensAsked_ < b->screensAsked_;
        return a->lastAsked_ < b->lastAsked_;
    });
    for (Texture* texture : unused) {
        if (heldBytes_ + incoming <= budget_) break;
        heldBytes_ -= bytesOf(texture->image_);
        textures_.erase(texture->name_);
        texture->release();
    }
}

bool TextureCache::has(const std::string& file) const { return textures_.count(file) != 0; }

void TextureCache::clear() {
    for (auto& [name, texture] : textures_) {
        texture->waitingIn_ = nullptr;
        texture->release();
    }
    textures_.clear();
    queue_.clear();
    heldBytes_ = 0;
}

}  // namespace zv
