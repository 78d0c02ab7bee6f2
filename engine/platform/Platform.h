#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace zv {

// Everything that touches the operating system goes through these
// interfaces; `null/` and `sdl/` implement them side by side.

// A box of pixels, from an image's top-left corner.
struct PixelBox {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PixelBox&) const = default;
};

// Where an image shows: upright boxes of it that hold every pixel a smooth
// scale draws with any alpha, leaving out clear space inside its held box
// (the sky between a shelf's posts). No boxes when the held box is the
// shape, or near enough.
struct ImageShape {
    static constexpr size_t kMostBoxes = 16;
    std::array<PixelBox, kMostBoxes> boxes{};
    size_t count = 0;
};

// An image or a rendered text held by the backend. `handle` is the backend's
// own object; null where the backend draws nothing. Width and height are the
// image's own size, whatever part of it the backend keeps.
struct ImageData {
    ImageData() = default;
    ImageData(int w, int h, void* backendHandle) : width(w), height(h), handle(backendHandle) {}

    int width = 0;
    int height = 0;
    void* handle = nullptr;
    // Loaded images keep only the part of them with any alpha (see
    // measureCoverage): `held` is where the handle's pixels sit in the image.
    // Untrimmed, the handle holds the whole image.
    bool trimmed = false;
    PixelBox held;
    // Every pixel fully opaque: drawn without blending while nothing fades it.
    bool opaque = false;
    // Fully opaque within this box of the image, with room for a smooth
    // scale: what it covers drawn unfaded hides what lies beneath. Empty
    // when nothing is known to be opaque.
    PixelBox opaqueCore;
    // Drawn as these boxes alone where it has any, it looks the same.
    ImageShape shape;

    [[nodiscard]] PixelBox heldBox() const { return trimmed ? held : PixelBox{0, 0, width, height}; }
};

class ImageLoader {
public:
    virtual ~ImageLoader() = default;
    // Empty when the file is missing or not a readable image.
    virtual std::optional<ImageData> load(const std::string& path) = 0;
    virtual void free(ImageData& image) = 0;
    // Begins decoding the file beside the game where the loader can (on a
    // thread of its own), so that its `load` later only makes the texture.
    virtual void decodeAhead(const std::string& /*path*/) {}
    // True while a decoding begun ahead has not finished: a `load` now
    // would wait for it.
    virtual bool decodingAhead(const std::string& /*path*/) { return false; }
};

// A vertex in design coordinates (origin bottom-left).
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color4B color;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // False when nothing is ever shown (headless): the director then skips
    // drawing altogether.
    [[nodiscard]] virtual bool active() const = 0;
    virtual void setDesignSize(Size design) = 0;
    virtual void beginFrame() = 0;
    // Quads of four vertices each: bottom-left, bottom-right, top-left,
    // top-right. A null image fills with the vertex colours. Texture
    // coordinates run over the part of the image the backend holds.
    virtual void drawQuads(const ImageData* image, const Vertex* vertices, size_t quadCount) = 0;
    // Shows the frame.
    virtual void endFrame() = 0;
    // Writes the frame drawn since beginFrame as a PNG, before endFrame shows
    // it: only then is it surely still there. False outside a frame, or when
    // the file cannot be written.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    std::string fontFile;  // resolved path; empty means the backend's default
    float fontSize = 12;
    Color3B fill = Color3B::white();
    bool outline = false;
    Color3B outlineColor = Color3B::black();
    float outlineSize = 0;
    bool shadow = false;
    Vec2 shadowOffset;
    unsigned char shadowOpacity = 0;
    float shadowBlur = 0;
};

// One laid-out line of a label: where it starts inside the label's box
// (origin top-left of the box, y down), and its UTF-8 text.
struct TextLine {
    std::string text;
    float x = 0;
    float y = 0;
};

class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    [[nodiscard]] virtual float measure(const TextStyle& style, const std::string& utf8) = 0;
    [[nodiscard]] virtual float lineHeight(const TextStyle& style) = 0;
    // Renders the lines into one image of the given size (may be empty where
    // nothing is drawn). False when the font cannot be opened.
    virtual bool render(const TextStyle& style, const std::vector<TextLine>& lines, Size box, ImageData& out) = 0;
    virtual void free(ImageData& image) = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns an id for the playing effect, 0 when the file cannot be played.
    virtual unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    // Stops the effect with that id if it still plays; other ids do nothing.
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

enum class KeyCode : int {
    None = 0,
    // The device back key and Escape share one code.
    Back = 6,
    Escape = 6,
    Backspace = 7,
    Tab = 8,
    Enter = 35,
    Space = 59,
    Left = 26,
    Right = 27,
    Up = 28,
    Down = 29,
    // Either shift key: held, Tab goes backwards.
    Shift = 12,
    A = 124,
    Z = 149,
    Num0 = 76,
    Num9 = 85,
};

struct InputEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Quit, EnterBackground, EnterForeground, Resize };
    Type type = Type::Quit;
    // View pixels, origin top-left.
    Vec2 position;
    KeyCode key = KeyCode::None;
    int width = 0, height = 0;
};

class Window {
public:
    virtual ~Window() = default;
    [[nodiscard]] virtual Size pixelSize() const = 0;
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    // Puts text on the system's clipboard; false where there is none.
    virtual bool setClipboardText(const std::string& /*text*/) { return false; }
};

// The host side of a running program: the bundle of services above.
class Platform {
public:
    virtual ~Platform() = default;
    virtual Window& window() = 0;
    virtual Renderer& renderer() = 0;
    virtual ImageLoader& images() = 0;
    virtual TextRenderer& text() = 0;
    virtual AudioBackend& audio() = 0;
    // Folder the game's files are read from.
    [[nodiscard]] virtual std::string assetRoot() const = 0;
};

}  // namespace zv
