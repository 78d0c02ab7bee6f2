#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/AssetPath.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlMemory.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlText.h"

namespace zv {

namespace {

bool gAlive = false;

std::unique_ptr<SdlPlatform> failed(const char* what, SdlPlatform::StartFailure why, SdlPlatform::StartFailure* out) {
    std::fprintf(stderr, "zorvia: cannot start the SDL window: %s (%s)\n", what, SDL_GetError());
    if (out) *out = why;
    return nullptr;
}

std::string envOr(const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

// The video drivers of the displays named, in SDL's own order. SDL's list
// goes on to offscreen and dummy, which show nothing; Wayland's library
// complains on stderr when tried with no display of its own named.
std::string windowDrivers() {
    const bool wayland = envOr("WAYLAND_DISPLAY", "") != "";
    if (!wayland) return "x11";
    return envOr("DISPLAY", "") != "" ? "x11,wayland" : "wayland";
}

// A window was asked for and SDL found no display to show it on.
std::unique_ptr<SdlPlatform> noDisplay(SdlPlatform::StartFailure* out) {
    std::fprintf(stderr,
                 "zorvia: no display can be reached (DISPLAY=%s, WAYLAND_DISPLAY=%s, SDL_VIDEODRIVER=%s), "
                 "so no window can open\n",
                 envOr("DISPLAY", "unset").c_str(), envOr("WAYLAND_DISPLAY", "unset").c_str(),
                 envOr("SDL_VIDEODRIVER", "unset").c_str());
    if (out) *out = SdlPlatform::StartFailure::NoDisplay;
    return nullptr;
}

KeyCode keyFor(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Num0) + (sym - SDLK_0));
    switch (sym) {
        // Escape and Backspace stand in for the device back key.
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCode::Shift;
        default:
            return KeyCode::None;
    }
}

// Where the window opens and how big.
struct WindowPlace {
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    int width = 0;
    int height = 0;
};

// As asked, but no larger than the screen's usable area: shrunk to it,
// keeping its shape. Full screen, the whole display at its own size, placed
// on it, so that it fills the screen also where no window manager acts on
// the full-screen flag. Offscreen, always as asked: shots are of that size.
WindowPlace placeWindow(const SdlOptions& options) {
    WindowPlace place;
    place.width = options.width;
    place.height = options.height;
    SDL_Rect screen{};
    if (options.offscreen) return place;
    if (options.fullscreen) {
        if (SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0)
            place = {screen.x, screen.y, screen.w, screen.h};
        return place;
    }
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || screen.w <= 0 || screen.h <= 0) return place;
    const double fit =
        std::min({1.0, static_cast<double>(screen.w) / place.width, static_cast<double>(screen.h) / place.height});
    place.width = std::max(1, static_cast<int>(place.width * fit));
    place.height = std::max(1, static_cast<int>(place.height * fit));
    return place;
}

InputEvent& add(std::vector<InputEvent>& out, InputEvent::Type type) {
    InputEvent& event = out.emplace_back();
    event.type = type;
    return event;
}

}  // namespace

SdlPlatform::SdlPlatform(std::string assetRoot) : root_(std::move(assetRoot)) { gAlive = true; }

bool SdlPlatform::displayNamed() { return envOr("DISPLAY", "") != "" || envOr("WAYLAND_DISPLAY", "") != ""; }

std::unique_ptr<SdlPlatform> SdlPlatform::create(const SdlOptions& options, StartFailure* failure) {
    if (failure) *failure = StartFailure::None;
    if (gAlive) {
        std::fprintf(stderr, "zorvia: cannot start the SDL window: one is already open\n");
        if (failure) *failure = StartFailure::NoWindow;
        return nullptr;
    }
    giveLargeBlocksBackWhenFreed();
    // The offscreen driver draws through EGL with no display at all; asked
    // for, it wins over SDL_VIDEODRIVER. A window is only ever tried on a
    // display: SDL would otherwise fall back to offscreen when the display
    // named does not answer, and the game would run unseen. A driver named
    // in SDL_VIDEODRIVER still wins, as its user asked for it.
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, windowDrivers().c_str());
    // What SIGINT and SIGTERM do is the program's business: SDL would turn
    // them into quit events, which a headless replay never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only SDL's render calls touch the GL state, so SDL may batch them.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Sprites are scaled and rotated: sample their textures smoothly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The game reads no typed text, so Xlib's table of compose sequences,
    // which SDL's X11 start reads whole (20 ms for a UTF-8 locale), is left
    // empty unless one is named. Set before the decoding threads start.
    setenv("XCOMPOSEFILE", "/dev/null", 0);

    std::unique_ptr<SdlPlatform> platform(new SdlPlatform(options.assetRoot));
    // Loads the PNG decoder now rather than on the first image, and before
    // the images decoded ahead need it.
    IMG_Init(IMG_INIT_PNG);
    platform->imageStarted_ = true;
    std::vector<std::string> paths;
    for (const std::string& name : options.imagesAhead)
        if (std::string path = resolveAssetPath(options.assetRoot, name); !path.empty()) paths.push_back(path);
    auto decoder = std::make_unique<ImageDecoder>(paths);
    // SDL_RENDER_DRIVER=software keeps GL, and with it Mesa, out of the
    // process altogether (the window surface included), as leak-checked runs
    // want. Hinted before SDL starts, as the audio device's thread reads the
    // hints from then on.
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = wanted && SDL_strcasecmp(wanted, "software") == 0;
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL's software renderer, whenever it starts, sets the vsync hint for
    // the while unless someone has, and SDL's hints are a list that no lock
    // guards, read by the audio device's thread: set now as our renderers
    // are opened (without vsync), the hint is only read from then on.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (!options.offscreen) return noDisplay(failure);
        return failed("SDL_Init", StartFailure::NoWindow, failure);
    }
    platform->sdlStarted_ = true;
    // The audio device opens while the window does: reaching a sound server,
    // or finding there is none, takes tens of ms.
    if (options.audio && !options.mute) platform->audioOpening_ = std::make_unique<AudioDeviceOpening>();

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const WindowPlace place = placeWindow(options);
    auto openWindow = [&](Uint32 extra) {
        return SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags | extra);
    };
    // A window made for GL from the start spares the GL renderer making it
    // again. A plain window is also what is left when GL windows fail. On
    // X11 its GL is SDL's default, GLX: EGL would open the window 20-30 ms
    // sooner, but with Mesa's software GL it puts each frame on the screen
    // through the X socket rather than shared memory, at twice the wall time
    // a frame.
    if (!software) platform->window_ = openWindow(SDL_WINDOW_OPENGL);
    if (!platform->window_) platform->window_ = openWindow(0);
    if (!platform->window_) return failed("SDL_CreateWindow", StartFailure::NoWindow, failure);

    platform->renderer_ = SdlRenderer::create(platform->window_);
    if (!platform->renderer_) return failed("no render driver starts", StartFailure::NoWindow, failure);
    platform->renderer_->useDecoder(std::move(decoder));

    if (TTF_Init() != 0) return failed("TTF_Init", StartFailure::NoWindow, failure);
    platform->ttfStarted_ = true;

    platform->text_ = std::make_unique<SdlText>(*platform->renderer_);
    platform->takeAudio();
    platform->lastSize_ = platform->pixelSize();
    return platform;
}

