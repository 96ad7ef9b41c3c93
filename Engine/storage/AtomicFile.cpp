#include "Engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

// Sets `error` from errno for the named step and returns false, so that failures read as one line.
bool fail(std::string& error, const char* step, const std::string& path) {
    error = fmt::format("{} {}: {}", step, path, std::strerror(errno));
    return false;
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t n = ::write(fd, contents.data(), contents.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(size_t(n));
    }
    return true;
}

// Writing past the process's file size limit would end the process with a signal, not fail the write, so a file
// that would not fit under the limit is refused before anything is written.
bool fitsFileSizeLimit(size_t size) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
    return size <= limit.rlim_cur;
}

// A rename is only durable once the folder that holds the name is synced too.
void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
    error.clear();
    const std::string temporary = path + ".tmp";
    if (!fitsFileSizeLimit(contents.size())) {
        errno = EFBIG;
        return fail(error, "cannot write", temporary);
    }
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, "cannot create", temporary);
    bool ok = writeAll(fd, contents) || fail(error, "cannot write", temporary);
    ok = ok && (::fsync(fd) == 0 || fail(error, "cannot sync", temporary));
    if (::close(fd) != 0 && ok) ok = fail(error, "cannot close", temporary);
    ok = ok && (::rename(temporary.c_str(), path.c_str()) == 0 || fail(error, "cannot replace", path));
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

}  // namespace engine
