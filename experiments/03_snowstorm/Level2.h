#pragma once

#include <array>

#include "framework/ExperimentScene.h"

// Experiment 3, colour snowstorm: six small glasses filled from a jug and
// coloured with drops, polymer powder spooned into six big glasses, and each
// coloured glass poured onto it, where the water swells into coloured snow.
class Level2 : public ExperimentScene {
public:
    static constexpr int kGlasses = 6;

    Level2();
    static Level2* create();
    static zv::Scene* createScene();

    void pwdrSFX();
    void dropSFX();
    void wtrSFX();
    void smallGlassTextureChange();
    void jugTextureChange();
    void spoonTextureChange();
    void particle2Fun();

    // The glass the current step works on, 0 (left) to 5.
    [[nodiscard]] int getGlassIndex() const { return glassIndex; }

private:
    using Row = std::array<zv::Sprite*, kGlasses>;

    void buildScene() override;
    void slideInPanelItems() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

    // The two rows of glasses stood on the table, as carried items.
    void buildGlassRows();
    // Moves on to the next glass; true when that finished the row, the count
    // then starting again from the left.
    bool nextGlassEndsRow();
    void successCue();
    // Lets go of the finger that made a correct drop: the rest of its touch
    // is not heard, so lifting it is never a wrong drop; touches are heard
    // again from the next frame.
    void letGoOfTouch();

    void pickJug();
    void pourJug();
    void slideInColourBottles();
    void pickColourBottle();
    void dropColour();
    void putColourBottleBack();
    void pickSpoon();
    void tipSpoon();
    void putSpoonBack();
    void pickColouredGlass();
    void pourColouredGlass();
    void putColouredGlassBack();
    // The small glass's front, back and water, which stand for the coloured
    // glass until it is picked.
    [[nodiscard]] std::array<zv::Sprite*, 3> smallGlassParts(int glass) const;

    int glassIndex = 0;
    // The glass the last spoon drop served: its powder shows the burst.
    int spoonedGlass = 0;
    unsigned snowSoundHandle = 0;
    zv::Animation* jugAnimation = nullptr;
    zv::Animate* jugAction = nullptr;
    zv::Animation* glassPourAnimation = nullptr;
    zv::Animate* glassPourAction = nullptr;

    std::array<Carry, kGlasses> smallGlassCarries{};
    std::array<Carry, kGlasses> bigGlassCarries{};

    Row smallGlassPanel{};
    Row bigGlassPanel{};
    Row colorBottlePanel{};
    zv::Sprite* spoonPanel = nullptr;
    zv::Sprite* jugPanel = nullptr;
    zv::Sprite* powderBowlPanel = nullptr;
    Row emptySmallGlass{};
    Row smallGlassBack{};
    Row smallGlassFront{};
    Row water{};
    Row colouredGlass{};
    Row bigGlassBack{};
    Row bigGlassFront{};
    Row powder{};
    Row colouredWater{};
    Row snowLayer1{};
    Row snowLayer2{};
    Row colorBottle{};
    Row colourTargetMarker{};
    Row drop{};
    Row tippingSpoon{};
    Row loadedSpoon{};
};
