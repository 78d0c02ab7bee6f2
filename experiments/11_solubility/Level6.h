#pragma once

#include <array>

#include "framework/ExperimentScene.h"

// Experiment 11, solubility: set out three glasses of water, then tip a spoon
// of sugar, of salt and of sand into them; two dissolve, the sand stays.
class Level6 : public ExperimentScene {
public:
    Level6();
    static Level6* create();
    static zv::Scene* createScene();

    void textureChange();
    void wtrSFX();
    void particle6Fun();

    [[nodiscard]] int getSetIndex() const { return setIndex; }

private:
    static constexpr int kSets = 3;

    // One set: a glass carried to its place, then the spoon on its plate
    // carried over it and tipped in.
    struct Set {
        zv::Sprite* glassPanel = nullptr;
        zv::Sprite* platePanel = nullptr;
        zv::Sprite* spoonPanel = nullptr;
        zv::Sprite* glassBack = nullptr;
        zv::Sprite* glassWater = nullptr;
        zv::Sprite* substance = nullptr;
        zv::Sprite* glassFront = nullptr;
        zv::Sprite* loadedSpoon = nullptr;
    };

    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

    // The glasses, the plates or the spoons, sliding in as a row.
    void slideInSetRow(zv::Sprite* Set::*item, float firstDelay, bool pulseFirst);
    void glassPlaced();
    void secondWave();
    void spoonPoured();
    [[nodiscard]] zv::Vec2 glassReturnPlace(const zv::Sprite* glass) const;

    std::array<Set, kSets> sets{};
    // The glasses, then the spoons, carried one set at a time.
    std::array<Carry, kSets> glassCarries{};
    std::array<Carry, kSets> spoonCarries{};
    // The set whose glass or spoon is current; 3 once the last spoon is in.
    int setIndex = 0;
    // Where the current glass stood when it was picked (layer coordinates).
    zv::Vec2 pickPosition;
};
