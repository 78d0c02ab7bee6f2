#pragma once

#include "engine/scene/Layer.h"

namespace zv {

// Fades the outgoing scene to a colour, then the incoming one in from it.
// The outgoing scene keeps running until the fade ends: touches are held
// back meanwhile, keys still go to it (a back key can still leave at once).
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float seconds, Scene* incoming, Color3B color = Color3B::black());
    bool init(float seconds, Scene* incoming, Color3B color);
    ~TransitionFade() override;

    // The scene being replaced; it goes on running until the fade ends.
    void setOutgoing(Scene* outgoing);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(DrawContext& context, const AffineTransform& parentToWorld) override;

    [[nodiscard]] Scene* incoming() const { return incoming_; }
    [[nodiscard]] Scene* outgoing() const { return outgoing_; }
    [[nodiscard]] std::string contentClassName() const override { return incoming_->contentClassName(); }
    [[nodiscard]] float duration() const { return secondsFromTicks(duration_); }

private:
    // A fade is made with its duration and scene; the bare init is not one.
    using Scene::init;
    Scene* incoming_ = nullptr;
    Scene* outgoing_ = nullptr;
    Color3B color_;
    Ticks duration_ = 0;
    Ticks elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace zv
