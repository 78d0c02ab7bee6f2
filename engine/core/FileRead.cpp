#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace zv {

FileRead readWholeFile(const std::string& path, std::string& bytes, std::string& why, size_t mostBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        why = std::strerror(error);
        return error == ENOENT ? FileRead::Missing : FileRead::Unreadable;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        why = "a directory";
        return FileRead::Directory;
    }
    const auto tooLarge = [&] {
        ::close(fd);
        bytes.clear();
        why = "larger than " + std::to_string(mostBytes) + " bytes";
        return FileRead::TooLarge;
    };
    if (info.st_size > 0 && static_cast<unsigned long long>(info.st_size) > mostBytes) return tooLarge();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = std::strerror(errno);
            ::close(fd);
            return FileRead::Unreadable;
        }
        if (static_cast<size_t>(got) > mostBytes - bytes.size()) return tooLarge();
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return FileRead::Read;
}

}  // namespace zv
