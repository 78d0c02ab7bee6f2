#include "engine/scene/TransitionFade.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"

namespace zv {

TransitionFade* TransitionFade::create(float seconds, Scene* incoming, Color3B color) {
    return createAutoreleased<TransitionFade>(seconds, incoming, color);
}

bool TransitionFade::init(float seconds, Scene* incoming, Color3B color) {
    if (!incoming || !Scene::init()) return false;
    incoming_ = incoming;
    incoming_->retain();
    color_ = color;
    duration_ = std::max<Ticks>(1, ticksFromSeconds(seconds));
    return true;
}

TransitionFade::~TransitionFade() {
    if (outgoing_) {
        outgoing_->cleanup();
        outgoing_->release();
    }
    if (incoming_) incoming_->release();
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    Director::getInstance().getEventDispatcher().setTouchesEnabled(false);
    incoming_->onEnter();
    scheduleUpdate();
}

void TransitionFade::setOutgoing(Scene* outgoing) {
    if (outgoing) outgoing->retain();
    if (outgoing_) outgoing_->release();
    outgoing_ = outgoing;
}

void TransitionFade::onExit() {
    Scene::onExit();
    Director::getInstance().getEventDispatcher().setTouchesEnabled(true);
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    if (!finished_ && incoming_->isRunning()) {
        incoming_->onExit();
        incoming_->cleanup();
    }
    if (outgoing_ && outgoing_->isRunning()) outgoing_->onExit();
}

void TransitionFade::update(float) {
    if (finished_) return;
    elapsed_ += Director::getInstance().getFrameTicks();
    if (elapsed_ < duration_) return;
    finished_ = true;
    if (outgoing_) {
        outgoing_->onExit();
        outgoing_->cleanup();
        outgoing_->release();
        outgoing_ = nullptr;
    }
    Director::getInstance().finishTransition(this, incoming_);
}

void TransitionFade::visit(DrawContext& context, const AffineTransform& parentToWorld) {
    const bool firstHalf = elapsed_ * 2 < duration_;
    Scene* shown = firstHalf ? outgoing_ : incoming_;
    if (shown) shown->visit(context, parentToWorld);
    // Colour rises to full over the first half and falls over the second.
    const double half = static_cast<double>(duration_) / 2;
    const double into = static_cast<double>(firstHalf ? elapsed_ : duration_ - elapsed_);
    const auto alpha = static_cast<unsigned char>(std::clamp(into / half, 0.0, 1.0) * 255.0);
    Vertex quad[4];
    makeQuad(quad, parentToWorld, getContentSize(), {color_.r, color_.g, color_.b, alpha});
    context.renderer->drawQuads(nullptr, quad, 1);
}

}  // namespace zv
