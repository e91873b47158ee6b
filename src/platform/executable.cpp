#include "platform/executable.h"

#include <unistd.h>
#include <vector>

namespace quillet::platform {

std::string executablePath() {
    // The link's length is not known in advance; grow until the whole path fits.
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

std::string folderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return std::string(path.substr(0, 2));
    if (slash == 0)
        return "/";
    return std::string(path.substr(0, slash));
}

} // namespace quillet::platform
