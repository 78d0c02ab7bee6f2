#pragma once

#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Layout.h"
#include "engine/platform/Platform.h"
#include "framework/Screen.h"

namespace zv {
class Animate;
class Animation;
class Menu;
class MenuItemImage;
class ParticleSystem;
class Sprite;
}  // namespace zv

class SettingPnl;

// Places, layers and sounds every experiment screen shares.
namespace frame {
inline constexpr zv::Vec2 kScreenCentre{512, 384};
// A carried item and the hint marker draw above the scene's own sprites.
inline constexpr int kCarriedZ = 100;
// The settings panel and the success burst draw above everything but the
// detail screen.
inline constexpr int kPanelZ = 1000;
// The drop square at the hint marker, in design units.
inline constexpr float kDropSquare = 10;
inline constexpr const char* kCorrectCue = "Correct_tap.wav";
inline constexpr const char* kWrongCue = "Wrong_tap.wav";
// Far off-screen, in layer units: where unused items and the idle hint
// marker wait.
inline constexpr zv::Vec2 kParkingPoint{100000000.0f, 100000000.0f};
}  // namespace frame

// Whether play start clicks before or after opening the intro popup.
enum class PlayStartClick { BeforeIntro, AfterIntro };
// Whether the hint marker is built before the scene's own sprites or after
// them (so that it draws under panel items of its z-order).
enum class HintMarkerOrder { BeforeScene, AfterScene };

// The values in which the experiment screens' shared frame differs.
struct ExperimentFrame {
    int experiment = 0;             // written into whichLevel
    int panelFrontZ = 100;          // the shelf's front lip
    float hintPulseHalf = 0.3f;     // each half of the hint marker's pulse
    int panelAnimationRepeats = 6;  // flickers of the shelf at play start
    int detailMenuZ = 250;          // the detail screen, above the shelf's lip
    PlayStartClick click = PlayStartClick::BeforeIntro;
    HintMarkerOrder hintMarker = HintMarkerOrder::BeforeScene;
    // When above 0, play start schedules the shelf's flicker this much later
    // instead of starting it at once.
    float panelAnimationDelay = 0;
    // When above 0, play starts with touch off for this long (counted while
    // the director runs, so from the intro popup's close).
    float touchOffAtStart = 0;
};

// How a sprite starts: whole, or hidden in one of the ways its later reveal
// expects (horizontal scale 0, vertical scale 0, or both).
enum class Initially { Shown, Hidden, Flat, Collapsed };

// One panel item's slide onto the shelf at play start (or when its wave
// comes): an optional delay, a move by (dx, 0), and for the item to be
// picked first a pulse without end.
struct SlideIn {
    float delay = 0;
    float dx = 0;
    float seconds = 0;
    bool pulseAfter = false;
};

// What happens to a panel item when it has been placed: parked, put back on
// its shelf place with horizontal scale 0, or left where it was dropped with
// horizontal scale 0. A twin carried in its place is parked either way.
enum class AfterDrop { Park, Collapse, CollapseWhereDropped };

// A panel item carried from the shelf to its target: one step of the step
// table. The pick needs the step index before the step (-1 for the first
// item) and the placed sprite hidden; the drag needs the carried sprite idle
// (picked, so its pulse stopped).
struct Carry {
    int step = 0;                  // the step index while it is carried
    zv::Sprite* item = nullptr;    // the panel item touched on the shelf
    zv::Sprite* placed = nullptr;  // revealed by the drop
    zv::Vec2 target;               // where the hint marker goes (design)
    zv::Vec2 home;                 // its place on the shelf (design)
    float pause = 1;               // touch off after the drop; 0: touch stays on
    zv::Sprite* next = nullptr;    // pulses after the drop; none after the last
    // What follows the finger: the panel item itself (null), or a hidden twin
    // shown in the item's place while the item is made invisible.
    zv::Sprite* dragged = nullptr;
    // Whose box the pick touches: the panel item's (null), or another
    // sprite's, as a spoon lying on a plate is picked up by its plate.
    zv::Sprite* pickArea = nullptr;
    const char* successCue = frame::kCorrectCue;  // null: none
    const char* wrongCue = frame::kWrongCue;      // null: none
    AfterDrop afterDrop = AfterDrop::Park;
    float leftOffset = 0;  // moves the drop square left of the hint marker (design)
    int nextStep = -2;     // the step index after the drop; -2: step + 1
    // When set, the hint marker's target is read at the pick: this sprite's
    // position then, moved by `target` (design units).
    const zv::Node* targetFrom = nullptr;
    // When set, a lift anywhere at this step is a wrong drop of the item as
    // long as it waits on the shelf unplaced (its width not 0), picked or not.
    bool wrongWhileWaiting = false;
    // Anything particular to the step, run after the drop's common work.
    std::function<void()> then = nullptr;
};

