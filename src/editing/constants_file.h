// File: constants_file.h
// The constants file const.txt: the user's stock expressions, one per CR LF line, read
// once at start-up into the constants list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet::editing {

// What a missing constants file is created with: four expressions, each ending in CR LF.
inline constexpr std::string_view kDefaultConstants =
    "Sin(Pi/2)\r\nCos(Pi/2)\r\nSin(2*Pi/3)\r\nCos(2*Pi/3)\r\n";

// Creates the file with the default content when nothing has that name; an existing file
// is never touched.
void createDefaultConstants(const std::string& path);

// Splits a file's content into items: lineEnd (CR LF in the program's own files) separates
// them except inside a section quoted with '"' or '\'' (an unclosed quote runs to the end);
// a final Ctrl+Z is dropped; a NUL ends its item's text. Empty items count; there is always
// at least one.
std::vector<std::string> splitConstants(std::string_view content,
                                        std::string_view lineEnd = "\r\n");

// A file's content as cp1251 with its line end. The program's own format, cp1251 with CR LF,
// stays as it is; a file that a Linux editor wrote is read as such: after a UTF-8
// byte-order mark, or when it is valid UTF-8 with characters beyond ASCII, as UTF-8 (what
// cp1251 lacks becomes "?"); with LF as its line end when it holds no CR LF at all.
struct ConstantsText {
    std::string content;
    std::string_view lineEnd;
};
ConstantsText constantsText(std::string bytes);

// The items of the file; one empty item when it cannot be read.
std::vector<std::string> readConstants(const std::string& path);

} // namespace quillet::editing
