#include "engine/scene/Texture.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"

namespace zv {

Texture::~Texture() {
    if (owner_ && image_.handle) owner_->free(image_);
}

void TextureCache::setLoader(ImageLoader* loader, std::string assetRoot) {
    clear();
    loader_ = loader;
    root_ = std::move(assetRoot);
    manifest_ = loader_ ? AssetManifest::read(root_) : AssetManifest();
}

Texture* TextureCache::addImage(const std::string& file) {
    auto it = textures_.find(file);
    if (it != textures_.end()) return it->second;
    std::optional<ImageData> image;
    const std::string path = resolveAssetPath(root_, file);
    if (loader_ && !path.empty()) image = loader_->load(path);
    const Texture::Source source = image ? Texture::Source::File : Texture::Source::StandIn;
    if (!image) {
        // A stand-in of the size the image was made at keeps its screen
        // playable: a detail screen of 0 x 0 could never be tapped.
        const Size made = manifest_.imageSize(file);
        image = ImageData{static_cast<int>(made.width), static_cast<int>(made.height), nullptr};
        if (made.width > 0)
            warn("cannot load image \"%s\"; it stands in, empty, at its %d x %d", file.c_str(), image->width,
                 image->height);
        else
            warn("cannot load image \"%s\"", file.c_str());
    }
    auto* texture = new Texture(file, *image, loader_, source);
    textures_.emplace(file, texture);
    return texture;
}

void TextureCache::clear() {
    for (auto& [name, texture] : textures_) texture->release();
    textures_.clear();
}

}  // namespace zv
