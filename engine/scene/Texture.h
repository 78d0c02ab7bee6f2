#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/AssetManifest.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"

namespace zv {

// An image loaded by the platform. A texture whose file was missing or broken
// is a stand-in: it draws nothing, at the size its image was made at (or 0 x
// 0).
class Texture : public Ref {
public:
    enum class Source { File, StandIn };
    Texture(std::string name, ImageData image, ImageLoader* owner, Source source = Source::File)
        : name_(std::move(name)), image_(image), owner_(owner), source_(source) {}
    ~Texture() override;
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Size size() const { return {static_cast<float>(image_.width), static_cast<float>(image_.height)}; }
    [[nodiscard]] const ImageData& image() const { return image_; }
    // Loaded from its file, with something to draw.
    [[nodiscard]] bool valid() const { return source_ == Source::File && image_.width > 0 && image_.height > 0; }

private:
    std::string name_;
    ImageData image_;
    ImageLoader* owner_ = nullptr;
    Source source_ = Source::File;
};

// Textures by file name, loaded once. A file that cannot be loaded is logged
// once and stands as an empty texture from then on, of the size the asset
// manifest gives it (0 x 0 for a name the manifest does not know).
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() { clear(); }

    void setLoader(ImageLoader* loader, std::string assetRoot);
    [[nodiscard]] const std::string& assetRoot() const { return root_; }
    // The asset folder's manifest, read when the loader is set.
    [[nodiscard]] const AssetManifest& manifest() const { return manifest_; }
    // Never null.
    Texture* addImage(const std::string& file);
    void clear();

private:
    ImageLoader* loader_ = nullptr;
    std::string root_;
    AssetManifest manifest_;
    std::unordered_map<std::string, Texture*> textures_;
};

}  // namespace zv
