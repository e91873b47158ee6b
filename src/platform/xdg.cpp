// File: xdg.cpp
#include "platform/xdg.h"

#include "platform/executable.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet::platform {
namespace {

// $HOME when it is an absolute path, else the home folder of the user's account; empty
// when there is none.
std::string homeFolder() {
    // A HOME that is unset, empty or relative comes back empty and falls through to the account
    // database.
    if (std::string home = absoluteEnv("HOME"); !home.empty())
        return home;
    // The entry lies in storage that a later getpw call may overwrite; the return copies the path
    // out.
    const struct passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/' ? user->pw_dir
                                                                                : "";
}

// The program's folder in the base folder variable names, or in fallback under the home.
std::string programFolder(const char* variable, const char* fallback) {
    std::string base = absoluteEnv(variable);
    if (base.empty()) {
        const std::string home = homeFolder();
        // Without this stop an empty home would give "/.config", a folder at the root.
        if (home.empty())
            return {};
        base = home + fallback;
    }
    return base + "/quillet-rv";
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty value fails the test too, since its first character is the terminating null.
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string programConfigFolder() {
    return programFolder("XDG_CONFIG_HOME", "/.config");
}

std::string programStateFolder() {
    return programFolder("XDG_STATE_HOME", "/.local/state");
}

bool isInstalledProgram(std::string_view executablePath) {
    // For /opt/q/bin/quillet the folder is /opt/q/bin, and the last line looks for
    // /opt/q/share/quillet-rv.
    const std::string folder = folderOf(executablePath);
    static constexpr std::array<std::string_view, 6> kSystemBins = {
        "/usr/bin", "/usr/local/bin", "/bin", "/usr/sbin", "/usr/local/sbin", "/sbin"};
    for (const std::string_view bin : kSystemBins)
        if (folder == bin)
            return true;
    return isFolder(folderOf(folder) + "/share/quillet-rv");
}

bool makePrivateFolders(const std::string& path) {
    // The search starts at 1 to skip the root's slash: "/a/b" makes "/a", then, with no slash
    // left, "/a/b".
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        // EEXIST also comes for a plain file: in the middle it fails the next mkdir, at the end
        // isFolder refuses it.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return isFolder(path);
    }
}

} // namespace quillet::platform
