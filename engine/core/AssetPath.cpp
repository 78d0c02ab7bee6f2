#include "engine/core/AssetPath.h"

namespace zv {

std::string resolveAssetPath(const std::string& root, const std::string& file) {
    if (file.empty() || file[0] == '/' || file.find("..") != std::string::npos) return {};
    if (root.empty()) return file;
    return root.back() == '/' ? root + file : root + "/" + file;
}

}  // namespace zv
