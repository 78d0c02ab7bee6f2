#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace zv {

struct WebOptions {
    // Folder of the page's preloaded files.
    std::string assetRoot;
    // Faces tried in turn for text that names no font file.
    std::vector<std::string> defaultFaces;
    // The canvas the game draws on, as a CSS selector.
    std::string canvas = "#canvas";
    // False plays nothing, while still checking every sound file.
    bool audio = true;
    // A game drawn for landscape: while the window is in portrait (as tall
    // as wide or taller, as CSS's orientation media query has it) the game
    // is in the background, as when the page is hidden.
    bool pauseInPortrait = false;
};

class GlesRenderer;
class WebText;
class WebAudio;

// The browser backend, through what Emscripten itself provides: WebGL on
// the page's canvas (GlesRenderer), text with stb_truetype (WebText), sound
// with Web Audio (WebAudio), and input from the page's events. The canvas
// fills the browser window at the device's pixel ratio and follows its
// resizes. The mouse stands for touch 0 while its left button is held; on a
// touch screen the first finger down is the touch and other fingers are
// ignored until it lifts. Escape and Backspace are the back key; Tab, Shift,
// Space, Enter and the arrows play the keyboard's finger. The page going
// hidden is the background, visible again the foreground. Only one can be
// alive at a time.
class WebPlatform : public Platform, Window {
public:
    // Null, after one line on the console saying why, when the canvas gives
    // no WebGL context or the renderer cannot start.
    static std::unique_ptr<WebPlatform> create(const WebOptions& options);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    Window& window() override { return *this; }
    Renderer& renderer() override;
    ImageLoader& images() override;
    TextRenderer& text() override;
    AudioBackend& audio() override;
    [[nodiscard]] std::string assetRoot() const override { return options_.assetRoot; }

    // Window: the canvas's size in device pixels.
    [[nodiscard]] Size pixelSize() const override { return pixels_; }
    void pollEvents(std::vector<InputEvent>& out) override;

    // Calls `frame` with the time in milliseconds since the page's navigation
    // once for every frame the browser shows, and once whenever the page is
    // hidden or shown (no frames come while it is hidden, yet the game must
    // hear of it), until stopFrames.
    void runFrames(std::function<void(double now)> frame);
    void stopFrames();
    [[nodiscard]] static double now();

    // Shows the page element with that id over the canvas until it is
    // tapped or clicked, or a key is pressed that a switch may send (any but
    // Tab, the arrows, the back keys and the modifiers); then hides it and
    // calls `onTap`. The keys go to the overlay alone while it shows.
    void showOverlay(const std::string& elementId, std::function<void()> onTap);
    // Shows or hides the page element with that id.
    static void showElement(const std::string& elementId, bool shown);
    // Opens the browser's share sheet for the page, with a title and a text;
    // false where the browser has none.
    bool share(const std::string& title, const std::string& text);

    // Copies text to the clipboard where the browser allows it now.
    bool setClipboardText(const std::string& text) override;
    // The page's address, without its query: where the game is found.
    [[nodiscard]] static std::string address();

private:
    explicit WebPlatform(WebOptions options);
    // Sets the canvas's pixels from its size on the page and the pixel
    // ratio; true when they changed.
    bool fitCanvas();
    void queue(InputEvent::Type type, Vec2 position = {});
    void queueKey(KeyCode key, bool down);
    [[nodiscard]] Vec2 toPixels(long clientX, long clientY) const;
    // The game is in the background while the page is hidden, or in
    // portrait where it pauses there; the keys and the touch held are let go.
    void updateBackground();
    void closeOverlay();
    void registerCallbacks();

    // The page's event handlers, which see the page's event types.
    struct Callbacks;
    friend struct Callbacks;

    WebOptions options_;
    int context_ = 0;
    Size pixels_;
    // Device pixels per CSS pixel, as the canvas was last fitted.
    double ratio_ = 1;
    std::unique_ptr<GlesRenderer> renderer_;
    std::unique_ptr<WebText> text_;
    std::unique_ptr<WebAudio> audio_;
    std::vector<InputEvent> queued_;
    // The keys the game was told are down, in the order they went down.
    std::vector<KeyCode> keysHeld_;
    bool mouseDown_ = false;
    // The finger that is the touch, while one is down.
    long finger_ = -1;
    Vec2 lastTouch_;
    bool hidden_ = false;
    bool portrait_ = false;
    bool background_ = false;
    std::function<void(double)> frame_;
    bool framesRunning_ = false;
    std::string overlay_;
    std::function<void()> overlayTap_;
};

}  // namespace zv
