#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"

namespace zv {

// An image loaded by the platform. A texture whose file was missing or broken
// has size 0 and draws nothing.
class Texture : public Ref {
public:
    Texture(std::string name, ImageData image, ImageLoader* owner)
        : name_(std::move(name)), image_(image), owner_(owner) {}
    ~Texture() override;
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Size size() const { return {static_cast<float>(image_.width), static_cast<float>(image_.height)}; }
    [[nodiscard]] const ImageData& image() const { return image_; }
    [[nodiscard]] bool valid() const { return image_.width > 0 && image_.height > 0; }

private:
    std::string name_;
    ImageData image_;
    ImageLoader* owner_ = nullptr;
};

// Textures by file name, loaded once. A file that cannot be loaded is logged
// once and stands as an empty texture from then on.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() { clear(); }

    void setLoader(ImageLoader* loader, std::string assetRoot);
    [[nodiscard]] const std::string& assetRoot() const { return root_; }
    // Never null.
    Texture* addImage(const std::string& file);
    void clear();

private:
    ImageLoader* loader_ = nullptr;
    std::string root_;
    std::unordered_map<std::string, Texture*> textures_;
};

}  // namespace zv