// The frame every experiment screen shares: background, status lamp, shelf,
// hint marker, success burst, detail screen, play start with the settings
// panel and intro popup, the touch switch, the back key, and the building
// blocks (pick, drag, drop test, success, wrong drop, pause, completion) in
// which each experiment writes its steps. An experiment adds its own
// sprites, slide-ins and step rules.
class ExperimentScene : public Screen {
public:
    bool init() override;

    void instructionScreen();
    void viewStart(zv::Ref* sender);
    void animationPnl();
    // Switches touch back on, then runs the experiment's own work for that
    // moment, if it has any.
    void setTouchOn();
    // Moves the success burst to the hint marker and restarts it.
    void burstAtHintMarker();

    void onKeyReleased(zv::KeyCode key) final;

    [[nodiscard]] int getStepIndex() const { return stepIndex; }
    [[nodiscard]] SettingPnl* getSettingPanel() const { return settingPanel; }
    [[nodiscard]] zv::Sprite* getHintMarker() const { return hintMarker; }
    [[nodiscard]] const ExperimentFrame& frameParameters() const { return frame_; }
    // A hidden sprite has horizontal scale 0.
    [[nodiscard]] static bool isHidden(const zv::Node* node);
    // Whether a one-shot call of that member is pending.
    template <class Scene>
    [[nodiscard]] bool isPending(void (Scene::*call)()) const {
        return isScheduled(timerKey(call));
    }

protected:
    explicit ExperimentScene(const ExperimentFrame& frame) : frame_(frame) {}

    // The experiment's own sprites, in the order of its layout.
    virtual void buildScene() = 0;
    // The panel items' slide-ins at play start.
    virtual void slideInPanelItems() = 0;
    // The experiment's rules for each touch phase; the touch point is set.
    // Every touch that begins while touch is on is claimed.
    void touchBegan() override = 0;
    void touchMoved() override = 0;
    void touchEnded() override = 0;
    // Work some experiments do when touch comes back on after a pause.
    virtual void touchBackOn() {}

