#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace zv {

// The asset folder's manifest ("manifest.txt", written by the asset build):
// every file made for the game, one a line, `image WIDTH HEIGHT NAME` or
// `file NAME`; `#` starts a comment line. A file missing at run time is
// still known, and a missing or damaged image stands in at its size.
class AssetManifest {
public:
    static constexpr const char* kFileName = "manifest.txt";

    // Reads a manifest's text. A line that is neither form is skipped and
    // described in `problems`.
    static AssetManifest parse(std::string_view text, std::vector<std::string>& problems);
    // The manifest of an asset folder; an empty one when the folder has none
    // (problems in it are logged).
    static AssetManifest read(const std::string& assetRoot);

    [[nodiscard]] bool found() const { return found_; }
    // Every file's name, in the manifest's order.
    [[nodiscard]] const std::vector<std::string>& files() const { return files_; }
    // The size an image was made at; 0 x 0 for a name that is not an image
    // of the manifest.
    [[nodiscard]] Size imageSize(const std::string& name) const;

private:
    bool found_ = false;
    std::vector<std::string> files_;
    std::map<std::string, Size, std::less<>> imageSizes_;
};

}  // namespace zv
