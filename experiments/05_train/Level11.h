#pragma once

#include <array>

#include "framework/ExperimentScene.h"

namespace zv {
class FiniteTimeAction;
}

// Experiment 5, electric train: lay a copper spring, put a battery below it,
// fix a magnet to each end, and drop the battery with its magnets into the
// spring twice: it runs through on its own.
class Level11 : public ExperimentScene {
public:
    Level11();
    static Level11* create();
    static zv::Scene* createScene();

    void springSFX();
    void particle11Fun();

private:
    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    // Drops the train into the spring's mouth and sends it on the run.
    void runTrain(zv::FiniteTimeAction* run);

    // The spring, the battery, the magnets and each magnet onto the battery.
    std::array<Carry, 5> carries{};

    zv::Sprite* springPanel = nullptr;
    zv::Sprite* batteryPanel = nullptr;
    zv::Sprite* magnetPanel = nullptr;
    zv::Sprite* springBack = nullptr;
    zv::Sprite* springFront = nullptr;
    zv::Sprite* battery = nullptr;
    zv::Sprite* train = nullptr;
    zv::Sprite* magnet1 = nullptr;
    zv::Sprite* magnet2 = nullptr;
    zv::Sprite* leftMagnetCap = nullptr;
    zv::Sprite* rightMagnetCap = nullptr;
};
