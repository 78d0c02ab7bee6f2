#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace zv {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class ScrollView;
class Sprite;
}  // namespace zv

// Level select: the twelve experiments in a sideways-scrolling row, and the
// home button back to the title screen.
class LevelScene : public zv::Layer {
public:
    static LevelScene* create();
    static zv::Scene* createScene();
    bool init() override;

    // Starts the experiment of whichLevel (scheduled once after a selection).
    void playLvl();
    void clickedSound();

    bool onTouchBegan(zv::Touch* touch) override;
    void onTouchMoved(zv::Touch* touch) override;
    void onTouchEnded(zv::Touch* touch) override;
    void onKeyReleased(zv::KeyCode key) override;

    [[nodiscard]] bool isTouchOn() const;

private:
    void convertTouch(const zv::Touch* touch);
    bool selectThumbnailAt(zv::Vec2 layerPoint);

    zv::Sprite* background = nullptr;
    zv::Sprite* homeButton = nullptr;
    std::array<zv::Sprite*, 12> thumbnails{};
    int selectedIndex = 0;
    zv::EventListenerKeyboard* keyListener = nullptr;
    zv::Layer* thumbnailLayer = nullptr;
    zv::ScrollView* scrollView = nullptr;
    zv::EventListenerTouchOneByOne* touchListener = nullptr;
    zv::Vec2 currentPoint;
    zv::Vec2 startPoint;
};
