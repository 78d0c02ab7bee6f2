// The desktop backend, offscreen: window, drawing and screenshots, images,
// text and sound (through SDL's dummy audio driver).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/null/NullPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/TestPng.h"

namespace {

namespace fs = std::filesystem;

class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir_ = fs::temp_directory_path() / ("zorvia_sdl_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    [[nodiscard]] std::string path(const std::string& name) const { return (dir_ / name).string(); }

    static zv::SdlOptions offscreen(int width = 1024, int height = 768) {
        zv::SdlOptions options;
        options.width = width;
        options.height = height;
        options.offscreen = true;
        return options;
    }

    // A quarter second of a 440 Hz sawtooth, 16-bit mono.
    void writeTone(const std::string& file) const {
        const uint32_t rate = 44100, samples = rate / 4;
        std::vector<int16_t> data(samples);
        for (uint32_t i = 0; i < samples; ++i)
            data[i] = static_cast<int16_t>((i * 440 * 2 * 16000 / rate) % 32000 - 16000);
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + samples * 2);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(samples * 2);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(samples * 2));
    }

    fs::path dir_;
};

TEST_F(SdlPlatformTest, OpensOffscreenWithTheAskedSize) {
    auto platform = zv::SdlPlatform::create(offscreen(800, 600));
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->videoDriver(), "offscreen");
    EXPECT_FALSE(platform->renderDriver().empty());
    EXPECT_EQ(platform->window().pixelSize(), (zv::Size{800, 600}));
    EXPECT_TRUE(platform->renderer().active());
}

// A window asked for on a display that does not answer is refused as no
// display, rather than drawn by SDL's offscreen driver where no one sees it.
TEST_F(SdlPlatformTest, AWindowIsNeverDrawnUnseen) {
    // A display number no X server here listens on.
    int unused = 90;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(unused))) ++unused;
    const char* saved = std::getenv("DISPLAY");
    const std::string display = saved ? saved : "";
    setenv("DISPLAY", (":" + std::to_string(unused)).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    zv::SdlOptions options;
    options.audio = false;
    auto failure = zv::SdlPlatform::StartFailure::None;
    EXPECT_FALSE(zv::SdlPlatform::create(options, &failure));
    EXPECT_EQ(failure, zv::SdlPlatform::StartFailure::NoDisplay);
    if (saved)
        setenv("DISPLAY", display.c_str(), 1);
    else
        unsetenv("DISPLAY");
    // Offscreen still draws without any display.
    auto platform = zv::SdlPlatform::create(offscreen(), &failure);
    ASSERT_TRUE(platform);
    EXPECT_EQ(failure, zv::SdlPlatform::StartFailure::None);
}

TEST_F(SdlPlatformTest, OnlyOneAtATime) {
    auto first = zv::SdlPlatform::create(offscreen());
    ASSERT_TRUE(first);
    EXPECT_FALSE(zv::SdlPlatform::create(offscreen()));
    first.reset();
    EXPECT_TRUE(zv::SdlPlatform::create(offscreen()));
}

TEST_F(SdlPlatformTest, ScreenshotOfTheFrameBeingDrawnAtWindowSize) {
    auto platform = zv::SdlPlatform::create(offscreen(640, 320));
    ASSERT_TRUE(platform);
    zv::Renderer& renderer = platform->renderer();
    EXPECT_FALSE(renderer.saveScreenshot(path("none.png")));
    renderer.setDesignSize({1024, 768});
    renderer.beginFrame();
    const zv::Vertex quad[4] = {{0, 0, 0, 0, {255, 0, 0, 255}},
                                {512, 0, 0, 0, {255, 0, 0, 255}},
                                {0, 384, 0, 0, {255, 0, 0, 255}},
                                {512, 384, 0, 0, {255, 0, 0, 255}}};
    renderer.drawQuads(nullptr, quad, 1);
    ASSERT_TRUE(renderer.saveScreenshot(path("shot.png")));
    EXPECT_FALSE(renderer.saveScreenshot(path("no/such/folder/shot.png")));
    renderer.endFrame();
    // Once shown, a frame is gone: a GL window's buffer may hold anything.
    EXPECT_FALSE(renderer.saveScreenshot(path("after.png")));
    std::optional<zv::ImageData> size = zv::readPngSize(path("shot.png"));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 640);
    EXPECT_EQ(size->height, 320);
}

