#pragma once

#include "engine/scene/Layer.h"

// Level select: the row of experiments.
class LevelScene : public zv::Layer {
public:
    static LevelScene* create();
    static zv::Scene* createScene();
    bool init() override;

    // Starts the experiment of whichLevel (scheduled once after a selection).
    void playLvl();
};