void SdlPlatform::takeAudio() {
    audio_ = audioOpening_ ? std::make_unique<SdlAudio>(audioOpening_->result()) : std::make_unique<SdlAudio>();
}

SdlPlatform::~SdlPlatform() {
    // A device opened for a platform that failed to start is closed as usual.
    if (!audio_) takeAudio();
    audio_.reset();
    audioOpening_.reset();
    text_.reset();
    if (ttfStarted_) TTF_Quit();
    renderer_.reset();
    if (imageStarted_) IMG_Quit();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
    gAlive = false;
}

Renderer& SdlPlatform::renderer() { return *renderer_; }
ImageLoader& SdlPlatform::images() { return *renderer_; }
TextRenderer& SdlPlatform::text() { return *text_; }
AudioBackend& SdlPlatform::audio() { return *audio_; }

std::string SdlPlatform::videoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

std::string SdlPlatform::renderDriver() const { return renderer_->driverName(); }

bool SdlPlatform::audible() const { return audio_->audible(); }
int SdlPlatform::playingEffects() const { return audio_->playingEffects(); }

void SdlPlatform::whenFirstFrameShown(std::function<void()> then) { renderer_->whenFirstFrameShown(std::move(then)); }

Size SdlPlatform::pixelSize() const { return renderer_->outputSize(); }

Vec2 SdlPlatform::toPixels(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Size pixels = pixelSize();
    const float sx = w > 0 ? pixels.width / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? pixels.height / static_cast<float>(h) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void SdlPlatform::setBackground(bool background, std::vector<InputEvent>& out) {
    if (background == background_) return;
    background_ = background;
    // A touch held while the window goes away ends there, so no button is
    // left pressed in the game.
    if (background && touching_) {
        touching_ = false;
        add(out, InputEvent::Type::TouchUp).position = lastTouch_;
    }
    add(out, background ? InputEvent::Type::EnterBackground : InputEvent::Type::EnterForeground);
}

void SdlPlatform::onWindowEvent(int event, std::vector<InputEvent>& out) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setBackground(true, out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            setBackground(false, out);
            break;
        // SIZE_CHANGED comes for every change of size, RESIZED only for some:
        // listening to the first alone reports each change once.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const Size size = pixelSize();
            if (size == lastSize_) break;
            lastSize_ = size;
            InputEvent& resized = add(out, InputEvent::Type::Resize);
            resized.width = static_cast<int>(size.width);
            resized.height = static_cast<int>(size.height);
            break;
        }
        default:
            break;
    }
}

bool SdlPlatform::setClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

void SdlPlatform::pollEvents(std::vector<InputEvent>& out) {
    // Touch screens reach the game through the mouse events SDL makes of the
    // first finger, so finger events are not read as well.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                add(out, InputEvent::Type::Quit);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT || touching_) break;
                touching_ = true;
                lastTouch_ = toPixels(e.button.x, e.button.y);
                add(out, InputEvent::Type::TouchDown).position = lastTouch_;
                break;
            case SDL_MOUSEMOTION:
                if (!touching_) break;
                lastTouch_ = toPixels(e.motion.x, e.motion.y);
                add(out, InputEvent::Type::TouchMove).position = lastTouch_;
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !touching_) break;
                touching_ = false;
                lastTouch_ = toPixels(e.button.x, e.button.y);
                add(out, InputEvent::Type::TouchUp).position = lastTouch_;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key repeats its press; the game counts one.
                if (e.key.repeat) break;
                const KeyCode key = keyFor(e.key.keysym.sym);
                if (key == KeyCode::None) break;
                add(out, e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp).key = key;
                break;
            }
            case SDL_WINDOWEVENT:
                onWindowEvent(e.window.event, out);
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                setBackground(true, out);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setBackground(false, out);
                break;
            default:
                break;
        }
    }
}

}  // namespace zv
