// File: instance_lock.h
// The single-instance guard: a per-user lock named after the executable's full path. The
// kernel drops it when the process ends, however it ends, so no stale lock survives.
#pragma once

#include <string>
#include <string_view>

namespace quillet::platform {

class InstanceLock {
public:
    enum class Outcome {
        Acquired,      // this is the only running copy of this executable
        HeldElsewhere, // another copy of the same executable runs
        Unavailable,   // no safe place for the lock: the guard cannot tell
    };

    // Takes the lock for executablePath; keeps it for the life of this object.
    explicit InstanceLock(std::string_view executablePath);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Outcome outcome() const noexcept { return m_outcome; }

    // The lock's file name for a path: every "/" turned into "_"; a name too long for the
    // file system keeps its start and ends in a hash of the whole path.
    static std::string lockName(std::string_view executablePath);

    // The folder for the locks: $XDG_RUNTIME_DIR, or a 0700 folder of this user's own under
    // the temporary folder; empty when neither is safe to use.
    static std::string lockFolder();

private:
    int m_fd = -1;
    Outcome m_outcome = Outcome::Unavailable;
};

} // namespace quillet::platform
