// The texture cache: images sized at once and decoded by the queue where
// frames are drawn, kept across scenes within a memory budget.
#include <fstream>

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "tests/engine/EngineFixture.h"

namespace {

class TextureCacheTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"a.png", "b.png", "c.png"}) writeImage(name, 10, 10);
        std::ofstream(assets_ / "manifest.txt") << "image 10 10 a.png\nimage 10 10 b.png\nimage 10 10 c.png\n";
    }
    // The cache as a drawn window has it: images wait for the queue.
    zv::TextureCache& queued() {
        zv::TextureCache& cache = zv::Director::getInstance().getTextureCache();
        cache.setLoader(&platform_->images(), assets_.string(), zv::TextureCache::Decoding::Queued);
        return cache;
    }
};

TEST_F(TextureCacheTest, WhereFramesAreDrawnAnImageIsSizedAtOnceAndDecodedByTheQueueOrWhenDrawn) {
    zv::TextureCache& cache = queued();
    zv::Sprite* sprite = zv::Sprite::create("a.png");
    layer->addChild(sprite);
    EXPECT_EQ(sprite->getContentSize(), (zv::Size{10, 10}));
    EXPECT_TRUE(sprite->getTexture()->waiting());
    cache.preload({"b.png", "c.png"});
    EXPECT_EQ(cache.waitingCount(), 3u);
    EXPECT_EQ(cache.heldBytes(), 0u);

    // A frame decodes what its time allows, at least one image.
    frames(1);
    EXPECT_LT(cache.waitingCount(), 3u);
    EXPECT_FALSE(sprite->getTexture()->waiting()) << "the oldest first";
    // Drawing (or any look at the pixels) decodes a waiting image at once.
    zv::Texture* c = cache.addImage("c.png");
    EXPECT_EQ(c->image().heldBox(), (zv::PixelBox{0, 0, 10, 10}));
    EXPECT_FALSE(c->waiting());
    cache.decodeQueued(1e9);
    EXPECT_EQ(cache.waitingCount(), 0u);
    EXPECT_EQ(cache.heldBytes(), 3u * 10 * 10 * 4);
    EXPECT_TRUE(warnings().empty());
}

// A loader that decodes beside the game: the queue hands it each image as
// it is asked for, and leaves one it is still decoding for a later frame.
TEST_F(TextureCacheTest, TheQueueWaitsForAnImageTheLoaderStillDecodesAhead) {
    struct AheadLoader : zv::ImageLoader {
        explicit AheadLoader(zv::ImageLoader& decoding) : real(decoding) {}
        std::optional<zv::ImageData> load(const std::string& path) override { return real.load(path); }
        void free(zv::ImageData& image) override { real.free(image); }
        void decodeAhead(const std::string& path) override { asked.push_back(path); }
        bool decodingAhead(const std::string&) override { return stillDecoding; }
        zv::ImageLoader& real;
        std::vector<std::string> asked;
        bool stillDecoding = true;
    } loader(platform_->images());
    zv::TextureCache& cache = zv::Director::getInstance().getTextureCache();
    cache.setLoader(&loader, assets_.string(), zv::TextureCache::Decoding::Queued);
    cache.preload({"a.png", "b.png"});
    EXPECT_EQ(loader.asked, (std::vector<std::string>{(assets_ / "a.png").string(), (assets_ / "b.png").string()}));
    cache.decodeQueued(1e9);
    EXPECT_EQ(cache.waitingCount(), 2u) << "both still being decoded";
    loader.stillDecoding = false;
    cache.decodeQueued(1e9);
    EXPECT_EQ(cache.waitingCount(), 0u);
    EXPECT_EQ(cache.heldBytes(), 2u * 10 * 10 * 4);
    cache.setLoader(nullptr, "");
}

TEST_F(TextureCacheTest, AMissingFileTheManifestKnowsStandsInAtItsSizeOnceItsTurnComes) {
    zv::TextureCache& cache = queued();
    std::ofstream(assets_ / "manifest.txt", std::ios::app) << "image 30 20 gone.png\n";
    cache.setLoader(&platform_->images(), assets_.string(), zv::TextureCache::Decoding::Queued);
    zv::Texture* gone = cache.addImage("gone.png");
    EXPECT_TRUE(gone->valid()) << "nothing says it is missing yet";
    cache.decodeQueued(1e9);
    EXPECT_FALSE(gone->valid());
    EXPECT_EQ(gone->size(), (zv::Size{30, 20}));
    EXPECT_EQ(warnings(),
              (std::vector<std::string>{"cannot load image \"gone.png\"; it stands in, empty, at its 30 x 20"}));
}

