#pragma once

#include <string>

namespace zv {

enum class FileRead { Read, Missing, Unreadable, Directory };

// Reads a whole file with the system's calls, so that every failure (a
// directory, a missing file, no permission, an input error) is told apart
// and none throws; `why` then says what went wrong.
FileRead readWholeFile(const std::string& path, std::string& bytes, std::string& why);

}  // namespace zv
