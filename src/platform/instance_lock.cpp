// File: instance_lock.cpp
// Each folder is opened once and checked on the descriptor, and the lock file is opened
// relative to it: a folder swapped for another between the check and the open cannot
// slip in.
#include "platform/instance_lock.h"

#include "platform/xdg.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet::platform {
namespace {

constexpr std::size_t kMaxName = 255; // NAME_MAX of the common file systems

bool isPrivate(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// A descriptor of path when it is a folder only this user can reach; -1 otherwise.
int openPrivateFolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !isPrivate(st)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The candidates in their order; an empty one is skipped.
std::string candidate(int which) {
    switch (which) {
    case 0:
        return absoluteEnv("XDG_RUNTIME_DIR");
    case 1: {
        std::string base = absoluteEnv("TMPDIR");
        return (base.empty() ? "/tmp" : base) + "/quillet-rv-" + std::to_string(::getuid());
    }
    case 2:
        return programStateFolder();
    default:
        return {};
    }
}

constexpr int kCandidates = 3;

// The candidate folder which, made when missing and opened when safe; -1 when it is not.
int openCandidate(int which, std::string* path) {
    const std::string folder = candidate(which);
    if (folder.empty())
        return -1;
    if (which > 0)
        makePrivateFolders(folder);
    const int fd = openPrivateFolder(folder);
    if (fd >= 0 && path != nullptr)
        *path = folder;
    return fd;
}

std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

} // namespace

std::string InstanceLock::lockName(std::string_view executablePath) {
    std::string name;
    name.reserve(executablePath.size());
    for (const char c : executablePath) {
        if (c == '%')
            name += "%25";
        else if (c == '/')
            name += "%2F";
        else
            name += c;
    }
    if (name.size() <= kMaxName)
        return name;
    char hash[24];
    std::snprintf(hash, sizeof hash, "-%016llx",
                  static_cast<unsigned long long>(fnv1a(executablePath)));
    const std::string tail(hash);
    return name.substr(0, kMaxName - tail.size()) + tail;
}

std::vector<std::string> InstanceLock::lockFolders() {
    std::vector<std::string> folders;
    for (int which = 0; which < kCandidates; ++which) {
        std::string path;
        if (const int fd = openCandidate(which, &path); fd >= 0) {
            ::close(fd);
            folders.push_back(path);
        }
    }
    return folders;
}

InstanceLock::InstanceLock(std::string_view executablePath) {
    const std::string name = lockName(executablePath);
    for (int which = 0; which < kCandidates; ++which) {
        const int folder = openCandidate(which, nullptr);
        if (folder < 0)
            continue;
        const int fd = ::openat(folder, name.c_str(),
                                O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        ::close(folder);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fds.push_back(fd);
            m_outcome = Outcome::Acquired;
            continue;
        }
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        if (held) {
            m_outcome = Outcome::HeldElsewhere;
            break;
        }
    }
    if (m_outcome == Outcome::HeldElsewhere) {
        for (const int fd : m_fds)
            ::close(fd);
        m_fds.clear();
    }
}

InstanceLock::~InstanceLock() {
    for (const int fd : m_fds)
        ::close(fd);
}

} // namespace quillet::platform