    // --- building blocks ---
    // A sprite at a design position (times scaleX, scaleY), full size or
    // hidden as asked. Named for tests and node dumps.
    zv::Sprite* addSprite(const std::string& name, const std::string& file, zv::Vec2 design, int z = 0,
                          Initially initially = Initially::Shown, zv::Vec2 anchor = {0.5f, 0.5f});
    static void reveal(zv::Node* node);
    static void collapse(zv::Node* node);
    static void park(zv::Node* node);
    // Repeats forever [grow to 1.1 in 0.3 s, back in 0.3 s].
    static void pulse(zv::Node* node);
    // Waits `delay`, then pulses without end, as the first item of a row
    // does after its slide.
    static void pulseAfter(zv::Node* node, float delay);
    // A tool at work on its target: pushed in 50 units to the right in
    // 0.5 s, held 0.3 s, drawn back in 0.2 s, and 1 s later carried off
    // to the left, out of the scene.
    static void pushInAndLeave(zv::Node* tool);
    static void slideIn(zv::Node* item, const SlideIn& slide);
    // A hidden effect shown for one run of its animation: after `delay` it
    // appears at once, plays the animation and is gone at once.
    static void showForAnimation(zv::Node* effect, zv::Animate* animation, float delay);
    // A sprite drawn with its parent, at a point of the parent's image in the
    // image's own units: it shows only while its parent does.
    static zv::Sprite* addChildSprite(zv::Node* parent, const std::string& name, const std::string& file,
                                      zv::Vec2 local, unsigned char opacity = 255);
    // A frame animation of these files, built when it is needed and kept with
    // its action in the members given; returns the action.
    static zv::Animate* buildAnimation(zv::Animation*& animation, zv::Animate*& action,
                                       const std::vector<std::string>& files, float secondsPerFrame);
    // The hint marker waits `delay`, then moves to a layer point in `seconds`.
    void hintMarkerLater(float delay, zv::Vec2 at, float seconds = 0);
    // Cancels the hint marker's later moves still to come, as when the item
    // it was to show is picked before the marker got there.
    void cancelHintMarkerLater();
    // A row that arrives together: item i waits `step` less and moves `step`
    // longer than item i - 1, and `dxStep` further; only the first pulses.
    static void slideInRow(std::span<zv::Sprite* const> items, const SlideIn& first, float dxStep, float step);
    [[nodiscard]] static bool isIdle(const zv::Node* node);
    void pick(zv::Node* item, zv::Vec2 targetDesign);
    // Puts the carried item at the touch point and runs the drop test.
    bool dragAndTest(zv::Node* item, float leftOffset = 0);
    [[nodiscard]] bool dropTest(const zv::Node* item, float leftOffset = 0) const;
    // The cue (none if null), the burst at the hint marker, then the hint
    // marker and the panel item parked and the placed sprite revealed.
    void success(zv::Node* item, zv::Node* placed, const char* cue = frame::kCorrectCue);
    // The cue (none if null); the item, stopped wherever it was (a slide
    // still running, or stopped half-way by the pick), goes back to its shelf
    // place pulsing, below carried items.
    void wrongDrop(zv::Node* item, zv::Vec2 homeDesign, const char* cue = frame::kWrongCue);
    void pauseTouch(float seconds);
    void complete();
    unsigned playCue(const std::string& file);
    // The success burst, moved to a node's position and restarted.
    void burstAt(const zv::Node* node);

    // Carried items written as a table: each returns whether a row acted, so
    // that at most one rule applies per touch event.
    bool pickCarried(std::span<const Carry> carries);
    bool dragCarried(std::span<const Carry> carries);
    bool dropCarriedWrong(std::span<const Carry> carries);

    // One call of a member of the experiment, `seconds` from now. While one
    // is pending, scheduling the same member again adds nothing.
    template <class Scene>
    void after(float seconds, void (Scene::*call)()) {
        static_assert(std::is_base_of_v<ExperimentScene, Scene>);
        scheduleOnce([this, call](float) { (static_cast<Scene*>(this)->*call)(); }, seconds, timerKey(call));
    }

    // Members every experiment screen has.
    SettingPnl* settingPanel = nullptr;
    zv::ParticleSystem* successBurst = nullptr;
    zv::Sprite* background = nullptr;
    zv::Sprite* statusLamp = nullptr;
    zv::Animation* lampAnimation = nullptr;
    zv::Animate* lampAction = nullptr;
    zv::Sprite* panelBack = nullptr;
    zv::Animation* panelAnimation = nullptr;
    zv::Animate* panelAction = nullptr;
    zv::Sprite* panelFront = nullptr;
    zv::Sprite* hintMarker = nullptr;
    int stepIndex = -1;
    zv::MenuItemImage* detailItem = nullptr;
    zv::Menu* detailMenu = nullptr;

private:
    void buildHintMarker();
    // Off-screen, with Tab's place back on its middle for whatever it marks
    // next: a carry's drop ends here, right or wrong.
    void parkHintMarker();
    // A timer key that names a member function: its bytes.
    template <class Member>
    static std::string timerKey(Member member) {
        std::string key(sizeof member, '\0');
        std::memcpy(key.data(), &member, sizeof member);
        return key;
    }

    ExperimentFrame frame_;
};

inline zv::Vec2 design(zv::Vec2 at) { return design(at.x, at.y); }

// "bottle_ani_%d.png" with 1, 2, 2, 3: the frame files of an animation, a
// number repeated to hold its frame longer.
std::vector<std::string> frameFiles(const char* format, std::initializer_list<int> numbers);
// A file name formatted with one number ("color_bottle_%d.png", 3).
std::string numbered(const char* format, int number);
