#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

// The images of each screen, as the asset build lists them ("screens.txt":
// a screen's title, a tab and an image's file name on each line; `#` starts
// a comment line). A screen about to start has them decoded beforehand.
class ScreenImages {
public:
    static constexpr const char* kFileName = "screens.txt";

    static ScreenImages parse(std::string_view text);
    // An empty list where the asset folder has none.
    static ScreenImages read(const std::string& assetRoot);

    // The images of every screen whose title starts with `prefix`, in the
    // list's order.
    [[nodiscard]] std::vector<std::string> imagesOf(std::string_view prefix) const;

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace zv
