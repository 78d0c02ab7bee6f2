#pragma once

#include <array>

#include "framework/Screen.h"

namespace zv {
class ScrollView;
class Sprite;
}  // namespace zv

// Level select: the twelve experiments in a sideways-scrolling row, and the
// home button back to the title screen.
class LevelScene : public Screen {
public:
    static LevelScene* create();
    static zv::Scene* createScene();
    bool init() override;

    // Starts the experiment of whichLevel (scheduled once after a selection).
    void playLvl();

    void onKeyReleased(zv::KeyCode key) override;

private:
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    bool selectThumbnailAt(zv::Vec2 layerPoint);

    zv::Sprite* background = nullptr;
    zv::Sprite* homeButton = nullptr;
    std::array<zv::Sprite*, 12> thumbnails{};
    zv::Layer* thumbnailLayer = nullptr;
    zv::ScrollView* scrollView = nullptr;
    // Where the touch came down: a lift far from it was a scroll.
    zv::Vec2 startPoint;
};
