#pragma once

#include <array>

#include "framework/ExperimentScene.h"

// Experiment 12, ketchup packet diver: a ketchup packet in a closed bottle of
// water sinks when the bottle is squeezed and rises when it is let go.
class Level9 : public ExperimentScene {
public:
    Level9();
    static Level9* create();
    static zv::Scene* createScene();

    void wtrSFX();
    void particle9Fun();

private:
    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

    void pourWater();
    void closeBottle();
    // One of the four taps on the bottle: squeeze, release, squeeze, release.
    void pressBottle();
    void squeeze();
    void release();
    // The bottle's back, water, top and cap, shown or hidden together while
    // the pressed bottle stands in for them.
    void showBottleLayers(bool shown);
    // The packet sinks (dy < 0) or rises, starting half a second later.
    void movePacket(float dy);

    // The bottle, the packet, the jug and the cap, carried from the shelf.
    std::array<Carry, 4> carries{};

    zv::Sprite* bottlePanel = nullptr;
    zv::Sprite* packetPanel = nullptr;
    zv::Sprite* jugPanel = nullptr;
    zv::Sprite* capPanel = nullptr;
    zv::Sprite* bottleBack = nullptr;
    zv::Sprite* sunkenPacket = nullptr;
    zv::Sprite* bottleWater = nullptr;
    zv::Sprite* bottleTop = nullptr;
    zv::Sprite* squeezedBottle = nullptr;
    zv::Sprite* bottleCap = nullptr;
    zv::Sprite* ketchupPacket = nullptr;
    zv::Sprite* jug = nullptr;
    zv::Animation* jugPourAnimation = nullptr;
    zv::Animate* jugPourAction = nullptr;
    zv::Animation* waterAnimation = nullptr;
    zv::Animate* waterAction = nullptr;
};
