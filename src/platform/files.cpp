// File: files.cpp
// Every open refuses links (O_NOFOLLOW) and never blocks (O_NONBLOCK: a FIFO without a
// writer or reader answers at once); what it opened is then checked to be a regular file
// with a single name, so that no link, hard or symbolic, can turn a write to another file.
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quillet::platform {
namespace {

// The descriptor of a regular file with one name, opened without following a link or
// waiting; -1 for anything else. status, when given, receives what the check read.
int openRegular(const std::string& path, int flags, mode_t mode = 0,
                struct stat* status = nullptr) {
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    struct stat own {};
    struct stat& st = status != nullptr ? *status : own;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        return -1;
    }
    // A regular file never blocks; the flag is dropped so that writes are plain ones.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    struct stat st {};
    const int fd = openRegular(path, O_RDONLY, 0, &st);
    if (fd < 0)
        return std::nullopt;
    // Read straight into the text, sized from the file's size and grown when the file
    // grows while being read.
    std::string content;
    const std::size_t expected = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    content.resize(std::max<std::size_t>(expected + 1, 1 << 12));
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size())
            content.resize(content.size() * 2);
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    content.resize(filled);
    return content;
}

std::optional<File> File::openForAppend(const std::string& path) {
    const int fd = openRegular(path, O_WRONLY | O_APPEND);
    if (fd < 0)
        return std::nullopt;
    return File(fd);
}

std::optional<File> File::createNew(const std::string& path) {
    const int fd = openRegular(path, O_RDWR | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        return std::nullopt;
    // Advisory, but it keeps other well-behaved writers out while the title goes in.
    ::flock(fd, LOCK_EX | LOCK_NB);
    return File(fd);
}

File::File(File&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

File::~File() {
    if (m_fd >= 0)
        ::close(m_fd);
}

long long File::size() const {
    struct stat st {};
    return ::fstat(m_fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

bool File::append(std::string_view bytes) {
    const long long before = size();
    if (before < 0)
        return false;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const ssize_t put = ::write(m_fd, rest.data(), rest.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // No fragment stays behind to have the next entry glued to it.
            if (rest.size() != bytes.size())
                while (::ftruncate(m_fd, static_cast<off_t>(before)) != 0 && errno == EINTR) {
                }
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

bool File::sync() {
    return ::fdatasync(m_fd) == 0;
}

void createIfMissing(const std::string& path, std::string_view content) {
    // createNew makes nothing where any name, a dangling link too, already stands.
    auto file = File::createNew(path);
    if (file && !file->append(content)) {
        // A half-written file would stay as it is for good: better none, and the next
        // start tries again.
        file.reset();
        removeFile(path);
    }
}

} // namespace quillet::platform
