#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"

namespace zv {

// The largest capacity a particle system accepts (from code or a file).
inline constexpr size_t kMaxParticleCapacity = size_t{1} << 20;

// A colour with components from 0 to 1.
struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const ParticleColor&) const = default;
};

// What every new particle is made of. A variance widens its value evenly
// both ways: a life of 1 s with a variance of 0.25 s lasts 0.75 s to 1.25 s.
// docs/particles.md names the file key of each field.
struct ParticleConfig {
    // Emission lasts this many seconds after a reset: a one-shot. A negative
    // duration (kEmitForever) emits until the system is stopped.
    static constexpr float kEmitForever = -1;
    float duration = kEmitForever;
    // Particles per second while emitting.
    float emissionRate = 10;
    // Seconds.
    float life = 1, lifeVariance = 0;
    // Direction of the start velocity, degrees counter-clockwise from +x
    // (90 is straight up).
    float angle = 90, angleVariance = 0;
    // Design units per second.
    float speed = 100, speedVariance = 0;
    // Design units per second squared, the same for every particle.
    Vec2 gravity;
    // How far from the system's position (design units, each axis) a
    // particle may start.
    Vec2 positionVariance;
    // Side of the particle's square, design units; the size changes evenly
    // from start to finish over the particle's life.
    float startSize = 8, startSizeVariance = 0;
    float endSize = 8, endSizeVariance = 0;
    // The colour changes evenly from start to finish over the life.
    ParticleColor startColor;
    ParticleColor startColorVariance{0, 0, 0, 0};
    ParticleColor endColor;
    ParticleColor endColorVariance{0, 0, 0, 0};
    // When not empty, each particle picks one of these at random as the red,
    // green and blue of both its start and its finish colour (the colour
    // variances still apply); alpha still comes from startColor and endColor.
    // Confetti keeps its colour and fades.
    std::vector<Color3B> palette;
};

}  // namespace zv
