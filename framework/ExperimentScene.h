#pragma once

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/Layer.h"

namespace zv {
class Animate;
class Animation;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Menu;
class MenuItemImage;
class ParticleSystem;
class Sprite;
}  // namespace zv

class SettingPnl;

// The values in which the experiment screens' shared frame differs.
struct ExperimentFrame {
    int experiment = 0;            // written into whichLevel
    int panelFrontZ = 100;         // the shelf's front lip
    float hintPulseHalf = 0.3f;    // each half of the hint marker's pulse
    int panelAnimationRepeats = 6; // flickers of the shelf at play start
    int detailMenuZ = 250;         // the detail screen, above the shelf's lip
    // Whether play start clicks before or after opening the intro popup.
    bool clickBeforeIntro = true;
};

// The frame every experiment screen shares: background, status lamp, shelf,
// hint marker, success burst, detail screen, play start with the settings
// panel and intro popup, the touch switch, the back key, and the building
// blocks (pick, drag, drop test, success, wrong drop, pause, completion) in
// which each experiment writes its steps. An experiment adds its own
// sprites, slide-ins and step rules.
class ExperimentScene : public zv::Layer {
public:
    bool init() override;

    void instructionScreen();
    void viewStart(zv::Ref* sender);
    void animationPnl();
    void setTouchOn();
    void clickedSound();
    // Moves the success burst to the hint marker and restarts it.
    void burstAtHintMarker();

    bool onTouchBegan(zv::Touch* touch) final;
    void onTouchMoved(zv::Touch* touch) final;
    void onTouchEnded(zv::Touch* touch) final;
    void onKeyReleased(zv::KeyCode key) final;

    [[nodiscard]] int getStepIndex() const { return stepIndex; }
    [[nodiscard]] SettingPnl* getSettingPanel() const { return settingPanel; }
    [[nodiscard]] zv::Sprite* getHintMarker() const { return hintMarker; }
    [[nodiscard]] bool isTouchOn() const;
    // A hidden sprite has horizontal scale 0.
    [[nodiscard]] static bool isHidden(const zv::Node* node);

protected:
    explicit ExperimentScene(const ExperimentFrame& frame) : frame_(frame) {}

    // The experiment's own sprites, in the order of its layout.
    virtual void buildScene() = 0;
    // The panel items' slide-ins at play start.
    virtual void slideInPanelItems() = 0;
    // The experiment's rules for each touch phase; the touch point is set.
    virtual void touchBegan() = 0;
    virtual void touchMoved() = 0;
    virtual void touchEnded() = 0;

    // --- building blocks ---
    // A sprite at a design position (times scaleX, scaleY) with full scale,
    // or hidden (horizontal scale 0). Named for tests and node dumps.
    zv::Sprite* addSprite(const std::string& name, const std::string& file, zv::Vec2 design, int z, bool hidden);
    static void reveal(zv::Node* node);
    static void collapse(zv::Node* node);
    static void park(zv::Node* node);
    // Repeats forever [grow to 1.1 in 0.3 s, back in 0.3 s].
    static void pulse(zv::Node* node);
    // A panel item's slide-in: optional delay, a move by (dx, 0), then for
    // the first item of a scene a pulse without end.
    static void slideIn(zv::Node* item, float delay, float dx, float seconds, bool pulseAfter);
    [[nodiscard]] bool inside(const zv::Node* node) const;
    [[nodiscard]] static bool isIdle(const zv::Node* node);
    void pick(zv::Node* item, zv::Vec2 targetDesign);
    // Puts the carried item at the touch point and runs the drop test.
    bool dragAndTest(zv::Node* item, float leftOffset = 0);
    [[nodiscard]] bool dropTest(const zv::Node* item, float leftOffset = 0) const;
    void success(zv::Node* item, zv::Node* placed);
    void wrongDrop(zv::Node* item, zv::Vec2 homeDesign);
    void pauseTouch(float seconds);
    void complete();
    void setTouchEnabled(bool on);
    void playCue(const std::string& file);
    // The success burst, moved to a node's position and restarted.
    void burstAt(const zv::Node* node);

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
    zv::EventListenerKeyboard* keyListener = nullptr;
    zv::EventListenerTouchOneByOne* touchListener = nullptr;
    zv::Vec2 touchPoint;

private:
    void convertTouch(const zv::Touch* touch);
    ExperimentFrame frame_;
};

// Design coordinates times the layout factors.
zv::Vec2 design(float x, float y);
