#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

// This header is read by code that must not see SDL, so SDL's types are only
// named here.
struct SDL_Window;

namespace zv {

struct SdlOptions {
    std::string assetRoot;
    // Window size in screen units (pixels unless the display scales).
    int width = 1024, height = 768;
    bool fullscreen = false;
    // Plays nothing, while still checking every sound file.
    bool mute = false;
    // Renders without a display (shots, tests). Otherwise a window on the
    // display named, or none: never one that falls back to drawing unseen.
    bool offscreen = false;
    // False leaves the audio device closed altogether (also silent).
    bool audio = true;
    std::string title = "Zorvia";
    // Images of the first screen (file names in the asset folder), decoded
    // on worker threads while the window opens.
    std::vector<std::string> imagesAhead;
};

class SdlRenderer;
class SdlText;
class SdlAudio;
class AudioDeviceOpening;

// The desktop backend: an SDL2 window and renderer, SDL_image, SDL_ttf and
// SDL_mixer. SDL is process-wide, so only one can be alive at a time.
// Textures belong to the renderer: free the engine's textures and labels (the
// Director) before destroying the platform.
class SdlPlatform : public Platform, Window {
public:
    // Why there is no platform: no display answers, or the window, its
    // renderer or its text cannot start.
    enum class StartFailure { None, NoDisplay, NoWindow };
    // Null, after one line on stderr saying why (and `failure` set, if
    // given), when SDL cannot start a window and a renderer. A missing audio
    // device only makes the game quiet.
    static std::unique_ptr<SdlPlatform> create(const SdlOptions& options, StartFailure* failure = nullptr);
    // DISPLAY or WAYLAND_DISPLAY names a display (that may still not answer).
    [[nodiscard]] static bool displayNamed();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    Window& window() override { return *this; }
    Renderer& renderer() override;
    ImageLoader& images() override;
    TextRenderer& text() override;
    AudioBackend& audio() override;
    [[nodiscard]] std::string assetRoot() const override { return root_; }

    // Window: the size of the drawing surface in pixels, which differs from
    // the window's size on a scaled (high-DPI) display.
    [[nodiscard]] Size pixelSize() const override;
    void pollEvents(std::vector<InputEvent>& out) override;
    bool setClipboardText(const std::string& text) override;

    // What SDL picked, for logs and benchmarks: "offscreen" or "x11", and
    // "opengl", "opengles2" or "software".
    [[nodiscard]] std::string videoDriver() const;
    [[nodiscard]] std::string renderDriver() const;
    // False when the audio device could not be opened or sound is off.
    [[nodiscard]] bool audible() const;
    // Effects sounding now, looping ones included.
    [[nodiscard]] int playingEffects() const;
    // Called once, as soon as the first frame is on the screen.
    void whenFirstFrameShown(std::function<void()> then);

private:
    explicit SdlPlatform(std::string assetRoot);
    // Window pixels to drawing-surface pixels.
    [[nodiscard]] Vec2 toPixels(int x, int y) const;
    void onWindowEvent(int event, std::vector<InputEvent>& out);
    void setBackground(bool background, std::vector<InputEvent>& out);
    // Waits for the audio device's opening, if any, and starts sound with it.
    void takeAudio();

    std::string root_;
    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
    bool imageStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlText> text_;
    std::unique_ptr<SdlAudio> audio_;
    // Joined after audio_ is gone and before SDL stops.
    std::unique_ptr<AudioDeviceOpening> audioOpening_;
    // The mouse stands for touch 0 while its left button is held.
    bool touching_ = false;
    Vec2 lastTouch_;
    bool background_ = false;
    Size lastSize_;
};

}  // namespace zv
