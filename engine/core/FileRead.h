#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace zv {

enum class FileRead { Read, Missing, Unreadable, Directory, TooLarge };

// Reads a whole file with the system's calls, so that every failure (a
// directory, a missing file, no permission, an input error, more than
// `mostBytes`, which an endless stream such as /dev/zero would be) is told
// apart and none throws; `why` then says what went wrong.
FileRead readWholeFile(const std::string& path, std::string& bytes, std::string& why,
                       size_t mostBytes = std::numeric_limits<size_t>::max());

}  // namespace zv
