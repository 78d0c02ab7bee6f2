#include "app/SceneRegistry.h"

#include <map>

namespace scenes {

namespace {

struct Registry {
    Factory titleScreen = nullptr;
    Factory levelSelect = nullptr;
    std::map<int, Factory> experiments;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

zv::Scene* build(Factory factory) { return factory ? factory() : nullptr; }

}  // namespace

void setTitleScreen(Factory factory) { registry().titleScreen = factory; }
void setLevelSelect(Factory factory) { registry().levelSelect = factory; }
void setExperiment(int number, Factory factory) { registry().experiments[number] = factory; }

zv::Scene* titleScreen() { return build(registry().titleScreen); }
zv::Scene* levelSelect() { return build(registry().levelSelect); }

zv::Scene* experiment(int number) {
    const auto found = registry().experiments.find(number);
    return found == registry().experiments.end() ? nullptr : build(found->second);
}

bool hasExperiment(int number) {
    const auto found = registry().experiments.find(number);
    return found != registry().experiments.end() && found->second;
}

}  // namespace scenes
