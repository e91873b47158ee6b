// File: instance_lock.cpp
// Each folder is opened once and checked on the descriptor, and the lock file is opened
// relative to it: a folder swapped for another between the check and the open cannot
// slip in.
#include "platform/instance_lock.h"

#include "platform/xdg.h"

#include <array>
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

// The folders a lock may lie in, in their order; an empty one is skipped. The first, the
// runtime folder, is the system's to make; the others are made when missing.
std::array<std::string, 3> candidateFolders() {
    const std::string temporary = absoluteEnv("TMPDIR");
    return {absoluteEnv("XDG_RUNTIME_DIR"),
            (temporary.empty() ? "/tmp" : temporary) + "/quillet-rv-" +
                std::to_string(::getuid()),
            programStateFolder()};
}

// Candidate folder number which, made when it may be and opened when safe; -1 when not.
int openCandidate(const std::array<std::string, 3>& folders, std::size_t which) {
    const std::string& folder = folders[which];
    if (folder.empty())
        return -1;
    if (which > 0)
        makePrivateFolders(folder);
    return openPrivateFolder(folder);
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
    const std::array<std::string, 3> candidates = candidateFolders();
    std::vector<std::string> folders;
    for (std::size_t which = 0; which < candidates.size(); ++which) {
        if (const int fd = openCandidate(candidates, which); fd >= 0) {
            ::close(fd);
            folders.push_back(candidates[which]);
        }
    }
    return folders;
}

InstanceLock::InstanceLock(std::string_view executablePath) {
    const std::string name = lockName(executablePath);
    const std::array<std::string, 3> candidates = candidateFolders();
    for (std::size_t which = 0; which < candidates.size(); ++which) {
        const int folder = openCandidate(candidates, which);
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
            // Another copy runs: the locks this one took elsewhere are given up.
            m_outcome = Outcome::HeldElsewhere;
            for (const int taken : m_fds)
                ::close(taken);
            m_fds.clear();
            break;
        }
    }
}

InstanceLock::~InstanceLock() {
    for (const int fd : m_fds)
        ::close(fd);
}

} // namespace quillet::platform
