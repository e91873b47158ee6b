// Code page 1251 both ways: one byte per character, "?" for what the page lacks.
#include "platform/cp1251.h"

#include <gtest/gtest.h>

namespace quillet::platform {
namespace {

TEST(Cp1251, RoundTripsEveryDefinedByte) {
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue;
        SCOPED_TRACE(b);
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(one)), one);
    }
}

TEST(Cp1251, RussianText) {
    const std::string utf8 = "Программа уже запущена";
    const std::string bytes = utf8ToCp1251(utf8);
    EXPECT_EQ(bytes.size(), 22U);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xCF); // П
    EXPECT_EQ(cp1251ToUtf8(bytes), utf8);
    EXPECT_EQ(static_cast<unsigned char>(utf8ToCp1251("№")[0]), 0xB9);
    EXPECT_EQ(static_cast<unsigned char>(utf8ToCp1251("€")[0]), 0x88);
}

TEST(Cp1251, WhatThePageLacksBecomesOneQuestionMark) {
    struct {
        std::string utf8;
        std::string bytes;
    } rows[] = {
        {"a\xE2\x88\x9A"
         "b",
         "a?b"},                            // U+221A square root
        {"\xF0\x9F\x98\x80", "?"},          // an emoji: one character, one "?"
        {"\xE4\xB8\xAD\xE6\x96\x87", "??"}, // two CJK characters
        {"x\xC3", "x?"},                    // cut short
        {"\xC0\xAF", "??"},                 // overlong
        {"\xED\xA0\x80", "?"},              // a surrogate is malformed
        {"\x80z", "?z"},                    // a stray continuation byte
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(utf8ToCp1251(row.utf8), row.bytes);
    }
}

} // namespace
} // namespace quillet::platform
