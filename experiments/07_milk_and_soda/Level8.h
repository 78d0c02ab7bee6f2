#pragma once

#include <array>

#include "framework/ExperimentScene.h"

namespace zv {
class Label;
}

// Experiment 7, milk and soda: stand a cola bottle on the table, put a milk
// carton beside it, take the cap off, pour the milk in and close the bottle;
// then four taps on the bottle shake it and let 10, 20, 30 and 45 minutes go
// by while the milk separates in the cola.
class Level8 : public ExperimentScene {
public:
    Level8();
    static Level8* create();
    static zv::Scene* createScene();

    // The next stage of the milk separating, with its caption.
    void textureChange();
    void wtrSFX();
    void swipenSFX();
    void particle8Fun();

private:
    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void putCartonBeside();
    void takeCapOff();
    void pickCap();
    void pourMilk();
    void closeBottle();
    void shakeBottle();

    // The cola bottle, and the milk carton carried as its twin.
    std::array<Carry, 2> carries{};

    zv::Sprite* colaBottlePanel = nullptr;
    zv::Sprite* milkPacketPanel = nullptr;
    zv::Sprite* bottleBack = nullptr;
    zv::Sprite* colaLiquid = nullptr;
    zv::Sprite* milkLayer = nullptr;
    zv::Sprite* bottleTop = nullptr;
    // The whole bottle in one image, once it is closed again.
    zv::Sprite* mixedBottle = nullptr;
    zv::Sprite* bottleCap = nullptr;
    zv::Sprite* milkPacket = nullptr;
    zv::Sprite* clock = nullptr;
    zv::Label* timeLabel = nullptr;
    zv::Animation* pourAnimation = nullptr;
    zv::Animate* pourAction = nullptr;
    zv::Animation* clockAnimation = nullptr;
    zv::Animate* clockAction = nullptr;
};
