// The asset manifest reader on any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> problems;
    const zv::AssetManifest manifest =
        zv::AssetManifest::parse(std::string_view(reinterpret_cast<const char*>(data), size), problems);
    // Every image it lists has a size the game can hold.
    for (const std::string& name : manifest.files()) {
        const zv::Size made = manifest.imageSize(name);
        if (made.width < 0 || made.width > 16384 || made.height < 0 || made.height > 16384) __builtin_trap();
    }
    return 0;
}
