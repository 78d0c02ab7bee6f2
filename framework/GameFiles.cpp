#include "framework/GameFiles.h"

#include <cstdlib>
#include <set>
#include <span>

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
        case zv::FileRead::TooLarge:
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

// Each file the check reads: the manifest's, then the catalogue's for the
// experiments that can start, each once.
std::vector<std::string> filesToCheck(const zv::AssetManifest& manifest) {
    std::vector<std::string> names = manifest.files();
    for (const ExperimentEntry& entry : experiments()) {
        names.push_back(thumbnailFile(entry.number));
        if (entry.createScene) names.push_back(detailScreenFile(entry.number));
    }
    std::set<std::string> seen;
    std::erase_if(names, [&](const std::string& name) { return !seen.insert(name).second; });
    return names;
}

// Reads only files: safe on any thread.
std::vector<GameFileProblem> problemsIn(const std::string& root, const zv::AssetManifest& manifest,
                                        const std::vector<std::string>& names) {
    std::vector<GameFileProblem> problems;
    for (const std::string& name : names)
        if (std::string why = problemWith(root, name, manifest); !why.empty()) problems.push_back({name, why});
    return problems;
}

std::vector<std::string> warnAbout(const std::string& root, bool manifestFound,
                                   const std::vector<GameFileProblem>& problems) {
    if (!manifestFound)
        zv::warn("no %s in the asset folder \"%s\": only the catalogue's files are checked",
                 zv::AssetManifest::kFileName, root.c_str());
    std::vector<std::string> bad;
    for (const GameFileProblem& problem : problems) {
        zv::warn("game file \"%s\" %s", problem.name.c_str(), problem.why.c_str());
        bad.push_back(problem.name);
    }
    return bad;
}

// The texture cache reads the manifest too, and reports what is wrong with
// it: read here, its problems are left to the cache.
zv::AssetManifest manifestIn(const std::string& root) {
    std::string text;
    std::string why;
    if (zv::readWholeFile(zv::resolveAssetPath(root, zv::AssetManifest::kFileName), text, why) != zv::FileRead::Read)
        return {};
    std::vector<std::string> problems;
    return zv::AssetManifest::parse(text, problems);
}

}  // namespace

std::string defaultAssetRoot() {
    if (const char* dir = std::getenv("ZORVIA_ASSETS"); dir && *dir) return dir;
    return ZORVIA_ASSET_DIR;
}

std::vector<std::string> checkGameFiles() {
    const zv::TextureCache& textures = zv::Director::getInstance().getTextureCache();
    const zv::AssetManifest& manifest = textures.manifest();
    return warnAbout(textures.assetRoot(), manifest.found(),
                     problemsIn(textures.assetRoot(), manifest, filesToCheck(manifest)));
}

GameFilesCheck::GameFilesCheck(const std::string& assetRoot) : root_(assetRoot) {
    zv::AssetManifest manifest = manifestIn(root_);
    manifestFound_ = manifest.found();
    // The registry is read here, on the caller's thread; the thread reads
    // only files.
    std::vector<std::string> names = filesToCheck(manifest);
    problems_ =
        std::async(std::launch::async, [root = root_, manifest = std::move(manifest), names = std::move(names)] {
            return problemsIn(root, manifest, names);
        });
}

GameFilesCheck::~GameFilesCheck() {
    if (problems_.valid()) problems_.wait();
}

std::vector<std::string> GameFilesCheck::finish() {
    if (!problems_.valid()) return {};
    return warnAbout(root_, manifestFound_, problems_.get());
}
