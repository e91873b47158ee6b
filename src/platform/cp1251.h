// File: cp1251.h
// The program's texts are bytes of code page 1251. These convert between them and UTF-8,
// the encoding of the rest of the system; a character outside cp1251 becomes "?".
#pragma once

#include <string>
#include <string_view>

namespace quillet::platform {

// UTF-8 to cp1251; every character that cp1251 lacks, and every malformed sequence,
// becomes one "?".
std::string utf8ToCp1251(std::string_view utf8);

// True when text is well-formed UTF-8 throughout.
bool isValidUtf8(std::string_view text);

// cp1251 to UTF-8. The one byte cp1251 leaves undefined (0x98) becomes U+FFFD.
std::string cp1251ToUtf8(std::string_view cp1251);

// The Unicode code point of a cp1251 byte (U+FFFD for 0x98).
char32_t cp1251ToUnicode(unsigned char byte) noexcept;

// The cp1251 byte of a code point, or '?' when cp1251 has none.
char unicodeToCp1251(char32_t codePoint) noexcept;

} // namespace quillet::platform
