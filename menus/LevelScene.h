#pragma once

#include <string>
#include <vector>

#include "framework/Screen.h"

namespace zv {
class ScrollView;
class Sprite;
}  // namespace zv

// Level select: every experiment in a sideways-scrolling row that
// glides after a flick and comes to rest with a thumbnail in the middle,
// the arrow buttons under it that scroll it by one, and the home button back
// to the title screen.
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
    zv::Sprite* addButton(const std::string& name, const std::string& file, zv::Vec2 at);

    zv::Sprite* background = nullptr;
    zv::Sprite* homeButton = nullptr;
    zv::Sprite* leftArrow = nullptr;
    zv::Sprite* rightArrow = nullptr;
    // Slides sideways again and again, showing the swipe.
    zv::Sprite* swipeHand = nullptr;
    // One a row of the catalogue, in number order.
    std::vector<zv::Sprite*> thumbnails;
    zv::Layer* thumbnailLayer = nullptr;
    zv::ScrollView* scrollView = nullptr;
    // Where the touch came down: a lift far from it was a scroll.
    zv::Vec2 startPoint;
};
