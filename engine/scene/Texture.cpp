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
}

Texture* TextureCache::addImage(const std::string& file) {
    auto it = textures_.find(file);
    if (it != textures_.end()) return it->second;
    std::optional<ImageData> image;
    const std::string path = resolveAssetPath(root_, file);
    if (loader_ && !path.empty()) image = loader_->load(path);
    if (!image) warn("cannot load image \"%s\"", file.c_str());
    auto* texture = new Texture(file, image.value_or(ImageData{}), loader_);
    textures_.emplace(file, texture);
    return texture;
}

void TextureCache::clear() {
    for (auto& [name, texture] : textures_) texture->release();
    textures_.clear();
}

}  // namespace zv
