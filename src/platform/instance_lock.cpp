#include "platform/instance_lock.h"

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

// A folder that only this user can write: ours, a real folder, no access for others.
bool isPrivateFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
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
    std::string name(executablePath);
    for (char& c : name)
        if (c == '/')
            c = '_';
    if (name.size() <= kMaxName)
        return name;
    char hash[24];
    std::snprintf(hash, sizeof hash, "-%016llx",
                  static_cast<unsigned long long>(fnv1a(executablePath)));
    const std::string tail(hash);
    return name.substr(0, kMaxName - tail.size()) + tail;
}

std::string InstanceLock::lockFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && runtime[0] == '/' && isPrivateFolder(runtime))
        return runtime;
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
    std::string folder = base + "/quillet-rv-" + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(folder) ? folder : std::string{};
}

InstanceLock::InstanceLock(std::string_view executablePath) {
    const std::string folder = lockFolder();
    if (folder.empty())
        return;
    const std::string path = folder + "/" + lockName(executablePath);
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        m_outcome = Outcome::Acquired;
    else if (errno == EWOULDBLOCK)
        m_outcome = Outcome::HeldElsewhere;
}

InstanceLock::~InstanceLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace quillet::platform
