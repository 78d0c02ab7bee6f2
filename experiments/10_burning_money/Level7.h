#pragma once

#include <array>

#include "framework/ExperimentScene.h"

// Experiment 10, burning money: alcohol poured from a spoon into a glass of
// water, a banknote soaked in it, lifted out with tongs and lit twice; it
// burns with a blue flame and stays whole.
class Level7 : public ExperimentScene {
public:
    Level7();
    static Level7* create();
    static zv::Scene* createScene();

    // The pour, the drops and the lighter: the sound the step index asks for.
    void lighterSFX();
    void particle7Fun();

private:
    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void pourIntoSpoon();
    void tipSpoon();
    void liftNoteOut();
    void lightTheNote();

    // The six items carried from the shelf, in step order.
    std::array<Carry, 6> carries{};

    zv::Sprite* glassPanel = nullptr;
    zv::Sprite* alcoholPanel = nullptr;
    zv::Sprite* spoonPanel = nullptr;
    zv::Sprite* banknotePanel = nullptr;
    zv::Sprite* tongsPanel = nullptr;
    zv::Sprite* lighterPanel = nullptr;
    zv::Sprite* glassBack = nullptr;
    zv::Sprite* soakedNote = nullptr;
    zv::Sprite* glassWater = nullptr;
    zv::Sprite* glassFront = nullptr;
    zv::Sprite* spoon = nullptr;
    zv::Sprite* spoonAlcohol = nullptr;
    zv::Sprite* alcoholBottle = nullptr;
    zv::Sprite* alcoholStream = nullptr;
    zv::Sprite* banknote = nullptr;
    zv::Sprite* tongs = nullptr;
    zv::Sprite* noteInTongs = nullptr;
    zv::Sprite* lighter = nullptr;
    zv::Sprite* flame = nullptr;
    zv::Animation* streamAnimation = nullptr;
    zv::Animate* streamAction = nullptr;
    zv::Animation* flameAnimation = nullptr;
    zv::Animate* flameAction = nullptr;
};
