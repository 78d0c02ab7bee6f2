#pragma once

#include <string>
#include <string_view>

namespace zv {

// Writes a whole file so that it is either written whole or reported as
// failed, with `why` saying what went wrong: a regular file (or a new one)
// is written beside its place and renamed over it once complete, so that a
// full disk leaves no cut file behind; a device or a pipe (/dev/full,
// /dev/stdout) is written straight, its every error reported.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& why);

}  // namespace zv
