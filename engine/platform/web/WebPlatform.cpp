#include "engine/platform/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/platform/web/GlesRenderer.h"
#include "engine/platform/web/WebAudio.h"
#include "engine/platform/web/WebText.h"

// clang-format off
EM_JS(bool, zv_page_share, (const char* titleText, const char* bodyText), {
    if (!navigator.share) return false;
    navigator.share({ title: UTF8ToString(titleText), text: UTF8ToString(bodyText), url: location.href })
        .catch(() => {});
    return true;
});

// A copy needs the player's gesture of the last few seconds, which the
// grown-ups' gate's hold is; the field is never seen.
EM_JS(bool, zv_page_copy, (const char* text), {
    const field = document.createElement("textarea");
    field.value = UTF8ToString(text);
    field.setAttribute("readonly", "");
    field.style.position = "fixed";
    field.style.opacity = "0";
    document.body.append(field);
    field.select();
    let copied = false;
    try {
        copied = document.execCommand("copy");
    } catch (refused) {
        copied = false;
    }
    field.remove();
    return copied;
});

// Writes as much of the address as `size` bytes hold; returns its length.
EM_JS(int, zv_page_address, (char* out, int size), {
    const address = location.origin + location.pathname;
    stringToUTF8(address, out, size);
    return lengthBytesUTF8(address);
});

// The page takes the touches (registerCallbacks), yet Chromium now and then
// sends one that cannot be cancelled (a touchstart just after the window
// changes size, before its compositor has caught up with the page; a
// touchcancel always), and complains on the console of each that is
// cancelled all the same. The guard sees each touch event first, on its way
// down to the canvas, and makes cancelling one that cannot be a no-op.
EM_JS(void, zv_page_guard_touches, (), {
    if (Module.zvTouchGuard) return;
    Module.zvTouchGuard = (event) => {
        if (!event.cancelable) event.preventDefault = () => {};
    };
    for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"])
        window.addEventListener(type, Module.zvTouchGuard, { capture: true, passive: true });
});

EM_JS(void, zv_page_show, (const char* idText, bool shown), {
    const element = document.getElementById(UTF8ToString(idText));
    if (element) element.hidden = !shown;
});
// clang-format on

namespace zv {

namespace {

bool gAlive = false;

KeyCode keyFor(const char* key) {
    // Single characters: letters either case, digits.
    if (key[0] != '\0' && key[1] == '\0') {
        const char c = key[0];
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Num0) + (c - '0'));
        if (c == ' ') return KeyCode::Space;
        return KeyCode::None;
    }
    struct Named {
        const char* name;
        KeyCode code;
    };
    // Escape and the browser's Backspace stand in for the device back key.
    static constexpr Named kNamed[] = {
        {"Escape", KeyCode::Back},      {"Backspace", KeyCode::Back},   {"GoBack", KeyCode::Back},
        {"BrowserBack", KeyCode::Back}, {"Tab", KeyCode::Tab},          {"Enter", KeyCode::Enter},
        {"ArrowLeft", KeyCode::Left},   {"ArrowRight", KeyCode::Right}, {"ArrowUp", KeyCode::Up},
        {"ArrowDown", KeyCode::Down},   {"Shift", KeyCode::Shift},
    };
    for (const Named& named : kNamed)
        if (std::strcmp(key, named.name) == 0) return named.code;
    return KeyCode::None;
}

// A player by switches has one or two keys, which may send anything: an
// overlay closes on any key but those that only move the keyboard's finger
// (Tab, the arrows), go back (Escape, Backspace) or change another key.
bool overlayTakesKey(const char* key) {
    static constexpr const char* kKept[] = {"Tab",    "ArrowLeft", "ArrowRight", "ArrowUp",  "ArrowDown",
                                            "Escape", "Backspace", "GoBack",     "Shift",    "Control",
                                            "Alt",    "Meta",      "AltGraph",   "CapsLock", "Unidentified"};
    for (const char* kept : kKept)
        if (std::strcmp(key, kept) == 0) return false;
    return key[0] != '\0';
}

}  // namespace

