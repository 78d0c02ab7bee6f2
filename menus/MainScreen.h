#pragma once

#include "engine/scene/Layer.h"

// The title screen.
class MainScreen : public zv::Layer {
public:
    static MainScreen* create();
    static zv::Scene* createScene();
    bool init() override;
};
