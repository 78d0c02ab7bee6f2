#pragma once

#include <array>

#include "framework/ExperimentScene.h"

// Experiment 8, flammable gas: a bucket of soap water and a methane bottle;
// four taps connect the hose, open the valve so that gas bubbles foam up,
// and take the bottle away; a lighter brought to the bubbles burns them.
class Level5 : public ExperimentScene {
public:
    Level5();
    static Level5* create();
    static zv::Scene* createScene();

    // The lighter's sound, only once its flame is lit.
    void lighterSFX();
    void particle5Fun();

private:
    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void workTheBottle();
    void openValve();
    void takeBottleAway();
    void lightTheBubbles();

    // The bucket, the gas bottle and the lighter, carried from the shelf.
    std::array<Carry, 3> carries{};

    zv::Sprite* soapBucketPanel = nullptr;
    zv::Sprite* gasBottlePanel = nullptr;
    zv::Sprite* lighterPanel = nullptr;
    zv::Sprite* bucketBack = nullptr;
    zv::Sprite* bucketWater = nullptr;
    zv::Sprite* bubbles = nullptr;
    zv::Sprite* pipeEnd = nullptr;
    zv::Sprite* bucketFront = nullptr;
    zv::Sprite* gasBottle = nullptr;
    zv::Sprite* valve = nullptr;
    zv::Sprite* gasPipe = nullptr;
    zv::Sprite* lighter = nullptr;
    zv::Sprite* flame = nullptr;
    zv::Animation* bubbleAnimation = nullptr;
    zv::Animate* bubbleAction = nullptr;
    zv::Animation* flameAnimation = nullptr;
    zv::Animate* flameAction = nullptr;
};
