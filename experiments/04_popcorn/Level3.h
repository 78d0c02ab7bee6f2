#pragma once

#include <array>

#include "framework/ExperimentScene.h"

// Experiment 4, dancing popcorn: stand a glass of water, tip a bowl of
// popcorn into it, pour vinegar in, spoon baking powder in; the water fizzes
// and the popcorn dances.
class Level3 : public ExperimentScene {
public:
    static constexpr int kKernels = 15;

    Level3();
    static Level3* create();
    static zv::Scene* createScene();

    // The drop and pour sounds, chosen by the step index.
    void soundSFX();
    void particle3Fun();

private:
    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void touchBackOn() override;
    void tipPopcornIn();
    void tipBowl();
    void flyKernels();
    void pourVinegar();
    void spoonPowderIn();
    void bringPowderAndSpoon();
    void fizzAndDance();

    // The carried items in step order; the popcorn bowl's drop is its own.
    std::array<Carry, 5> carries{};

    zv::Sprite* glassPanel = nullptr;
    zv::Sprite* popcornBowlPanel = nullptr;
    zv::Sprite* vinegarBottlePanel = nullptr;
    zv::Sprite* spoonPanel = nullptr;
    zv::Sprite* powderBowlPanel = nullptr;
    zv::Sprite* glassBack = nullptr;
    zv::Sprite* glassPowder = nullptr;
    zv::Sprite* water = nullptr;
    zv::Sprite* glassFront = nullptr;
    zv::Sprite* bowlBack = nullptr;
    std::array<zv::Sprite*, kKernels> kernels{};
    std::array<zv::Vec2, kKernels> glassSpots{};
    zv::Sprite* bowlFront = nullptr;
    zv::Sprite* vinegarBottle = nullptr;
    zv::Sprite* powderBowlBack = nullptr;
    zv::Sprite* bowlPowder = nullptr;
    zv::Sprite* powderBowlFront = nullptr;
    zv::Sprite* spoon = nullptr;
    zv::Sprite* spoonPowder = nullptr;
    zv::Animation* bowlBackAnimation = nullptr;
    zv::Animate* bowlBackAction = nullptr;
    zv::Animation* bowlFrontAnimation = nullptr;
    zv::Animate* bowlFrontAction = nullptr;
    zv::Animation* vinegarAnimation = nullptr;
    zv::Animate* vinegarAction = nullptr;
};
