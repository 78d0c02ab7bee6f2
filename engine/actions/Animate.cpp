/*
 * Loads image files into retained textures and shows them one by one on a sprite as ticks pass.
 * Animation holds the frames and their timing, while Animate keeps what belongs to one run: the
 * frame last shown and the texture the sprite had at the start. That texture is taken anew at each
 * start, and stop puts it back if the animation asks for it.
 */
#include "engine/actions/Animate.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/time/Director.h"

namespace zv {

Animation* Animation::create(const std::vector<std::string>& files, float delayPerFrame, unsigned loops) {
    return createAutoreleased<Animation>(files, delayPerFrame, loops);
}

bool Animation::init(const std::vector<std::string>& files, float delayPerFrame, unsigned loops) {
    if (files.empty()) return false;
    delay_ = delayPerFrame;
    // Zero loops counts as one, so the total in update is at least one frame and total - 1 is a
    // valid index.
    loops_ = std::max(1u, loops);
    TextureCache& cache = Director::getInstance().getTextureCache();
    for (const std::string& file : files) {
        Texture* texture = cache.addImage(file);
        texture->retain();
        frames_.push_back(texture);
    }
    return true;
}

Animation::~Animation() {
    for (Texture* t : frames_) t->release();
}

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    animation_->retain();
    // The delay is turned into ticks before multiplying, so the duration is a whole number of
    // frame delays: 3 frames and 2 loops last six of them.
    duration_ = ticksFromSeconds(animation->delayPerFrame()) * static_cast<Ticks>(animation->frames().size()) *
                static_cast<Ticks>(animation->loops());
    return true;
}

Animate::~Animate() {
    if (original_) original_->release();
    if (animation_) animation_->release();
}

void Animate::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // No frame has index -1, so the first update sets a texture even when it lands on frame 0.
    lastFrame_ = -1;
    if (original_) original_->release();
    original_ = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(target); sprite && sprite->getTexture()) {
        original_ = sprite->getTexture();
        original_->retain();
    }
}

void Animate::update(float /*t*/) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    const auto& frames = animation_->frames();
    const auto count = static_cast<long>(frames.size());
    const long total = count * static_cast<long>(animation_->loops());
    // Counted in whole ticks so a frame change lands exactly on its tick; the
    // end shows the last frame.
    const Ticks perFrame = std::max<Ticks>(1, ticksFromSeconds(animation_->delayPerFrame()));
    // With 3 frames, 2 loops and 10 ticks a frame, 45 elapsed ticks give index 4, which is frame 1
    // of the second loop; 60 ticks would give 6 and are held at 5, frame 2.
    const long index = std::min<long>(total - 1, static_cast<long>(elapsed_ / perFrame));
    int frame = static_cast<int>(index % count);
    if (frame != lastFrame_) {
        sprite->setTexture(frames[static_cast<size_t>(frame)]);
        lastFrame_ = frame;
    }
}

void Animate::stop() {
    // The manager calls stop() for a cancelled action too, so the old image also comes back when
    // the animation is cut short.
    if (animation_->restoresOriginalFrame() && original_)
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setTexture(original_);
}

}  // namespace zv
