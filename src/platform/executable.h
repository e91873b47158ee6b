// File: executable.h
// Where the running executable lies, which decides where its data files go.
#pragma once

#include <string>
#include <string_view>

namespace quillet::platform {

// The full path of the running executable, links resolved; empty if it cannot be read.
std::string executablePath();

// The folder of a path: everything before its last "/", without a trailing "/" (and "/"
// itself for a file at the root). A path without "/" gives its first two characters.
std::string folderOf(std::string_view path);

} // namespace quillet::platform
