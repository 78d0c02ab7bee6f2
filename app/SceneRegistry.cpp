#include "app/SceneRegistry.h"

namespace scenes {

namespace {

struct Registry {
    Factory titleScreen = nullptr;
    Factory levelSelect = nullptr;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

zv::Scene* build(Factory factory) { return factory ? factory() : nullptr; }

}  // namespace

void setTitleScreen(Factory factory) { registry().titleScreen = factory; }
void setLevelSelect(Factory factory) { registry().levelSelect = factory; }

zv::Scene* titleScreen() { return build(registry().titleScreen); }
zv::Scene* levelSelect() { return build(registry().levelSelect); }

}  // namespace scenes