struct WebPlatform::Callbacks {
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL onBlur(int type, const EmscriptenFocusEvent* event, void* self);
    static EM_BOOL onResize(int type, const EmscriptenUiEvent* event, void* self);
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static EM_BOOL onOverlayTap(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onAnimationFrame(double time, void* self);
};

WebPlatform::WebPlatform(WebOptions options) : options_(std::move(options)) { gAlive = true; }

std::unique_ptr<WebPlatform> WebPlatform::create(const WebOptions& options) {
    if (gAlive) {
        std::fprintf(stderr, "zorvia: cannot start the page's backend: one is already running\n");
        return nullptr;
    }
    std::unique_ptr<WebPlatform> platform(new WebPlatform(options));
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // An opaque canvas: the page never shows through, and the frame's alpha
    // (straight, as the desktop blends) is never composited.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    platform->context_ = emscripten_webgl_create_context(options.canvas.c_str(), &attributes);
    if (platform->context_ <= 0) {
        std::fprintf(stderr, "zorvia: the canvas %s gives no WebGL context\n", options.canvas.c_str());
        return nullptr;
    }
    emscripten_webgl_make_context_current(platform->context_);
    platform->renderer_ = GlesRenderer::create();
    if (!platform->renderer_) return nullptr;
    platform->fitCanvas();
    platform->updateBackground();
    platform->text_ = std::make_unique<WebText>(*platform->renderer_, options.defaultFaces);
    platform->audio_ = std::make_unique<WebAudio>(options.audio);
    platform->registerCallbacks();
    return platform;
}

WebPlatform::~WebPlatform() {
    stopFrames();
    emscripten_html5_remove_all_event_listeners();
    audio_.reset();
    text_.reset();
    renderer_.reset();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
    gAlive = false;
}

Renderer& WebPlatform::renderer() { return *renderer_; }
ImageLoader& WebPlatform::images() { return *renderer_; }
TextRenderer& WebPlatform::text() { return *text_; }
AudioBackend& WebPlatform::audio() { return *audio_; }

double WebPlatform::now() { return emscripten_get_now(); }

void WebPlatform::registerCallbacks() {
    const char* canvas = options_.canvas.c_str();
    // A press starts on the canvas; its moves and its release count anywhere
    // in the window, so a drag that leaves the canvas still ends.
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, &Callbacks::onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &Callbacks::onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &Callbacks::onMouse);
    zv_page_guard_touches();
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, &Callbacks::onTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, &Callbacks::onTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, &Callbacks::onTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, &Callbacks::onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &Callbacks::onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &Callbacks::onKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Callbacks::onBlur);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Callbacks::onResize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &Callbacks::onVisibility);
}

bool WebPlatform::fitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(options_.canvas.c_str(), &cssWidth, &cssHeight);
    ratio_ = emscripten_get_device_pixel_ratio();
    if (ratio_ <= 0) ratio_ = 1;
    const Size pixels{static_cast<float>(std::max(1L, std::lround(cssWidth * ratio_))),
                      static_cast<float>(std::max(1L, std::lround(cssHeight * ratio_)))};
    if (pixels == pixels_) return false;
    pixels_ = pixels;
    portrait_ = options_.pauseInPortrait && pixels.height >= pixels.width;
    emscripten_set_canvas_element_size(options_.canvas.c_str(), static_cast<int>(pixels.width),
                                       static_cast<int>(pixels.height));
    renderer_->setOutputSize(pixels);
    return true;
}

void WebPlatform::queue(InputEvent::Type type, Vec2 position) {
    InputEvent& event = queued_.emplace_back();
    event.type = type;
    event.position = position;
}

