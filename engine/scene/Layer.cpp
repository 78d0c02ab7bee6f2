#include "engine/scene/Layer.h"

#include "engine/time/Director.h"

namespace zv {

namespace {
void fillWindow(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint({0.5f, 0.5f});
    node.setContentSize(Director::getInstance().getWinSize());
}
}  // namespace

Layer* Layer::create() { return createAutoreleased<Layer>(); }
bool Layer::init() {
    fillWindow(*this);
    return true;
}

Scene* Scene::create() { return createAutoreleased<Scene>(); }
bool Scene::init() {
    fillWindow(*this);
    return true;
}

Scene* wrapInScene(Node* layer) {
    Scene* scene = Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

std::string Scene::contentClassName() const {
    return getChildren().empty() ? className() : getChildren().front()->className();
}

}  // namespace zv
