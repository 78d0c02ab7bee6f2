#pragma once

#include <array>

#include "framework/ExperimentScene.h"

// Experiment 1, bouncing bubbles: stand a bucket, drill a hole in it, fit a
// hose, pour in hot water and two pieces of dry ice, close it, lay a towel
// and bring soap water; two taps send the smoke through the hose into a
// bubble on the towel, and a tap bursts it.
class Level10 : public ExperimentScene {
public:
    Level10();
    static Level10* create();
    static zv::Scene* createScene();

    void bktTextureChange();
    void wtrSFX();
    void particle10Fun();

private:
    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void pickDryIce();
    // A piece of dry ice dropped over the bucket falls into the first empty slot.
    void dropDryIce();
    void drillHole();
    void pourHotWater();
    void dipHose();
    void blowBubble();
    void burstBubble();

    // The bucket, drill, hose, jug, lid, towel and soap bowl, carried from
    // the shelf one step each; the dry ice has its own rules.
    std::array<Carry, 7> carries{};

    zv::Sprite* bucketPanel = nullptr;
    zv::Sprite* gasPipePanel = nullptr;
    zv::Sprite* drillPanel = nullptr;
    zv::Sprite* jugPanel = nullptr;
    zv::Sprite* dryIceBowlPanel = nullptr;
    zv::Sprite* capPanel = nullptr;
    zv::Sprite* towelPanel = nullptr;
    zv::Sprite* soapBowlPanel = nullptr;
    zv::Sprite* bucketBack = nullptr;
    zv::Sprite* hotWater = nullptr;
    zv::Sprite* bucketSmoke = nullptr;
    zv::Sprite* bucketTop = nullptr;
    zv::Sprite* holeMarker = nullptr;
    zv::Sprite* cap = nullptr;
    zv::Sprite* drill = nullptr;
    zv::Sprite* gasPipe = nullptr;
    zv::Sprite* pipeFog = nullptr;
    zv::Sprite* soapBubble = nullptr;
    zv::Sprite* jug = nullptr;
    std::array<zv::Sprite*, 2> dryIce{};
    zv::Sprite* fallingDryIce = nullptr;
    zv::Sprite* towel = nullptr;
    zv::Sprite* soapWaterBack = nullptr;
    zv::Sprite* soapWaterFront = nullptr;
    zv::Animation* fogAnimation = nullptr;
    zv::Animate* fogAction = nullptr;
    zv::Animation* pourAnimation = nullptr;
    zv::Animate* pourAction = nullptr;
    zv::Animation* waterAnimation = nullptr;
    zv::Animate* waterAction = nullptr;
    zv::Animation* burstAnimation = nullptr;
    zv::Animate* burstAction = nullptr;
};