void WebPlatform::pollEvents(std::vector<InputEvent>& out) {
    out.insert(out.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

// The canvas fills the window from its top-left corner, so a point's place
// in the window is its place on the canvas.
Vec2 WebPlatform::toPixels(long clientX, long clientY) const {
    return {static_cast<float>(static_cast<double>(clientX) * ratio_),
            static_cast<float>(static_cast<double>(clientY) * ratio_)};
}

EM_BOOL WebPlatform::Callbacks::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    const EmscriptenMouseEvent& e = *event;
    const Vec2 at = platform.toPixels(e.clientX, e.clientY);
    // A finger is the touch while it is down; the mouse waits.
    if (platform.finger_ >= 0 || platform.background_) return EM_FALSE;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (e.button != 0 || platform.mouseDown_) return EM_FALSE;
            platform.mouseDown_ = true;
            platform.queue(InputEvent::Type::TouchDown, at);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            if (!platform.mouseDown_) return EM_FALSE;
            platform.queue(InputEvent::Type::TouchMove, at);
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (e.button != 0 || !platform.mouseDown_) return EM_FALSE;
            platform.mouseDown_ = false;
            platform.queue(InputEvent::Type::TouchUp, at);
            break;
        default:
            return EM_FALSE;
    }
    platform.lastTouch_ = at;
    return EM_TRUE;
}

EM_BOOL WebPlatform::Callbacks::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    const EmscriptenTouchEvent& e = *event;
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& point = e.touches[i];
        if (!point.isChanged) continue;
        const Vec2 at = platform.toPixels(point.clientX, point.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (platform.finger_ >= 0 || platform.mouseDown_ || platform.background_) continue;
            platform.finger_ = point.identifier;
            platform.queue(InputEvent::Type::TouchDown, at);
        } else if (point.identifier == platform.finger_) {
            const bool lifted = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
            if (lifted) platform.finger_ = -1;
            platform.queue(lifted ? InputEvent::Type::TouchUp : InputEvent::Type::TouchMove, at);
        } else {
            continue;
        }
        platform.lastTouch_ = at;
    }
    // Taken: the browser neither scrolls, nor zooms, nor makes mouse events
    // of the fingers. Not a touchcancel, which never can be (any other that
    // cannot be, zv_page_guard_touches keeps uncancelled).
    return type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? EM_FALSE : EM_TRUE;
}

EM_BOOL WebPlatform::Callbacks::onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    const EmscriptenKeyboardEvent& e = *event;
    if (e.ctrlKey || e.altKey || e.metaKey) return EM_FALSE;
    if (!platform.overlay_.empty()) {
        if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e.repeat && overlayTakesKey(e.key)) platform.closeOverlay();
        return EM_TRUE;
    }
    const KeyCode key = keyFor(e.key);
    if (key == KeyCode::None || platform.background_) return EM_FALSE;
    // A held key repeats its press; the game counts one. Taken either way,
    // so the browser does none of its own with them: Backspace does not go
    // back a page, Tab and Shift-Tab do not move the focus, Space and the
    // arrows do not scroll.
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // A release whose press the game never had (it closed an overlay, or
    // came before the page had the focus) is not the game's.
    const bool held = std::find(platform.keysHeld_.begin(), platform.keysHeld_.end(), key) != platform.keysHeld_.end();
    if (!e.repeat && (down || held)) platform.queueKey(key, down);
    return EM_TRUE;
}

// The page losing the focus takes the keys' releases with it: the keys
// held are let go here, so neither Shift nor an arrow stays down in the game.
EM_BOOL WebPlatform::Callbacks::onBlur(int, const EmscriptenFocusEvent*, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    while (!platform.keysHeld_.empty()) platform.queueKey(platform.keysHeld_.back(), false);
    return EM_FALSE;
}

void WebPlatform::queueKey(KeyCode key, bool down) {
    std::erase(keysHeld_, key);
    if (down) keysHeld_.push_back(key);
    InputEvent& event = queued_.emplace_back();
    event.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    event.key = key;
}

