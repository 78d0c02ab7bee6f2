#pragma once

#include <array>

#include "framework/ExperimentScene.h"

// Experiment 6, balancing nuts: stack four soda cans into two pillars, lay a
// ruler across them with a magnet on it and one under it, set a glass
// between them, hang four hex nuts from the magnets and stand the chain of
// nuts on the glass's rim, where it keeps swinging.
class Level1 : public ExperimentScene {
public:
    Level1();
    static Level1* create();
    static zv::Scene* createScene();

    void particleFun();

private:
    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void secondWave();
    void thirdWave();
    void hangChain();
    void standChainOnGlass();

    // The twelve items carried from the shelf: four cans, the ruler, two
    // magnets, the glass and four nuts, one step each.
    std::array<Carry, 12> carries{};

    std::array<zv::Sprite*, 4> canPanels{};
    std::array<zv::Sprite*, 4> nutPanels{};
    zv::Sprite* rulerPanel = nullptr;
    std::array<zv::Sprite*, 2> magnetPanels{};
    zv::Sprite* glassPanel = nullptr;
    std::array<zv::Sprite*, 4> cans{};
    zv::Sprite* ruler = nullptr;
    std::array<zv::Sprite*, 2> magnets{};
    zv::Sprite* glass = nullptr;
    std::array<zv::Sprite*, 4> nuts{};
    // The four nuts hanging together as one image, carried at the last step.
    zv::Sprite* nutChain = nullptr;
};
