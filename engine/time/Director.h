#pragma once

#include <memory>
#include <string>

#include "engine/actions/ActionManager.h"
#include "engine/core/Geometry.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/FingerCursor.h"
#include "engine/scene/FontTable.h"
#include "engine/scene/OcclusionCuller.h"
#include "engine/scene/Texture.h"
#include "engine/time/GLView.h"
#include "engine/time/Scheduler.h"

namespace zv {

class Platform;
class Scene;
class TransitionFade;

// The clock and the scenes. One frame (mainLoop) advances actions and timers
// by the frame interval unless paused, applies a requested scene change,
// draws and drains the autorelease pool. While paused, drawing and input go
// on; while animation is stopped (in the background) nothing advances.
class Director {
public:
    static Director& getInstance();
    [[nodiscard]] static bool exists();
    // Tears the engine down: scenes, timers, actions, listeners, textures.
    static void destroy();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void setPlatform(Platform* platform);
    [[nodiscard]] Platform* getPlatform() const { return platform_; }

    [[nodiscard]] GLView* getOpenGLView() const { return view_; }
    void setOpenGLView(GLView* view);
    void setDisplayStats(bool show) { displayStats_ = show; }
    [[nodiscard]] bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(float seconds);
    [[nodiscard]] float getAnimationInterval() const { return animationInterval_; }
    [[nodiscard]] Ticks getFrameTicks() const { return frameTicks_; }
    // The design size (the visible space in design units).
    [[nodiscard]] Size getWinSize() const;
    [[nodiscard]] Vec2 convertToGL(Vec2 viewPoint) const;

    void runWithScene(Scene* scene);
    // Takes effect between frames; the old scene is then released with all
    // its nodes, actions and timers. Logged as a "scene" event. A pause asked
    // for while the new scene was being built (before this call) is the new
    // scene's and stands; any other pause ends when the replacement takes
    // effect.
    void replaceScene(Scene* scene);
    [[nodiscard]] Scene* getRunningScene() const { return running_; }
    // Where input goes: the running scene, or during a fade the scene being
    // faded out, which still runs.
    [[nodiscard]] Scene* getInputScene() const;
    // The scene a replacement is waiting with, if any.
    [[nodiscard]] Scene* getNextScene() const { return next_; }

    // A pause belongs to the scene that asks for it and never outlives it:
    // one asked by a scene already replaced (its replacement pending, or
    // being faded out) ends with the frame.
    void pause();
    void resume();
    [[nodiscard]] bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    // Asks the main loop to end.
    void end() { endRequested_ = true; }
    [[nodiscard]] bool isEndRequested() const { return endRequested_; }

    // A frame that falls behind real time may skip its drawing to catch up.
    enum class FrameDrawing { Draw, Skip };
    void mainLoop(FrameDrawing drawing = FrameDrawing::Draw);
    // Draws the running scene now.
    void drawScene();
    // Draws the running scene and writes that frame as a PNG before it is
    // shown (a screenshot between frames). False when nothing is drawn or
    // the file cannot be written.
    bool drawSceneToFile(const std::string& path);
    [[nodiscard]] unsigned long long getTotalFrames() const { return frames_; }
    // Game time: ticks the clock has advanced (stands still while paused).
    [[nodiscard]] Ticks getGameTicks() const { return gameTicks_; }

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actions_; }
    EventDispatcher& getEventDispatcher() { return dispatcher_; }
    // The keyboard's finger, drawn over the running scene.
    FingerCursor& getFingerCursor() { return cursor_; }
    TextureCache& getTextureCache() { return textures_; }
    FontTable& getFontTable() { return fonts_; }

    void finishTransition(TransitionFade* transition, Scene* incoming);

private:
    Director() = default;
    ~Director();
    void applySceneChanges();
    // Draws the running scene; a shot, when asked for, is read before the
    // frame is shown.
    bool drawScene(const std::string* shotPath);
    // Settles who a pause asked for in this frame belongs to.
    void settlePause();

    Platform* platform_ = nullptr;
    GLView* view_ = nullptr;
    bool displayStats_ = false;
    float animationInterval_ = 1.0f / 60.0f;
    Ticks frameTicks_ = 1000;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    TransitionFade* finishing_ = nullptr;
    bool paused_ = false;
    // A pause asked for since the last replacement or frame end: it is the
    // next scene's if a replacement follows in the same frame.
    bool pauseUnclaimed_ = false;
    // The pending replacement brings a scene that paused while it was built.
    bool nextKeepsPause_ = false;
    bool animating_ = true;
    // A replacement took effect in this frame.
    bool sceneChanged_ = false;
    // Decoding a frame may spend on the images waiting in the texture cache.
    static constexpr double kQueuedDecodingMs = 4;
    bool endRequested_ = false;
    unsigned long long frames_ = 0;
    Ticks gameTicks_ = 0;

    // The frame passes through it to the backend, less what is hidden.
    OcclusionCuller culler_;
    // Declared in the order they must be torn down in reverse.
    TextureCache textures_;
    FontTable fonts_;
    EventDispatcher dispatcher_;
    FingerCursor cursor_;
    Scheduler scheduler_;
    ActionManager actions_;
};

}  // namespace zv