EM_BOOL WebPlatform::Callbacks::onResize(int, const EmscriptenUiEvent*, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    if (!platform.fitCanvas()) return EM_FALSE;
    platform.updateBackground();
    InputEvent& resized = platform.queued_.emplace_back();
    resized.type = InputEvent::Type::Resize;
    resized.width = static_cast<int>(platform.pixels_.width);
    resized.height = static_cast<int>(platform.pixels_.height);
    return EM_FALSE;
}

void WebPlatform::updateBackground() {
    const bool background = hidden_ || portrait_;
    if (background == background_) return;
    background_ = background;
    if (background)
        while (!keysHeld_.empty()) queueKey(keysHeld_.back(), false);
    // A touch held while the page goes away ends there, so no button is left
    // pressed in the game.
    if (background && (mouseDown_ || finger_ >= 0)) {
        mouseDown_ = false;
        finger_ = -1;
        queue(InputEvent::Type::TouchUp, lastTouch_);
    }
    queue(background ? InputEvent::Type::EnterBackground : InputEvent::Type::EnterForeground);
}

EM_BOOL WebPlatform::Callbacks::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    platform.hidden_ = event->hidden;
    platform.updateBackground();
    // A hidden page gets no frames: the game hears of it now.
    if (platform.framesRunning_) platform.frame_(now());
    return EM_FALSE;
}

void WebPlatform::runFrames(std::function<void(double)> frame) {
    frame_ = std::move(frame);
    if (framesRunning_) return;
    framesRunning_ = true;
    // What came while no frames ran, the keys pressed on the goodbye
    // screen, was meant for no game: a game started again begins without it,
    // but in the background if the page is there.
    queued_.clear();
    if (background_) queue(InputEvent::Type::EnterBackground);
    emscripten_request_animation_frame_loop(&Callbacks::onAnimationFrame, this);
}

void WebPlatform::stopFrames() { framesRunning_ = false; }

EM_BOOL WebPlatform::Callbacks::onAnimationFrame(double time, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    if (!platform.framesRunning_) return EM_FALSE;
    platform.frame_(time);
    return platform.framesRunning_ ? EM_TRUE : EM_FALSE;
}

void WebPlatform::showOverlay(const std::string& elementId, std::function<void()> onTap) {
    overlay_ = elementId;
    overlayTap_ = std::move(onTap);
    const std::string selector = "#" + elementId;
    emscripten_set_click_callback(selector.c_str(), this, EM_FALSE, &Callbacks::onOverlayTap);
    zv_page_show(elementId.c_str(), true);
}

EM_BOOL WebPlatform::Callbacks::onOverlayTap(int, const EmscriptenMouseEvent*, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    if (platform.overlay_.empty()) return EM_FALSE;
    platform.closeOverlay();
    return EM_TRUE;
}

void WebPlatform::closeOverlay() {
    const std::string selector = "#" + overlay_;
    emscripten_set_click_callback(selector.c_str(), nullptr, EM_FALSE, nullptr);
    zv_page_show(overlay_.c_str(), false);
    overlay_.clear();
    // The call may show the overlay again: it is moved out first.
    std::function<void()> tapped = std::move(overlayTap_);
    tapped();
}

bool WebPlatform::share(const std::string& title, const std::string& text) {
    return zv_page_share(title.c_str(), text.c_str());
}

void WebPlatform::showElement(const std::string& elementId, bool shown) { zv_page_show(elementId.c_str(), shown); }

bool WebPlatform::setClipboardText(const std::string& text) { return zv_page_copy(text.c_str()); }

std::string WebPlatform::address() {
    std::string address(zv_page_address(nullptr, 0), '\0');
    zv_page_address(address.data(), static_cast<int>(address.size()) + 1);
    return address;
}

}  // namespace zv