TEST_F(TextureCacheTest, HeadlessAnImageIsDecodedWhenAskedForAndNothingAhead) {
    zv::TextureCache& cache = zv::Director::getInstance().getTextureCache();
    EXPECT_FALSE(cache.addImage("a.png")->waiting());
    cache.preload({"b.png"});
    EXPECT_FALSE(cache.has("b.png"));
    EXPECT_EQ(cache.waitingCount(), 0u);
}

TEST_F(TextureCacheTest, PastTheBudgetUnusedTexturesOfPastScreensGoAskedForLongestAgoFirst) {
    writeImage("d.png", 10, 10);
    writeImage("e.png", 10, 10);
    zv::TextureCache& cache = zv::Director::getInstance().getTextureCache();
    constexpr size_t kImage = 10 * 10 * 4;
    // Room for two of them.
    cache.setBudget(2 * kImage);
    zv::Sprite* shown = zv::Sprite::create("a.png");
    layer->addChild(shown);
    for (const char* name : {"b.png", "c.png"}) cache.addImage(name);
    // Asked for again: now the most recent of all.
    cache.addImage("b.png");
    EXPECT_EQ(cache.heldBytes(), 3 * kImage) << "the running screen asked for them all: they stay past the budget";

    cache.screenStarted();
    EXPECT_TRUE(cache.has("a.png")) << "a sprite shows it";
    EXPECT_TRUE(cache.has("b.png"));
    EXPECT_FALSE(cache.has("c.png")) << "unused and asked for longest ago";
    EXPECT_EQ(cache.heldBytes(), 2 * kImage);

    // Room is made before an image is decoded, from what past screens asked for.
    cache.addImage("d.png");
    EXPECT_FALSE(cache.has("b.png"));
    EXPECT_TRUE(cache.has("d.png"));
    EXPECT_EQ(cache.heldBytes(), 2 * kImage);
    // What this screen asked for stays, unused or not.
    cache.addImage("e.png");
    EXPECT_TRUE(cache.has("d.png"));
    EXPECT_TRUE(cache.has("e.png"));
    EXPECT_EQ(cache.heldBytes(), 3 * kImage);

    // A scene change lets go of what only the old scene showed.
    cache.setBudget(0);
    zv::Director::getInstance().replaceScene(zv::Scene::create());
    frames(1);
    for (const char* name : {"a.png", "d.png", "e.png"}) EXPECT_FALSE(cache.has(name)) << name;
    EXPECT_EQ(cache.heldBytes(), 0u);
    // Asked for again, it is decoded again.
    EXPECT_EQ(cache.addImage("a.png")->size(), (zv::Size{10, 10}));
}

// Level select, which every experiment returns to, outlasts images that one
// screen alone asked for, even ones asked for later.
TEST_F(TextureCacheTest, AnImageManyScreensAskedForOutlastsOneSeenOnce) {
    writeImage("d.png", 10, 10);
    zv::TextureCache& cache = zv::Director::getInstance().getTextureCache();
    constexpr size_t kImage = 10 * 10 * 4;
    cache.setBudget(2 * kImage);
    cache.addImage("a.png");  // the hub
    cache.addImage("b.png");
    cache.screenStarted();
    cache.addImage("a.png");
    cache.addImage("c.png");
    cache.screenStarted();
    EXPECT_FALSE(cache.has("b.png")) << "one screen's, asked for longest ago";
    cache.addImage("d.png");
    EXPECT_TRUE(cache.has("a.png")) << "two screens asked for it";
    EXPECT_FALSE(cache.has("c.png")) << "one screen's, though asked for after the hub";
    EXPECT_TRUE(cache.has("d.png"));
}

TEST_F(TextureCacheTest, ImagesPreloadedForTheNextScreenStayWhilePastScreensMakeRoomForThem) {
    zv::TextureCache& cache = queued();
    constexpr size_t kImage = 10 * 10 * 4;
    cache.setBudget(2 * kImage);
    cache.addImage("a.png");
    cache.decodeQueued(1e9);
    // A new screen, with nothing of its own on show yet, preloads two images
    // for the one after it.
    cache.screenStarted();
    cache.preload({"b.png", "c.png"});
    EXPECT_TRUE(cache.has("a.png")) << "nothing is let go before anything is decoded";
    cache.decodeQueued(1e9);
    EXPECT_FALSE(cache.has("a.png")) << "a past screen's, unused";
    EXPECT_TRUE(cache.has("b.png"));
    EXPECT_TRUE(cache.has("c.png"));
    EXPECT_EQ(cache.heldBytes(), 2 * kImage);
}

}  // namespace
