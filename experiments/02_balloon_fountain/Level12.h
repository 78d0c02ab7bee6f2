#pragma once

#include <array>

#include "framework/ExperimentScene.h"

// Experiment 2, balloon fountain: stand a bottle in a tray, make a hole in
// it, push a straw in and glue it, fill the bottle through a funnel and pull
// a balloon over its mouth: the air in the balloon pushes the water out
// through the straw in a fountain.
class Level12 : public ExperimentScene {
public:
    Level12();
    static Level12* create();
    static zv::Scene* createScene();

    void bottleTextureChange();
    void wtrSFX();
    void particle12Fun();

private:
    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void pierceBottle();
    void glueStraw();
    void fillBottle();
    void playFountain();

    // The eight items carried from the shelf, one step each.
    std::array<Carry, 8> carries{};

    zv::Sprite* trayPanel = nullptr;
    zv::Sprite* waterBottlePanel = nullptr;
    zv::Sprite* screwdriverPanel = nullptr;
    zv::Sprite* strawPanel = nullptr;
    zv::Sprite* gluePanel = nullptr;
    zv::Sprite* funnelPanel = nullptr;
    zv::Sprite* jugPanel = nullptr;
    zv::Sprite* balloonPanel = nullptr;
    zv::Sprite* trayBack = nullptr;
    zv::Sprite* trayWater = nullptr;
    zv::Sprite* trayFront = nullptr;
    zv::Sprite* holePatch = nullptr;
    zv::Sprite* bottleWater = nullptr;
    zv::Sprite* bottleFront = nullptr;
    zv::Sprite* screwdriver = nullptr;
    zv::Sprite* straw = nullptr;
    zv::Sprite* waterJet = nullptr;
    zv::Sprite* glueTube = nullptr;
    zv::Sprite* glueDrop = nullptr;
    zv::Sprite* funnelBack = nullptr;
    zv::Sprite* heldFunnel = nullptr;
    zv::Sprite* jug = nullptr;
    zv::Sprite* funnelFront = nullptr;
    zv::Sprite* balloon = nullptr;
    zv::Animation* pourAnimation = nullptr;
    zv::Animate* pourAction = nullptr;
    zv::Animation* fillAnimation = nullptr;
    zv::Animate* fillAction = nullptr;
    zv::Animation* jetAnimation = nullptr;
    zv::Animate* jetAction = nullptr;
    zv::Animation* balloonAnimation = nullptr;
    zv::Animate* balloonAction = nullptr;
    zv::Animation* drainAnimation = nullptr;
    zv::Animate* drainAction = nullptr;
};
