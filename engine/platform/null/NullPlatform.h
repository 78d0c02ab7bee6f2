#pragma once

#include <deque>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/null/Png.h"

namespace zv {

// Headless backend: no window and nothing drawn or heard. Image sizes are
// read from the image files and sound files are checked, so a missing or
// broken asset is reported exactly as on the desktop.
class NullPlatform : public Platform, Window, Renderer, ImageLoader, TextRenderer, AudioBackend {
public:
    NullPlatform(std::string assetRoot, Size windowPixels);

    Window& window() override { return *this; }
    Renderer& renderer() override { return *this; }
    ImageLoader& images() override { return *this; }
    TextRenderer& text() override { return *this; }
    AudioBackend& audio() override { return *this; }
    [[nodiscard]] std::string assetRoot() const override { return root_; }

    // Window
    [[nodiscard]] Size pixelSize() const override { return pixels_; }
    void pollEvents(std::vector<InputEvent>&) override {}
    // Kept, for tests to read.
    bool setClipboardText(const std::string& text) override {
        clipboard_ = text;
        return true;
    }
    [[nodiscard]] const std::string& clipboardText() const { return clipboard_; }

    // Renderer
    [[nodiscard]] bool active() const override { return false; }
    void setDesignSize(Size) override {}
    void beginFrame() override {}
    void drawQuads(const ImageData*, const Vertex*, size_t) override {}
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }

    // ImageLoader: decodes the PNG (readPng) and keeps only its size and the
    // part of it that shows, as the window's loader reports them.
    std::optional<ImageData> load(const std::string& path) override;
    // Frees images and rendered texts alike: neither holds anything here.
    void free(ImageData&) override {}

    // TextRenderer: fixed metrics, half the font size per character.
    float measure(const TextStyle& style, const std::string& utf8) override;
    float lineHeight(const TextStyle& style) override;
    bool render(const TextStyle& style, const std::vector<TextLine>& lines, Size box, ImageData& out) override;

    // AudioBackend: checks that the file is a WAV, MP3 or OGG file.
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}

private:
    std::string root_;
    Size pixels_;
    unsigned nextEffect_ = 1;
    std::string clipboard_;
};

// True when the file starts like a sound file we can play.
bool looksLikeSound(const std::string& path);
}  // namespace zv
