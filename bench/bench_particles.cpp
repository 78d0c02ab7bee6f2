#include "bench/bench_particles.h"

#include <chrono>
#include <cstdio>

#include "engine/platform/Platform.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr size_t kCapacity = 131070;
constexpr float kFrame = 1.0f / 60.0f;

using Clock = std::chrono::steady_clock;

// Draws nothing: what is left of a draw is the vertex generation.
class DiscardingRenderer : public zv::Renderer {
public:
    [[nodiscard]] bool active() const override { return true; }
    void setDesignSize(zv::Size) override {}
    void beginFrame() override {}
    void drawQuads(const zv::ImageData*, const zv::Vertex* vertices, size_t quadCount) override {
        quads += quadCount;
        // Read a vertex so the work cannot be dropped as unused.
        if (quadCount) checksum += vertices[0].x;
    }
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }

    size_t quads = 0;
    double checksum = 0;
};

// Held here rather than by the autorelease pool, so each system's memory
// goes as soon as its figures are printed.
class OwnedSystem {
public:
    explicit OwnedSystem(float emissionRate, float life) {
        system_->init(kCapacity);
        system_->setEmissionRate(emissionRate);
        system_->setLife(life, life / 2);
        system_->setAngle(90, 180);
        system_->setSpeed(120, 60);
        system_->setGravity({0, -50});
        system_->setStartSize(12, 4);
        system_->setEndSize(4, 2);
        system_->setStartColor({1, 0.8f, 0.3f, 1}, {0.2f, 0.2f, 0.2f, 0});
        system_->setEndColor({1, 0.4f, 0.3f, 0});
        system_->setPosition(512, 384);
    }
    OwnedSystem(const OwnedSystem&) = delete;
    OwnedSystem& operator=(const OwnedSystem&) = delete;
    ~OwnedSystem() { system_->release(); }
    zv::ParticleSystem* operator->() const { return system_; }

private:
    zv::ParticleSystem* system_ = new zv::ParticleSystem();
};

// Nanoseconds for `frames` calls of `work`.
template <class Work>
double timeFrames(int frames, Work&& work) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) work();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

void benchFewLive() {
    // About ten alive at any time: ten a second, each living about a second.
    OwnedSystem system(10, 1);
    for (int i = 0; i < 600; ++i) system->update(kFrame);
    const int frames = 2'000'000;
    size_t live = 0;
    const double ns = timeFrames(frames, [&] {
        system->update(kFrame);
        live += system->getParticleCount();
    });
    std::printf("particles: update, capacity %zu, %.1f live on average: %.1f ns per frame\n", kCapacity,
                static_cast<double>(live) / frames, ns / frames);
}

void benchAllLive() {
    // The whole capacity in the first frame, living far longer than the run.
    OwnedSystem system(static_cast<float>(kCapacity) * 60, 1e6f);
    system->update(kFrame);
    const size_t live = system->getParticleCount();
    const int frames = 300;
    const double ns = timeFrames(frames, [&] { system->update(kFrame); });
    std::printf("particles: update, %zu live: %.2f ns per particle (%.0f us per frame)\n", live,
                ns / frames / static_cast<double>(live), ns / frames / 1000);

    DiscardingRenderer renderer;
    zv::DrawContext context{&renderer};
    const zv::AffineTransform toWorld = system->getNodeToParentTransform();
    system->draw(context, toWorld);
    const double drawNs = timeFrames(frames, [&] { system->draw(context, toWorld); });
    std::printf("particles: draw vertices, %zu live: %.2f ns per particle (%.0f us per frame)\n", live,
                drawNs / frames / static_cast<double>(live), drawNs / frames / 1000);
}

void benchChurn() {
    // A full system where particles die and are born every frame.
    OwnedSystem system(static_cast<float>(kCapacity), 1);
    for (int i = 0; i < 180; ++i) system->update(kFrame);
    const int frames = 300;
    size_t live = 0;
    const double ns = timeFrames(frames, [&] {
        system->update(kFrame);
        live += system->getParticleCount();
    });
    const double averageLive = static_cast<double>(live) / frames;
    std::printf("particles: update, %.0f live on average, dying and being born: %.2f ns per particle\n", averageLive,
                ns / frames / averageLive);
}

}  // namespace

void benchParticles() {
    benchFewLive();
    benchAllLive();
    benchChurn();
}
