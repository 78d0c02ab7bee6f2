#include "framework/GameFiles.h"

#include <set>
#include <span>

#include "app/SceneRegistry.h"
#include "engine/core/AssetManifest.h"
#include "engine/core/AssetPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/platform/null/Png.h"
#include "engine/time/Director.h"
#include "framework/Catalogue.h"

namespace {

bool endsWith(const std::string& name, const char* tail) {
    const std::string end = tail;
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// What is wrong with one file, or an empty string.
std::string problemWith(const std::string& root, const std::string& name, const zv::AssetManifest& manifest) {
    const std::string path = zv::resolveAssetPath(root, name);
    std::string bytes;
    std::string why;
    switch (zv::readWholeFile(path, bytes, why)) {
        case zv::FileRead::Read:
            break;
        case zv::FileRead::Missing:
            return "is missing";
        case zv::FileRead::Directory:
            return "is a directory";
        case zv::FileRead::Unreadable:
            return "cannot be read (" + why + ")";
    }
    if (endsWith(name, ".png")) {
        const std::span<const unsigned char> png(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        const auto header = zv::pngHeaderSize(png);
        if (!header) return "is not a PNG";
        if (!zv::pngChunksIntact(png)) return "is cut short or damaged";
        const zv::Size made = manifest.imageSize(name);
        if (made.width > 0 &&
            (header->width != static_cast<int>(made.width) || header->height != static_cast<int>(made.height)))
            return zv::format("is %d x %d, not the %d x %d it was made at", header->width, header->height,
                              static_cast<int>(made.width), static_cast<int>(made.height));
    } else if ((endsWith(name, ".wav") || endsWith(name, ".mp3") || endsWith(name, ".ogg")) &&
               !zv::looksLikeSound(path)) {
        return "is not a sound file";
    }
    return {};
}

}  // namespace

std::vector<std::string> checkGameFiles() {
    const zv::TextureCache& textures = zv::Director::getInstance().getTextureCache();
    const zv::AssetManifest& manifest = textures.manifest();
    if (!manifest.found())
        zv::warn("no %s in the asset folder \"%s\": only the catalogue's files are checked",
                 zv::AssetManifest::kFileName, textures.assetRoot().c_str());
    std::vector<std::string> names = manifest.files();
    for (int number = 1; number <= 12; ++number) {
        names.push_back(thumbnailFile(number));
        if (scenes::hasExperiment(number)) names.push_back(detailScreenFile(number));
    }
    std::vector<std::string> bad;
    std::set<std::string> checked;
    for (const std::string& name : names) {
        if (!checked.insert(name).second) continue;
        const std::string problem = problemWith(textures.assetRoot(), name, manifest);
        if (problem.empty()) continue;
        zv::warn("game file \"%s\" %s", name.c_str(), problem.c_str());
        bad.push_back(name);
    }
    return bad;
}
