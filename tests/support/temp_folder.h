// File: temp_folder.h
// A fresh folder of its own under the temporary directory, removed with all it holds when
// the object goes, however the test ends.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace quillet::testing {

class TempFolder {
public:
    // The folder is named quillet-<tag>-<six random characters>.
    explicit TempFolder(const std::string& tag) {
        std::string name =
            (std::filesystem::temp_directory_path() / ("quillet-" + tag + "-XXXXXX")).string();
        if (mkdtemp(name.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), name);
        m_path = name;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& inside) const {
        return m_path / inside;
    }

private:
    std::filesystem::path m_path;
};

} // namespace quillet::testing
