#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AssetManifest.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"

namespace zv {

class TextureCache;

// An image loaded by the platform. A texture whose file was missing or broken
// is a stand-in: it draws nothing, at the size its image was made at (or 0 x
// 0). A texture may wait to be decoded: it has its size from the asset
// manifest at once and its pixels from the file when the cache's loading
// queue comes to it, or when it is first drawn, whichever is first.
class Texture : public Ref {
public:
    enum class Source { File, StandIn };
    Texture(std::string name, ImageData image, ImageLoader* owner, Source source = Source::File)
        : name_(std::move(name)), image_(image), owner_(owner), source_(source) {}
    ~Texture() override;
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Size size() const { return {static_cast<float>(image_.width), static_cast<float>(image_.height)}; }
    // Decodes a waiting texture first.
    [[nodiscard]] const ImageData& image() const;
    // Loaded from its file (or still to be), with something to draw.
    [[nodiscard]] bool valid() const { return source_ == Source::File && image_.width > 0 && image_.height > 0; }
    [[nodiscard]] bool waiting() const { return waitingIn_ != nullptr; }

private:
    friend class TextureCache;
    std::string name_;
    mutable ImageData image_;
    ImageLoader* owner_ = nullptr;
    mutable Source source_ = Source::File;
    // The cache that decodes it, while it waits.
    TextureCache* waitingIn_ = nullptr;
    // When it was last asked for, in the cache's count of requests.
    uint64_t lastAsked_ = 0;
    // How many screens have asked for it: the hub a player keeps coming back
    // to outlasts a screen seen once.
    uint32_t screensAsked_ = 1;
};

// Textures by file name, loaded once and kept across scenes. A file that
// cannot be loaded is logged once and stands as an empty texture from then
// on, of the size the asset manifest gives it (0 x 0 for a name the manifest
// does not know).
//
// Where frames are drawn, images the manifest knows wait to be decoded: a
// screen is built without decoding anything, and the loading queue decodes
// its images in the frames that follow, a few milliseconds' worth a frame,
// while a fade or a wait still shows the screen before. Headless, every
// image is decoded when asked for, so a broken file is reported at once.
//
// Textures no node uses any more stay, for the next screen that shows them,
// while all textures together hold at most the memory budget's bytes. Room
// is made before an image is decoded and when a new screen starts: unused
// textures the running screen has not asked for go, those fewest screens
// asked for first (level select, which every experiment returns to, outlasts
// the title and the experiments before), and of those the ones asked for
// longest ago. What the running screen asked for (its own images, and those
// it preloads for the next) stays even past the budget.
class TextureCache {
public:
    // Level select (14 MB), which the back key returns to without a fade to
    // decode in, stays beside the largest experiment's own, frame's and
    // settings panel's images (17 MB).
    static constexpr size_t kDefaultBudgetBytes = size_t{32} << 20;
    enum class Decoding { WhenAsked, Queued };

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() { clear(); }

    void setLoader(ImageLoader* loader, std::string assetRoot, Decoding decoding = Decoding::WhenAsked);
    [[nodiscard]] const std::string& assetRoot() const { return root_; }
    // The asset folder's manifest, read when the loader is set.
    [[nodiscard]] const AssetManifest& manifest() const { return manifest_; }
    // Never null.
    Texture* addImage(const std::string& file);
    // Asks for images a screen about to be built will show, so the queue
    // decodes them beforehand; headless it does nothing.
    void preload(const std::vector<std::string>& files);
    // Makes waiting textures, oldest first, until `milliseconds` have passed
    // (at least one, when any waits), stopping at one the loader is still
    // decoding beside the game.
    void decodeQueued(double milliseconds);
    [[nodiscard]] size_t waitingCount() const { return queue_.size(); }
    // A new screen runs: what only the screens before it asked for may go,
    // down to the budget.
    void screenStarted();
    void setBudget(size_t bytes) { budget_ = bytes; }
    // The bytes of pixels the decoded textures hold.
    [[nodiscard]] size_t heldBytes() const { return heldBytes_; }
    // Whether a texture of that file is in the cache.
    [[nodiscard]] bool has(const std::string& file) const;
    void clear();

private:
    friend class Texture;
    void decode(Texture& texture);
    void standIn(Texture& texture);
    // Lets go of unused textures the running screen has not asked for, in the
    // order above, until `incoming` more bytes fit the budget.
    void makeRoom(size_t incoming);

    ImageLoader* loader_ = nullptr;
    std::string root_;
    AssetManifest manifest_;
    Decoding decoding_ = Decoding::WhenAsked;
    std::unordered_map<std::string, Texture*> textures_;
    std::vector<Texture*> queue_;
    uint64_t asked_ = 0;
    // The count of requests when the running screen started.
    uint64_t screenStart_ = 0;
    size_t heldBytes_ = 0;
    size_t budget_ = kDefaultBudgetBytes;
};

}  // namespace zv
