#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace zv {

class Texture;

// A frame animation: image files shown one after another, a fixed delay per
// frame.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<std::string>& files, float delayPerFrame, unsigned loops = 1);
    bool init(const std::vector<std::string>& files, float delayPerFrame, unsigned loops);
    ~Animation() override;
    // When set, the sprite goes back to the image it had before the animation.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    [[nodiscard]] bool restoresOriginalFrame() const { return restoreOriginalFrame_; }
    [[nodiscard]] const std::vector<Texture*>& frames() const { return frames_; }
    [[nodiscard]] float delayPerFrame() const { return delay_; }
    [[nodiscard]] unsigned loops() const { return loops_; }

private:
    std::vector<Texture*> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Shows the frames of an Animation on a Sprite target.
class Animate : public FiniteTimeAction {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Animation* animation_ = nullptr;
    Texture* original_ = nullptr;
    int lastFrame_ = -1;
};

}  // namespace zv
