#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleConfig.h"

namespace zv {

class Texture;

// Emits particles from its position and draws them all in one batch of
// quads. Particles move freely: each starts at the system's position of the
// moment it is emitted and then lives in the parent's space, so moving the
// system later leaves the particles already out where they are. The system's
// own scale and rotation do not apply to its particles (scale 0 still hides
// them, as it hides any node).
//
// Particles advance only in update(dt), which the scheduler calls while the
// system is in the running scene and the director is not paused. The live
// particles are kept packed at the front of flat arrays, so a frame costs in
// proportion to the live particles only. The arrays grow with the live count
// (doubling, up to the capacity) and keep their size once grown, so a large
// capacity costs no memory until it is used and steady frames allocate
// nothing.
// docs/particles.md describes the behaviour and the file format.
class ParticleSystem : public Node {
public:
    // From a particle file, named relative to the asset folder. A missing or
    // malformed file is logged once and gives an empty, stopped system.
    static ParticleSystem* create(const std::string& file);
    // An emitting system of the default look (ParticleConfig's defaults).
    static ParticleSystem* createWithTotalParticles(size_t totalParticles);
    // A one-shot burst of colourful particles flying outwards from the
    // middle of the design space; done after about two seconds.
    static ParticleSystem* createExplosion();
    // Drops falling for ever from the whole width of the top edge of the
    // design space.
    static ParticleSystem* createRain();

    using Node::init;
    bool init(const std::string& file);
    bool init(size_t totalParticles);
    ParticleSystem();
    ~ParticleSystem() override;

    // Clears the live particles and starts emitting again from where the
    // system stands now.
    void resetSystem();
    // Stops emitting; live particles die out naturally.
    void stopSystem();
    // Emitting.
    [[nodiscard]] bool isActive() const { return active_; }
    // Not emitting and no particle alive.
    [[nodiscard]] bool isFinished() const { return !active_ && count_ == 0; }
    [[nodiscard]] size_t getParticleCount() const { return count_; }

    // The capacity (at most kMaxParticleCapacity). Live particles beyond a
    // smaller capacity are dropped.
    void setTotalParticles(size_t totalParticles);
    [[nodiscard]] size_t getTotalParticles() const { return total_; }

    // A finished system then takes itself out of its parent.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }

    // The particles' description; changes apply to particles emitted later.
    [[nodiscard]] const ParticleConfig& getConfig() const { return config_; }
    void setDuration(float seconds) { config_.duration = seconds; }
    void setEmissionRate(float particlesPerSecond) { config_.emissionRate = particlesPerSecond; }
    void setLife(float seconds, float variance = 0) { config_.life = seconds, config_.lifeVariance = variance; }
    void setAngle(float degrees, float variance = 0) { config_.angle = degrees, config_.angleVariance = variance; }
    void setSpeed(float speed, float variance = 0) { config_.speed = speed, config_.speedVariance = variance; }
    void setGravity(Vec2 gravity) { config_.gravity = gravity; }
    void setStartSize(float size, float variance = 0) {
        config_.startSize = size, config_.startSizeVariance = variance;
    }
    void setEndSize(float size, float variance = 0) { config_.endSize = size, config_.endSizeVariance = variance; }
    void setStartColor(ParticleColor color, ParticleColor variance = {0, 0, 0, 0}) {
        config_.startColor = color, config_.startColorVariance = variance;
    }
    void setEndColor(ParticleColor color, ParticleColor variance = {0, 0, 0, 0}) {
        config_.endColor = color, config_.endColorVariance = variance;
    }
    // Through the texture cache; a missing image is logged there and the
    // particles are drawn as plain coloured squares.
    void setTexture(const std::string& file);
    [[nodiscard]] Texture* getTexture() const { return texture_; }

    // Every system draws its own seed from a process-wide counter, so the
    // same run repeats exactly; this sets it.
    void setRandomSeed(uint64_t seed);
    // Systems made from now on take their seeds from the first again: a
    // launch of the game in a process that has run others (tests) then
    // draws as one in a fresh process.
    static void restartSeeds();

    void update(float dt) override;
    void draw(DrawContext& context, const AffineTransform& toWorld) override;
    void onEnter() override;
    void onExit() override;
    [[nodiscard]] std::string describeTexture() const override;

private:
    // One array per quantity, all of one length, in one block; particle i is
    // element i of every array.
    struct Particles {
        std::vector<float> storage;
        float *x = nullptr, *y = nullptr, *vx = nullptr, *vy = nullptr, *timeLeft = nullptr;
        float *size = nullptr, *sizeStep = nullptr;
        float *r = nullptr, *g = nullptr, *b = nullptr, *a = nullptr;
        float *rStep = nullptr, *gStep = nullptr, *bStep = nullptr, *aStep = nullptr;
        // Keeps the first particles that fit.
        void resize(size_t oldCount, size_t newCount);
        void copy(size_t from, size_t to);
    };

    // Makes room in the arrays for `needed` particles, within the capacity.
    void reserveParticles(size_t needed);
    void ageParticles(float dt);
    void emit(float dt);
    void emitParticle();
    uint32_t nextRandom();
    // Evenly in [-1, 1).
    float randomSigned();

    ParticleConfig config_;
    Particles particles_;
    size_t total_ = 0;
    // Particles the arrays hold room for: at least count_, at most total_.
    size_t allocated_ = 0;
    size_t count_ = 0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    // Emission time since the reset in engine ticks, and the particles due
    // but not yet emitted (a fraction of one).
    int64_t elapsedTicks_ = 0;
    double emitCredit_ = 0;
    uint64_t randomState_ = 0;
    Texture* texture_ = nullptr;
    // Four vertices for each particle the arrays hold room for.
    std::vector<Vertex> vertices_;
};

}  // namespace zv
