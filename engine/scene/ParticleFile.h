#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scene/ParticleConfig.h"

namespace zv {

// The contents of a particle file (format in docs/particles.md).
struct ParticleFileContents {
    ParticleConfig config;
    size_t totalParticles = 100;
    // Empty when the file names no texture.
    std::string textureFile;
};

// Reads a particle file's text. On bad input returns false and sets `error`
// to one line saying what is wrong and on which line of the file.
bool parseParticleFile(std::string_view text, ParticleFileContents& out, std::string& error);

}  // namespace zv
