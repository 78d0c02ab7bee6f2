#include "engine/core/ScreenImages.h"

#include "engine/core/AssetPath.h"
#include "engine/core/FileRead.h"

namespace zv {

ScreenImages ScreenImages::parse(std::string_view text) {
    ScreenImages list;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string_view::npos || tab + 1 == line.size()) continue;
        list.entries_.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return list;
}

ScreenImages ScreenImages::read(const std::string& assetRoot) {
    std::string text;
    std::string why;
    const std::string path = resolveAssetPath(assetRoot, kFileName);
    if (path.empty() || readWholeFile(path, text, why) != FileRead::Read) return {};
    return parse(text);
}

std::vector<std::string> ScreenImages::imagesOf(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& [screen, image] : entries_)
        if (screen.rfind(prefix, 0) == 0) out.push_back(image);
    return out;
}

}  // namespace zv
