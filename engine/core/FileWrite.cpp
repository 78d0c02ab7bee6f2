#include "engine/core/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zv {

namespace {

bool writeAll(int fd, std::string_view bytes, std::string& why) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            why = put < 0 ? std::strerror(errno) : "nothing could be written";
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

// Writes to an open descriptor and closes it, whatever happens.
bool writeAndClose(int fd, std::string_view bytes, std::string& why) {
    const bool written = writeAll(fd, bytes, why);
    // A file system may report a failed write only as the file closes.
    if (::close(fd) != 0 && written) {
        why = std::strerror(errno);
        return false;
    }
    return written;
}

}  // namespace

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& why) {
    struct stat info {};
    const bool exists = ::lstat(path.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) {
        why = "a directory";
        return false;
    }
    if (exists && !S_ISREG(info.st_mode)) {
        // Nothing to rename over: a device, a pipe or a link is written
        // through.
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) {
            why = std::strerror(errno);
            return false;
        }
        return writeAndClose(fd, bytes, why);
    }
    const std::string partial = path + ".partial-" + std::to_string(::getpid());
    ::unlink(partial.c_str());
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!writeAndClose(fd, bytes, why)) {
        ::unlink(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace zv
