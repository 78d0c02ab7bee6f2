// The font map reader on any text, then a few faces looked up in it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/FontTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zv::setLogToStderr(false);
    zv::FontTable table;
    table.read(std::string(reinterpret_cast<const char*>(data), size));
    for (const char* face : {"PineappleDemo", "Arial", "x.ttf", ""}) {
        const std::string path = table.fontFileFor(face);
        // A face resolves inside the asset folder or to the default font.
        if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/')) __builtin_trap();
    }
    return 0;
}
