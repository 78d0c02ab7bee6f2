// The particle file reader on any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/ParticleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zv::ParticleFileContents contents;
    std::string error;
    const bool ok = zv::parseParticleFile(std::string_view(reinterpret_cast<const char*>(data), size), contents, error);
    // A file is read, or it is refused with one line saying why.
    if (ok == error.empty()) return 0;
    __builtin_trap();
}
