#pragma once

#include <array>

#include "framework/ExperimentScene.h"

// Experiment 9, tornado in a bottle: stand the full bottle, fit the nozzle,
// put the empty bottle on top, turn the pair and let the water swirl down.
class Level4 : public ExperimentScene {
public:
    Level4();
    static Level4* create();
    static zv::Scene* createScene();

    void bothBottleTextureChange();
    void wtrSFX();
    void particle4Fun();

private:
    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void turnBottles();
    void releaseTornado();
    void rockArrow();

    // The three items carried from the shelf, one step each.
    std::array<Carry, 3> carries{};

    zv::Sprite* fullBottlePanel = nullptr;
    zv::Sprite* emptyBottlePanel = nullptr;
    zv::Sprite* nozzlePanel = nullptr;
    zv::Sprite* lowerBottle = nullptr;
    zv::Sprite* upperBottle = nullptr;
    zv::Sprite* nozzle = nullptr;
    zv::Sprite* joinedBottles = nullptr;
    zv::Sprite* arrow = nullptr;
    zv::Animation* tornadoAnimation = nullptr;
    zv::Animate* tornadoAction = nullptr;
};
