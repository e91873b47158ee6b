// File: files.h
// The file operations the program's two data files need, with the exact open, create and
// append rules: nothing here creates a file by accident, follows a link, waits on a pipe or
// a device, or holds a handle past its call. Only a regular file with one name is read or
// written; anything else is a file that cannot be opened.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet::platform {

// True when anything (a file, a folder, a link, even a dangling one) has that name.
bool exists(const std::string& path);

// Removes a file; false when it was missing or could not be removed.
bool removeFile(const std::string& path);

// The whole content of a regular file, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);

// An open regular file, closed when it goes out of scope.
class File {
public:
    // Opens an existing file for writing at its end; never creates one.
    static std::optional<File> openForAppend(const std::string& path);
    // Creates a new file, failing when the name is already taken; held for this process
    // alone while open.
    static std::optional<File> createNew(const std::string& path);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // The file's length now, or -1 when it cannot be told.
    long long size() const;

    // Writes all of bytes at the end, or nothing: a write that fails part-way is cut back
    // to the length the file had. False when nothing was written.
    bool append(std::string_view bytes);

    // Waits until the data written so far is on the disk; false when the disk refused.
    bool sync();

private:
    explicit File(int fd) noexcept : m_fd(fd) {}
    int m_fd = -1;
};

// Creates a file with the given content unless the name is taken; a file that could not
// be written whole is removed again. The outcome is not reported, as nothing depends on it.
void createIfMissing(const std::string& path, std::string_view content);

} // namespace quillet::platform
