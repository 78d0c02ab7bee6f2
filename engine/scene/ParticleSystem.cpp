#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleFile.h"
#include "engine/scene/Texture.h"
#include "engine/time/Director.h"
#include "engine/time/Ticks.h"

namespace zv {

namespace {

constexpr float kPi = 3.14159265358979f;
// A process-wide counter gives every system its own seed, the same in
// every run.
uint64_t gNextSeed = 1;

constexpr size_t kExplosionParticles = 700;
constexpr size_t kRainDrops = 400;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

unsigned char toByte(float unit) { return static_cast<unsigned char>(clamp01(unit) * 255.0f + 0.5f); }

ParticleColor vary(ParticleColor base, ParticleColor variance, float dr, float dg, float db, float da) {
    return {clamp01(base.r + variance.r * dr), clamp01(base.g + variance.g * dg), clamp01(base.b + variance.b * db),
            clamp01(base.a + variance.a * da)};
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return !in.bad();
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) { return createAutoreleased<ParticleSystem>(file); }

ParticleSystem* ParticleSystem::createWithTotalParticles(size_t totalParticles) {
    return createAutoreleased<ParticleSystem>(totalParticles);
}

ParticleSystem* ParticleSystem::createExplosion() {
    ParticleSystem* system = createWithTotalParticles(kExplosionParticles);
    ParticleConfig& c = system->config_;
    // The whole capacity in a tenth of a second.
    c.duration = 0.1f;
    c.emissionRate = static_cast<float>(kExplosionParticles) / c.duration;
    c.life = 1.5f;
    c.lifeVariance = 0.5f;
    c.angle = 90;
    c.angleVariance = 180;
    c.speed = 200;
    c.speedVariance = 60;
    c.startSize = 14;
    c.startSizeVariance = 6;
    c.endSize = 4;
    c.endSizeVariance = 2;
    // Wide colour variances: every hue, reds a little favoured; they fade out.
    c.startColor = {0.75f, 0.5f, 0.5f, 1};
    c.startColorVariance = {0.25f, 0.5f, 0.5f, 0};
    c.endColor = {0.5f, 0.5f, 0.5f, 0};
    c.endColorVariance = {0.5f, 0.5f, 0.5f, 0};
    const Size win = Director::getInstance().getWinSize();
    system->setPosition(win.width / 2, win.height / 2);
    return system;
}

ParticleSystem* ParticleSystem::createRain() {
    ParticleSystem* system = createWithTotalParticles(kRainDrops);
    ParticleConfig& c = system->config_;
    c.duration = ParticleConfig::kEmitForever;
    c.life = 3.5f;
    c.lifeVariance = 0.5f;
    // As many drops a second as keep the capacity about full.
    c.emissionRate = static_cast<float>(kRainDrops) / c.life;
    c.angle = 270;
    c.angleVariance = 5;
    c.speed = 220;
    c.speedVariance = 50;
    c.gravity = {0, -40};
    c.startSize = 6;
    c.startSizeVariance = 2;
    c.endSize = 4;
    c.endSizeVariance = 1;
    c.startColor = {0.75f, 0.85f, 1, 0.9f};
    c.startColorVariance = {0.1f, 0.1f, 0, 0.1f};
    c.endColor = {0.75f, 0.85f, 1, 0.5f};
    const Size win = Director::getInstance().getWinSize();
    system->setPosition(win.width / 2, win.height);
    c.positionVariance = {win.width / 2, 0};
    return system;
}

ParticleSystem::ParticleSystem() { setRandomSeed(gNextSeed++); }

void ParticleSystem::restartSeeds() { gNextSeed = 1; }

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

bool ParticleSystem::init(size_t totalParticles) {
    setTotalParticles(totalParticles);
    return true;
}

bool ParticleSystem::init(const std::string& file) {
    const std::string path = resolveAssetPath(Director::getInstance().getTextureCache().assetRoot(), file);
    std::string text;
    std::string error;
    ParticleFileContents contents;
    if (path.empty()) {
        error = "the name is not inside the asset folder";
    } else if (!readWholeFile(path, text)) {
        error = "cannot read " + path;
    } else if (parseParticleFile(text, contents, error)) {
        config_ = std::move(contents.config);
        setTotalParticles(contents.totalParticles);
        if (!contents.textureFile.empty()) setTexture(contents.textureFile);
        return true;
    }
    warn("cannot load particle file \"%s\": %s", file.c_str(), error.c_str());
    active_ = false;
    return true;
}

void ParticleSystem::Particles::resize(size_t oldCount, size_t newCount) {
    static constexpr float* Particles::*kArrays[] = {
        &Particles::x,    &Particles::y,        &Particles::vx,    &Particles::vy,    &Particles::timeLeft,
        &Particles::size, &Particles::sizeStep, &Particles::r,     &Particles::g,     &Particles::b,
        &Particles::a,    &Particles::rStep,    &Particles::gStep, &Particles::bStep, &Particles::aStep};
    // The arrays start an odd number of 64-byte lines apart: the same
    // element of every array then falls in a different cache set. Arrays a
    // power of two apart would all compete for one set and miss on every
    // access.
    constexpr size_t kLine = 64 / sizeof(float);
    size_t lines = (newCount + kLine - 1) / kLine;
    if (lines % 2 == 0) ++lines;
    const size_t stride = newCount ? lines * kLine : 0;
    std::vector<float> grown(stride * std::size(kArrays));
    const size_t kept = std::min(oldCount, newCount);
    for (size_t k = 0; k < std::size(kArrays); ++k) {
        float* array = grown.data() + k * stride;
        if (kept) std::copy(this->*kArrays[k], this->*kArrays[k] + kept, array);
        this->*kArrays[k] = array;
    }
    storage.swap(grown);
}

void ParticleSystem::Particles::copy(size_t from, size_t to) {
    for (float* array : {x, y, vx, vy, timeLeft, size, sizeStep, r, g, b, a, rStep, gStep, bStep, aStep})
        array[to] = array[from];
}

void ParticleSystem::setTotalParticles(size_t totalParticles) {
    total_ = std::min(totalParticles, kMaxParticleCapacity);
    count_ = std::min(count_, total_);
    if (allocated_ <= total_) return;
    particles_.resize(count_, total_);
    allocated_ = total_;
    vertices_.resize(4 * allocated_);
    vertices_.shrink_to_fit();
}

void ParticleSystem::reserveParticles(size_t needed) {
    needed = std::min(needed, total_);
    if (needed <= allocated_) return;
    // Doubling keeps the copies few; the smallest block spares a burst of a
    // few particles several steps.
    constexpr size_t kFewest = 64;
    const size_t grown = std::min(total_, std::max({needed, 2 * allocated_, kFewest}));
    particles_.resize(count_, grown);
    allocated_ = grown;
}

void ParticleSystem::setTexture(const std::string& file) {
    Texture* texture = Director::getInstance().getTextureCache().addImage(file);
    texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

std::string ParticleSystem::describeTexture() const { return texture_ ? texture_->name() : std::string(); }

void ParticleSystem::setRandomSeed(uint64_t seed) {
    randomState_ = seed;
    nextRandom();
}

// PCG32 (O'Neill): small, fast and the same on every platform.
uint32_t ParticleSystem::nextRandom() {
    const uint64_t old = randomState_;
    randomState_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<uint32_t>(old >> 59);
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

float ParticleSystem::randomSigned() {
    // The top 24 bits: exactly representable in a float.
    return static_cast<float>(nextRandom() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    count_ = 0;
    elapsedTicks_ = 0;
    emitCredit_ = 0;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCredit_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    if (!(dt > 0)) return;
    ageParticles(dt);
    if (active_) emit(dt);
    // The parent may hold the last reference: nothing may follow this.
    if (autoRemoveOnFinish_ && isFinished() && getParent()) removeFromParent();
}

void ParticleSystem::ageParticles(float dt) {
    Particles& p = particles_;
    // Dead particles first, each replaced by the last live one, so the
    // live ones stay packed at the front.
    size_t i = 0;
    while (i < count_) {
        p.timeLeft[i] -= dt;
        if (p.timeLeft[i] > 0) {
            ++i;
        } else {
            --count_;
            p.copy(count_, i);
        }
    }
    // Then one plain pass over the survivors.
    const float gx = config_.gravity.x * dt, gy = config_.gravity.y * dt;
    for (i = 0; i < count_; ++i) {
        p.vx[i] += gx;
        p.vy[i] += gy;
        p.x[i] += p.vx[i] * dt;
        p.y[i] += p.vy[i] * dt;
        p.size[i] += p.sizeStep[i] * dt;
        p.r[i] += p.rStep[i] * dt;
        p.g[i] += p.gStep[i] * dt;
        p.b[i] += p.bStep[i] * dt;
        p.a[i] += p.aStep[i] * dt;
    }
}

void ParticleSystem::emit(float dt) {
    // Emission time counts in engine ticks so that a burst of N frames emits
    // exactly its duration's worth, with no float drift.
    const Ticks step = ticksFromSeconds(dt);
    const bool oneShot = config_.duration >= 0;
    const Ticks duration = oneShot ? ticksFromSeconds(config_.duration) : 0;
    const Ticks emitting = oneShot ? std::clamp<Ticks>(duration - elapsedTicks_, 0, step) : step;
    elapsedTicks_ += step;
    emitCredit_ +=
        static_cast<double>(emitting) * std::max(0.0f, config_.emissionRate) / static_cast<double>(kTicksPerSecond);
    // A rate kept in a float may fall a hair short of a whole particle.
    const double due = std::floor(emitCredit_ + 1e-3);
    emitCredit_ -= due;
    // Particles due while the system is full are dropped, not saved up.
    const size_t room = total_ - count_;
    const size_t n = due >= static_cast<double>(room) ? room : static_cast<size_t>(due);
    reserveParticles(count_ + n);
    for (size_t k = 0; k < n; ++k) emitParticle();
    if (oneShot && elapsedTicks_ >= duration) active_ = false;
}

void ParticleSystem::emitParticle() {
    const ParticleConfig& c = config_;
    Particles& p = particles_;
    const size_t i = count_++;
    const Vec2 source = getPosition();
    p.x[i] = source.x + c.positionVariance.x * randomSigned();
    p.y[i] = source.y + c.positionVariance.y * randomSigned();
    const float radians = (c.angle + c.angleVariance * randomSigned()) * kPi / 180.0f;
    const float speed = c.speed + c.speedVariance * randomSigned();
    p.vx[i] = std::cos(radians) * speed;
    p.vy[i] = std::sin(radians) * speed;
    const float life = std::max(0.0f, c.life + c.lifeVariance * randomSigned());
    p.timeLeft[i] = life;
    // Size and colour move evenly from start to finish over the life; a
    // particle of no life dies at its first update.
    const float perSecond = life > 0 ? 1.0f / life : 0.0f;
    const float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * randomSigned());
    const float endSize = std::max(0.0f, c.endSize + c.endSizeVariance * randomSigned());
    p.size[i] = startSize;
    p.sizeStep[i] = (endSize - startSize) * perSecond;
    ParticleColor startBase = c.startColor;
    ParticleColor endBase = c.endColor;
    if (!c.palette.empty()) {
        const Color3B pick = c.palette[nextRandom() % c.palette.size()];
        startBase.r = endBase.r = static_cast<float>(pick.r) / 255.0f;
        startBase.g = endBase.g = static_cast<float>(pick.g) / 255.0f;
        startBase.b = endBase.b = static_cast<float>(pick.b) / 255.0f;
    }
    const float r0 = randomSigned(), g0 = randomSigned(), b0 = randomSigned(), a0 = randomSigned();
    const ParticleColor start = vary(startBase, c.startColorVariance, r0, g0, b0, a0);
    const float r1 = randomSigned(), g1 = randomSigned(), b1 = randomSigned(), a1 = randomSigned();
    const ParticleColor end = vary(endBase, c.endColorVariance, r1, g1, b1, a1);
    p.r[i] = start.r;
    p.g[i] = start.g;
    p.b[i] = start.b;
    p.a[i] = start.a;
    p.rStep[i] = (end.r - start.r) * perSecond;
    p.gStep[i] = (end.g - start.g) * perSecond;
    p.bStep[i] = (end.b - start.b) * perSecond;
    p.aStep[i] = (end.a - start.a) * perSecond;
}

void ParticleSystem::draw(DrawContext& context, const AffineTransform& toWorld) {
    if (count_ == 0 || getOpacity() == 0 || !context.renderer) return;
    // Particles live in the parent's space: take the system's own transform
    // back out.
    const AffineTransform parentToWorld = toWorld * getNodeToParentTransform().inverse();
    if (vertices_.size() < 4 * allocated_) vertices_.resize(4 * allocated_);
    const Particles& p = particles_;
    const float opacity = static_cast<float>(getOpacity()) / 255.0f;
    const ImageData* image = texture_ && texture_->valid() ? &texture_->image() : nullptr;
    // The square shows the whole image; of it, the part the backend holds
    // is drawn: its sides as fractions from -1 (left, bottom) to 1.
    float left = -1, right = 1, bottom = -1, top = 1;
    if (image && image->trimmed) {
        const PixelBox& held = image->held;
        const auto w = static_cast<float>(image->width), h = static_cast<float>(image->height);
        left = 2 * static_cast<float>(held.left) / w - 1;
        right = 2 * static_cast<float>(held.left + held.width) / w - 1;
        top = 1 - 2 * static_cast<float>(held.top) / h;
        bottom = 1 - 2 * static_cast<float>(held.top + held.height) / h;
    }
    for (size_t i = 0; i < count_; ++i) {
        const float half = 0.5f * std::max(0.0f, p.size[i]);
        const Vec2 centre = parentToWorld.apply({p.x[i], p.y[i]});
        // Half the quad's sides, as they run in world space.
        const Vec2 across{parentToWorld.a * half, parentToWorld.b * half};
        const Vec2 up{parentToWorld.c * half, parentToWorld.d * half};
        const Color4B color{toByte(p.r[i]), toByte(p.g[i]), toByte(p.b[i]), toByte(p.a[i] * opacity)};
        Vertex* quad = &vertices_[4 * i];
        // Bottom-left, bottom-right, top-left, top-right; image rows run
        // top-down.
        const Vec2 corner[4] = {centre + across * left + up * bottom, centre + across * right + up * bottom,
                                centre + across * left + up * top, centre + across * right + up * top};
        quad[0] = {corner[0].x, corner[0].y, 0, 1, color};
        quad[1] = {corner[1].x, corner[1].y, 1, 1, color};
        quad[2] = {corner[2].x, corner[2].y, 0, 0, color};
        quad[3] = {corner[3].x, corner[3].y, 1, 0, color};
    }
    context.renderer->drawQuads(image, vertices_.data(), count_);
}

}  // namespace zv
