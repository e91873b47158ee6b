// File: text.h
// The text rules that every layer shares: what counts as blank, the trims the program
// makes, and the case folding of names. Texts are cp1251 bytes; only ASCII letters fold.
#pragma once

#include <string>
#include <string_view>

namespace quillet::base {

// The characters a text made only of counts as blank: blank, tab, CR and LF.
inline constexpr std::string_view kBlankCharacters = " \t\r\n";

// True when text is empty or made only of blanks, tabs, CR and LF.
constexpr bool isBlankText(std::string_view text) noexcept {
    return text.find_first_not_of(kBlankCharacters) == std::string_view::npos;
}

// text without the blanks at its end; tabs and line ends stay.
constexpr std::string_view trimTrailingBlanks(std::string_view text) noexcept {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// text without the blanks, tabs, CR and LF at its start.
constexpr std::string_view trimLeadingSpace(std::string_view text) noexcept {
    const std::size_t first = text.find_first_not_of(kBlankCharacters);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

constexpr char upperAscii(char c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char lowerAscii(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// text with its ASCII letters in lower case: the key under which a name matches in any case.
inline std::string lowerAscii(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = lowerAscii(c);
    return folded;
}

} // namespace quillet::base
