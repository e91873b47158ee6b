// File: constants_file.h
// The constants file const.txt: the user's stock expressions, one per line (CR LF; LF in a
// file that holds no CR LF), read at start-up and split into the constants list when that
// list is made.
#pragma once

#include <cstddef>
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

// Where an item lies in the content it was split from.
struct ItemPlace {
    std::size_t offset;
    std::size_t size;
};

// Splits a file's content into items: lineEnd (CR LF in the program's own files) separates
// them except inside a section quoted with '"' or '\'' (an unclosed quote runs to the end);
// a final Ctrl+Z is dropped; a NUL ends its item's text. Empty items count; there is always
// at least one. The places cost two numbers an item, whatever the items hold.
std::vector<ItemPlace> constantPlaces(std::string_view content,
                                      std::string_view lineEnd = "\r\n");
// The same items as texts of their own.
std::vector<std::string> splitConstants(std::string_view content,
                                        std::string_view lineEnd = "\r\n");

// A file's content as cp1251 with its line end. The program's own format, cp1251 with CR LF,
// stays as it is; a file that a Linux editor wrote is read as such: after a UTF-8
// byte-order mark, or when it is valid UTF-8 with characters beyond ASCII, as UTF-8 (what
// cp1251 lacks becomes "?"); with LF as its line end when it holds no CR LF at all.
struct ConstantsText {
    std::string content;
    std::string_view lineEnd = "\r\n";
};
ConstantsText constantsText(std::string bytes);

// The file's content, read and decoded but not yet split; empty when it cannot be read,
// which splits into one empty item.
ConstantsText readConstants(const std::string& path);

} // namespace quillet::editing
