#include "engine/core/AssetManifest.h"

#include <charconv>

#include "engine/core/AssetPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace zv {

namespace {

// The largest side an image of the game may have.
constexpr int kLargestSide = 16384;

// Takes the next word (up to a space) off the front of `rest`.
std::string_view nextWord(std::string_view& rest) {
    const size_t space = rest.find(' ');
    const std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    return word;
}

bool parseSide(std::string_view word, int& side) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), side);
    return error == std::errc() && end == word.data() + word.size() && side >= 1 && side <= kLargestSide;
}

}  // namespace

AssetManifest AssetManifest::parse(std::string_view text, std::vector<std::string>& problems) {
    AssetManifest manifest;
    manifest.found_ = true;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::string_view rest = line;
        const std::string_view kind = nextWord(rest);
        int width = 0, height = 0;
        if (kind == "image" && parseSide(nextWord(rest), width) && parseSide(nextWord(rest), height) && !rest.empty()) {
            manifest.imageSizes_.emplace(rest, Size{static_cast<float>(width), static_cast<float>(height)});
        } else if (kind != "file" || rest.empty()) {
            problems.push_back(
                format("%s line %d is neither `image WIDTH HEIGHT NAME` nor `file NAME`", kFileName, number));
            continue;
        }
        manifest.files_.emplace_back(rest);
    }
    return manifest;
}

AssetManifest AssetManifest::read(const std::string& assetRoot) {
    std::string text;
    std::string why;
    if (readWholeFile(resolveAssetPath(assetRoot, kFileName), text, why) != FileRead::Read) return {};
    std::vector<std::string> problems;
    AssetManifest manifest = parse(text, problems);
    for (const std::string& problem : problems) warn("%s", problem.c_str());
    return manifest;
}

Size AssetManifest::imageSize(const std::string& name) const {
    const auto found = imageSizes_.find(name);
    return found == imageSizes_.end() ? Size{} : found->second;
}

}  // namespace zv
