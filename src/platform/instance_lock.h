// File: instance_lock.h
// The single-instance guard: a per-user lock named after the executable's full path. The
// kernel drops it when the process ends, however it ends, so no stale lock survives. The
// lock is taken in every folder that this user alone controls, so that copies started with
// different environments still meet in one of them; a shared place that another user has
// taken is passed over, never trusted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    // The lock's file name for a path: "%" written "%25" and "/" written "%2F", so that
    // two paths never share a name; a name too long for the file system keeps its start
    // and ends in a hash of the whole path.
    static std::string lockName(std::string_view executablePath);

    // Those of these that are folders of this user's own with no access for others:
    // $XDG_RUNTIME_DIR; quillet-rv-<uid> in $TMPDIR or /tmp (made when missing); the
    // program's folder under $XDG_STATE_HOME or ~/.local/state (made when missing).
    static std::vector<std::string> lockFolders();

private:
    std::vector<int> m_fds;
    Outcome m_outcome = Outcome::Unavailable;
};

} // namespace quillet::platform
