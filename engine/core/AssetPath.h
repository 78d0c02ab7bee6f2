#pragma once

#include <string>

namespace zv {

// Resolves a bare asset name against the asset folder. Names that would
// leave the folder (absolute, or with "..") resolve to an empty string.
std::string resolveAssetPath(const std::string& root, const std::string& file);

}  // namespace zv