// The launch's end: told once, when the first frame is shown, not drawn.
TEST_F(SdlPlatformTest, TellsOnceWhenTheFirstFrameIsShown) {
    auto platform = zv::SdlPlatform::create(offscreen(64, 64));
    ASSERT_TRUE(platform);
    int told = 0;
    platform->whenFirstFrameShown([&] { ++told; });
    zv::Renderer& renderer = platform->renderer();
    renderer.beginFrame();
    EXPECT_EQ(told, 0);
    renderer.endFrame();
    EXPECT_EQ(told, 1);
    renderer.beginFrame();
    renderer.endFrame();
    EXPECT_EQ(told, 1);
}

TEST_F(SdlPlatformTest, ImagesLoadAndMissingOrBrokenOnesAreEmpty) {
    auto platform = zv::SdlPlatform::create(offscreen(96, 64));
    ASSERT_TRUE(platform);
    zv::Renderer& renderer = platform->renderer();
    renderer.beginFrame();
    ASSERT_TRUE(renderer.saveScreenshot(path("image.png")));
    renderer.endFrame();
    std::ofstream(path("broken.png")) << "not an image";

    zv::ImageLoader& images = platform->images();
    std::optional<zv::ImageData> image = images.load(path("image.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 96);
    EXPECT_EQ(image->height, 64);
    EXPECT_NE(image->handle, nullptr);
    EXPECT_FALSE(images.load(path("missing.png")));
    EXPECT_FALSE(images.load(path("broken.png")));

    images.free(*image);
    EXPECT_EQ(image->handle, nullptr);
    images.free(*image);
}

TEST_F(SdlPlatformTest, TextMeasuresAndRendersIntoTheBox) {
    auto platform = zv::SdlPlatform::create(offscreen());
    ASSERT_TRUE(platform);
    zv::TextRenderer& text = platform->text();
    zv::TextStyle style;
    style.fontSize = 32;
    const float shortWidth = text.measure(style, "Zor");
    const float longWidth = text.measure(style, "Zorvia Zorvia");
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(longWidth, 3 * shortWidth);
    EXPECT_EQ(text.measure(style, ""), 0);
    EXPECT_GE(text.lineHeight(style), 32);

    style.outline = true;
    style.outlineSize = 2;
    style.shadow = true;
    style.shadowOffset = {3, -3};
    style.shadowOpacity = 128;
    style.shadowBlur = 1;
    zv::ImageData image;
    ASSERT_TRUE(text.render(style, {{"Zorvia", 0, 0}, {"ÄÖü", 0, 40}}, {200.5f, 80}, image));
    EXPECT_EQ(image.width, 201);
    EXPECT_EQ(image.height, 80);
    EXPECT_NE(image.handle, nullptr);
    text.free(image);
    EXPECT_EQ(image.handle, nullptr);

    zv::ImageData empty;
    EXPECT_TRUE(text.render(style, {}, {0, 0}, empty));
    EXPECT_EQ(empty.handle, nullptr);

    style.fontFile = path("no-such-font.ttf");
    zv::ImageData none;
    EXPECT_FALSE(text.render(style, {{"x", 0, 0}}, {10, 10}, none));
}

TEST_F(SdlPlatformTest, EffectsAndMusicPlayOnTheDummyDevice) {
    writeTone(path("tone.wav"));
    std::ofstream(path("broken.wav")) << "not a sound";
    auto platform = zv::SdlPlatform::create(offscreen());
    ASSERT_TRUE(platform);
    EXPECT_TRUE(platform->audible());
    zv::AudioBackend& audio = platform->audio();
    // More effects at once than the mixer starts with channels for.
    unsigned last = 0;
    for (int i = 0; i < 40; ++i) {
        const unsigned id = audio.playEffect(path("tone.wav"), true, 1, i % 2 ? -1.0f : 1.0f, 0.5f);
        EXPECT_NE(id, 0u);
        EXPECT_NE(id, last);
        last = id;
    }
    EXPECT_EQ(audio.playEffect(path("broken.wav"), false, 1, 0, 1), 0u);
    EXPECT_EQ(audio.playEffect(path("missing.wav"), false, 1, 0, 1), 0u);
    audio.setEffectsVolume(0);
    audio.stopAllEffects();

    // One effect stops by its id; an id already stopped, or 0, stops nothing.
    const unsigned first = audio.playEffect(path("tone.wav"), true, 1, 0, 1);
    const unsigned second = audio.playEffect(path("tone.wav"), true, 1, 0, 1);
    ASSERT_EQ(platform->playingEffects(), 2);
    for (unsigned id : {first, first, 0u}) audio.stopEffect(id);
    EXPECT_EQ(platform->playingEffects(), 1);
    audio.stopEffect(second);
    EXPECT_EQ(platform->playingEffects(), 0);

    EXPECT_TRUE(audio.playMusic(path("tone.wav"), true));
    audio.setMusicVolume(0);
    audio.pauseMusic();
    audio.resumeMusic();
    EXPECT_FALSE(audio.playMusic(path("missing.wav"), true));
    audio.stopMusic();
}

TEST_F(SdlPlatformTest, WithoutSoundFilesAreStillChecked) {
    writeTone(path("tone.wav"));
    std::ofstream(path("broken.wav")) << "not a sound";
    zv::SdlOptions options = offscreen();
    options.mute = true;
    auto platform = zv::SdlPlatform::create(options);
    ASSERT_TRUE(platform);
    EXPECT_FALSE(platform->audible());
    zv::AudioBackend& audio = platform->audio();
    EXPECT_NE(audio.playEffect(path("tone.wav"), false, 1, 0, 1), 0u);
    EXPECT_EQ(audio.playEffect(path("broken.wav"), false, 1, 0, 1), 0u);
    EXPECT_TRUE(audio.playMusic(path("tone.wav"), true));
    EXPECT_FALSE(audio.playMusic(path("broken.wav"), true));
}

// The device opens beside the window: when it cannot, the platform still
// starts, silent, and a later one opens sound afresh.
TEST_F(SdlPlatformTest, WithNoAudioDeviceItStartsSilentAndALaterOneIsHeard) {
    writeTone(path("tone.wav"));
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto platform = zv::SdlPlatform::create(offscreen());
    ASSERT_TRUE(platform);
    EXPECT_FALSE(platform->audible());
    EXPECT_NE(platform->audio().playEffect(path("tone.wav"), false, 1, 0, 1), 0u);
    EXPECT_EQ(platform->playingEffects(), 0);
    platform.reset();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform = zv::SdlPlatform::create(offscreen());
    ASSERT_TRUE(platform);
    EXPECT_TRUE(platform->audible());
    EXPECT_NE(platform->audio().playEffect(path("tone.wav"), true, 1, 0, 1), 0u);
    EXPECT_EQ(platform->playingEffects(), 1);
}

}  // namespace

namespace {
// A 64 x 48 PNG of a colour ramp, large enough for cuts in its image data.
std::string rampPng(const std::string& path) {
    std::vector<png_byte> pixels(64 * 48 * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<png_byte>((i * 37) ^ (i >> 5));
    EXPECT_TRUE(writeTestPng(path, 64, 48, pixels));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// A truncated or damaged image fails headless as it does in the window: the
// headless loader decodes the whole file.
TEST_F(SdlPlatformTest, TheHeadlessLoaderAndTheWindowsAgreeOnCutAndDamagedImages) {
    const std::string whole = rampPng(path("whole.png"));
    ASSERT_GT(whole.size(), 200u);
    std::string flipped = whole;
    flipped[whole.size() / 2] = static_cast<char>(flipped[whole.size() / 2] ^ 0x40);
    struct Case {
        const char* what;
        std::string bytes;
        bool loads;
        bool intact;
    };
    const Case cases[] = {
        {"whole", whole, true, true},
        {"with bytes after its end", whole + "trailing", true, true},
        {"cut after its signature", whole.substr(0, 8), false, false},
        {"cut after its header", whole.substr(0, 33), false, false},
        {"cut in half", whole.substr(0, whole.size() / 2), false, false},
        {"cut before its last image byte", whole.substr(0, whole.size() - 20), false, false},
        {"with a byte of its image data changed", flipped, false, false},
        {"empty", "", false, false},
    };
    auto platform = zv::SdlPlatform::create(offscreen(64, 64));
    ASSERT_TRUE(platform);
    zv::NullPlatform headless(dir_.string(), {64, 64});
    for (const Case& c : cases) {
        const std::string file = path(std::string(c.what) + ".png");
        std::ofstream(file, std::ios::binary) << c.bytes;
        std::optional<zv::ImageData> window = platform->images().load(file);
        const std::optional<zv::ImageData> null = headless.load(file);
        EXPECT_EQ(window.has_value(), c.loads) << c.what;
        EXPECT_EQ(null.has_value(), c.loads) << c.what;
        if (window && null) {
            EXPECT_EQ(null->width, window->width) << c.what;
            EXPECT_EQ(null->height, window->height) << c.what;
        }
        if (window) platform->images().free(*window);
        EXPECT_EQ(zv::pngChunksIntact({reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()}),
                  c.intact)
            << c.what;
    }
}

namespace {

// A w x h image, clear but for an opaque block of `colour` at (x, y) of
// size bw x bh (pixels from the top-left corner), or opaque all over.
std::vector<png_byte> blockImage(int w, int h, zv::PixelBox block, std::array<png_byte, 4> colour) {
    std::vector<png_byte> pixels(static_cast<size_t>(w * h * 4), 0);
    for (int y = block.top; y < block.top + block.height; ++y)
        for (int x = block.left; x < block.left + block.width; ++x)
            std::copy(colour.begin(), colour.end(), pixels.begin() + (y * w + x) * 4);
    return pixels;
}

// The colour of one pixel of a screenshot, read back through the loader.
std::array<int, 3> pixelOf(const std::string& png, int x, int y) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::array<int, 3> out{-1, -1, -1};
    if (!png_image_begin_read_from_file(&image, png.c_str())) return out;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return out;
    const size_t at = (static_cast<size_t>(y) * image.width + static_cast<size_t>(x)) * 3;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

}  // namespace

// Both loaders keep only the part of an image with any alpha, a pixel wider
// where there is room, and tell a fully opaque image; its own size stays.
TEST_F(SdlPlatformTest, LoadersTrimTheClearBorderAlikeAndKeepTheImagesSize) {
    struct Case {
        const char* what;
        zv::PixelBox block;
        bool opaqueAllOver;
        zv::PixelBox held;
        bool opaque;
    };
    const Case cases[] = {
        {"a block in the middle", {10, 6, 5, 4}, false, {9, 5, 7, 6}, false},
        {"a block at the top-left corner", {0, 0, 3, 3}, false, {0, 0, 4, 4}, false},
        {"a block at the bottom-right corner", {29, 21, 3, 3}, false, {28, 20, 4, 4}, false},
        {"nothing but clear pixels", {0, 0, 0, 0}, false, {0, 0, 0, 0}, false},
        {"opaque all over", {0, 0, 32, 24}, true, {0, 0, 32, 24}, true},
    };
    auto platform = zv::SdlPlatform::create(offscreen(64, 64));
    ASSERT_TRUE(platform);
    zv::NullPlatform headless(dir_.string(), {64, 64});
    for (const Case& c : cases) {
        const std::string file = path(std::string(c.what) + ".png");
        ASSERT_TRUE(writeTestPng(file, 32, 24, blockImage(32, 24, c.block, {200, 40, 40, 255})));
        std::optional<zv::ImageData> window = platform->images().load(file);
        const std::optional<zv::ImageData> null = headless.load(file);
        ASSERT_TRUE(window && null) << c.what;
        for (const zv::ImageData* image : {&std::as_const(*window), &*null}) {
            EXPECT_EQ(image->width, 32) << c.what;
            EXPECT_EQ(image->height, 24) << c.what;
            EXPECT_EQ(image->heldBox(), c.held) << c.what;
            EXPECT_EQ(image->opaque, c.opaque) << c.what;
        }
        EXPECT_EQ(window->handle != nullptr, c.held.width > 0) << c.what;
        platform->images().free(*window);
    }
}

// A trimmed image lands where the whole one would; an opaque one covers
// what is below it, and still fades when its vertices are translucent.
TEST_F(SdlPlatformTest, TrimmedAndOpaqueImagesDrawAsTheWholeImageWould) {
    // One design unit a pixel.
    auto platform = zv::SdlPlatform::create(offscreen(256, 192));
    ASSERT_TRUE(platform);
    zv::Renderer& renderer = platform->renderer();
    renderer.setDesignSize({256, 192});
    ASSERT_TRUE(writeTestPng(path("block.png"), 64, 64, blockImage(64, 64, {40, 8, 16, 16}, {0, 0, 255, 255})));
    ASSERT_TRUE(writeTestPng(path("opaque.png"), 32, 32, blockImage(32, 32, {0, 0, 32, 32}, {0, 255, 0, 255})));
    std::optional<zv::ImageData> block = platform->images().load(path("block.png"));
    std::optional<zv::ImageData> opaque = platform->images().load(path("opaque.png"));
    ASSERT_TRUE(block && opaque);
    ASSERT_TRUE(block->trimmed && opaque->opaque);

    renderer.beginFrame();
    const zv::Vertex red[4] = {{0, 0, 0, 0, {255, 0, 0, 255}},
                               {256, 0, 0, 0, {255, 0, 0, 255}},
                               {0, 192, 0, 0, {255, 0, 0, 255}},
                               {256, 192, 0, 0, {255, 0, 0, 255}}};
    renderer.drawQuads(nullptr, red, 1);
    zv::Vertex quad[4];
    // The block image with its bottom-left corner at design (0, 0): its block
    // covers window pixels x 40..55, y 192 - 64 + 8 = 136..151.
    zv::makeImageQuad(quad, {}, *block, {64, 64}, {255, 255, 255, 255});
    renderer.drawQuads(&*block, quad, 1);
    // The opaque image at (128, 0), whole, and at (192, 0) half faded.
    zv::makeImageQuad(quad, {1, 0, 0, 1, 128, 0}, *opaque, {32, 32}, {255, 255, 255, 255});
    renderer.drawQuads(&*opaque, quad, 1);
    zv::makeImageQuad(quad, {1, 0, 0, 1, 192, 0}, *opaque, {32, 32}, {255, 255, 255, 128});
    renderer.drawQuads(&*opaque, quad, 1);
    ASSERT_TRUE(renderer.saveScreenshot(path("drawn.png")));
    renderer.endFrame();

    EXPECT_EQ(pixelOf(path("drawn.png"), 47, 143), (std::array<int, 3>{0, 0, 255})) << "inside the block";
    EXPECT_EQ(pixelOf(path("drawn.png"), 36, 143), (std::array<int, 3>{255, 0, 0})) << "left of it, clear";
    EXPECT_EQ(pixelOf(path("drawn.png"), 47, 132), (std::array<int, 3>{255, 0, 0})) << "above it, clear";
    EXPECT_EQ(pixelOf(path("drawn.png"), 144, 176), (std::array<int, 3>{0, 255, 0})) << "opaque, whole";
    const std::array<int, 3> faded = pixelOf(path("drawn.png"), 208, 176);
    EXPECT_NEAR(faded[0], 127, 2) << "faded: the red below shows through";
    EXPECT_NEAR(faded[1], 128, 2);
    platform->images().free(*block);
    platform->images().free(*opaque);
}

// An image drawn at its own size keeps every pixel sharp, however it falls
// between the window's pixels, while one drawn smaller is sampled smoothly;
// switching how a texture is sampled mid-frame leaves the draws before it,
// of that texture and of others, as they were.
TEST_F(SdlPlatformTest, ImagesAtTheirOwnSizeStaySharpAndScaledOnesAreSmooth) {
    // One-pixel columns, black and white by turns.
    std::vector<png_byte> stripes(64 * 64 * 4, 255);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; x += 2) std::fill_n(stripes.begin() + (y * 64 + x) * 4, 3, 0);
    ASSERT_TRUE(writeTestPng(path("stripes.png"), 64, 64, stripes));
    ASSERT_TRUE(writeTestPng(path("red.png"), 16, 16, blockImage(16, 16, {0, 0, 16, 16}, {255, 0, 0, 255})));
    auto platform = zv::SdlPlatform::create(offscreen(256, 192));
    ASSERT_TRUE(platform);
    zv::Renderer& renderer = platform->renderer();
    renderer.setDesignSize({256, 192});
    std::optional<zv::ImageData> striped = platform->images().load(path("stripes.png"));
    std::optional<zv::ImageData> red = platform->images().load(path("red.png"));
    ASSERT_TRUE(striped && red);
    const zv::Color4B white{255, 255, 255, 255};
    zv::Vertex quad[4];
    auto draw = [&](zv::ImageData& image, float x, float y, zv::Size shown) {
        zv::makeImageQuad(quad, {1, 0, 0, 1, x, y}, image, shown, white);
        renderer.drawQuads(&image, quad, 1);
    };
    renderer.beginFrame();
    draw(*red, 0, 0, {32, 32});
    // Reading the frame back draws what was asked so far.
    ASSERT_TRUE(renderer.saveScreenshot(path("before.png")));
    draw(*red, 0, 64, {32, 32});
    // A quarter pixel off the window's pixels, at its own size, then half
    // as wide: each window pixel is two columns' grey.
    draw(*striped, 64.25f, 0, {64, 64});
    draw(*striped, 160, 0, {32, 64});
    ASSERT_TRUE(renderer.saveScreenshot(path("drawn.png")));
    renderer.endFrame();

    EXPECT_EQ(pixelOf(path("drawn.png"), 16, 112), (std::array<int, 3>{255, 0, 0})) << "drawn before the switch";
    for (int x = 66; x < 126; ++x) {
        const int shade = pixelOf(path("drawn.png"), x, 160)[0];
        EXPECT_TRUE(shade <= 2 || shade >= 253) << "at its own size, column " << x << ": " << shade;
    }
    for (int x = 162; x < 190; ++x)
        EXPECT_NEAR(pixelOf(path("drawn.png"), x, 160)[0], 128, 16) << "half as wide, column " << x;
    platform->images().free(*striped);
    platform->images().free(*red);
}

// The first screen's images, decoded on other threads while the window
// opens, load as they would have when asked for: the same measure, a
// texture of the same pixels (one asked for ahead again too); a missing or
// broken one is empty, and one loaded again is decoded again.
TEST_F(SdlPlatformTest, LaunchImagesLoadAsWhenAskedFor) {
    ASSERT_TRUE(writeTestPng(path("block.png"), 64, 64, blockImage(64, 64, {40, 8, 16, 16}, {0, 0, 255, 255})));
    ASSERT_TRUE(writeTestPng(path("opaque.png"), 32, 32, blockImage(32, 32, {0, 0, 32, 32}, {0, 255, 0, 255})));
    std::ofstream(path("broken.png")) << "not an image";
    zv::SdlOptions options = offscreen(256, 192);
    options.assetRoot = dir_.string();
    options.imagesAhead = {"block.png", "opaque.png", "broken.png", "missing.png"};
    auto platform = zv::SdlPlatform::create(options);
    ASSERT_TRUE(platform);
    zv::NullPlatform headless(dir_.string(), {256, 192});
    zv::Renderer& renderer = platform->renderer();
    renderer.setDesignSize({256, 192});
    renderer.beginFrame();
    platform->images().decodeAhead(path("opaque.png"));
    zv::Vertex quad[4];
    std::vector<zv::ImageData> loaded;
    for (const char* name : {"block.png", "opaque.png", "block.png"}) {
        std::optional<zv::ImageData> window = platform->images().load(path(name));
        const std::optional<zv::ImageData> asked = headless.load(path(name));
        ASSERT_TRUE(window && asked) << name;
        EXPECT_EQ(window->width, asked->width) << name;
        EXPECT_EQ(window->height, asked->height) << name;
        EXPECT_EQ(window->heldBox(), asked->heldBox()) << name;
        EXPECT_EQ(window->opaque, asked->opaque) << name;
        ASSERT_NE(window->handle, nullptr) << name;
        // The block image at design (0, 0), its block at window pixels x
        // 40..55, y 136..151; the opaque one at (128, 0).
        const float x = std::string(name) == "block.png" ? 0 : 128;
        zv::makeImageQuad(quad, {1, 0, 0, 1, x, 0}, *window,
                          {static_cast<float>(window->width), static_cast<float>(window->height)},
                          {255, 255, 255, 255});
        renderer.drawQuads(&*window, quad, 1);
        loaded.push_back(*window);
    }
    ASSERT_TRUE(renderer.saveScreenshot(path("drawn.png")));
    renderer.endFrame();
    for (zv::ImageData& image : loaded) platform->images().free(image);
    EXPECT_EQ(pixelOf(path("drawn.png"), 47, 143), (std::array<int, 3>{0, 0, 255})) << "the block";
    EXPECT_EQ(pixelOf(path("drawn.png"), 144, 176), (std::array<int, 3>{0, 255, 0})) << "the opaque image";
    EXPECT_FALSE(platform->images().load(path("broken.png")));
    EXPECT_FALSE(platform->images().load(path("missing.png")));
}

// Images asked for ahead while the game runs are decoded on the loader's own
// thread and load as they would have when asked for; one loaded before the
// thread came to it is decoded by the caller, and a missing or broken one
// is empty either way.
TEST_F(SdlPlatformTest, ImagesAskedForAheadLoadAsWhenAskedFor) {
    ASSERT_TRUE(writeTestPng(path("block.png"), 64, 64, blockImage(64, 64, {40, 8, 16, 16}, {0, 0, 255, 255})));
    ASSERT_TRUE(writeTestPng(path("opaque.png"), 32, 32, blockImage(32, 32, {0, 0, 32, 32}, {0, 255, 0, 255})));
    std::ofstream(path("broken.png")) << "not an image";
    auto platform = zv::SdlPlatform::create(offscreen(256, 192));
    ASSERT_TRUE(platform);
    zv::ImageLoader& images = platform->images();
    zv::NullPlatform headless(dir_.string(), {256, 192});
    const std::vector<std::string> names = {"opaque.png", "broken.png", "block.png", "missing.png", "opaque.png"};
    for (const std::string& name : names) images.decodeAhead(path(name));
    for (const std::string& name : names) {
        std::optional<zv::ImageData> loaded = images.load(path(name));
        EXPECT_FALSE(images.decodingAhead(path(name))) << name << ": taken";
        const std::optional<zv::ImageData> asked = headless.load(path(name));
        ASSERT_EQ(loaded.has_value(), asked.has_value()) << name;
        if (!loaded) continue;
        EXPECT_EQ(loaded->width, asked->width) << name;
        EXPECT_EQ(loaded->heldBox(), asked->heldBox()) << name;
        EXPECT_EQ(loaded->opaque, asked->opaque) << name;
        EXPECT_NE(loaded->handle, nullptr) << name;
        images.free(*loaded);
    }
}
