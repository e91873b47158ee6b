/*
 * Converts between code page 1251 and UTF-8 one code point at a time. Bytes below 0x80 are the
 * same in both and bypass the table; the upper 128 come from one table, filled through iconv on
 * first use and shared by both directions. Neither direction reports failure: what has no
 * counterpart becomes a replacement character, and the conversion goes on.
 */
#include "platform/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iconv.h>
#include <unordered_map>

namespace quillet::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The upper half of the code page, read once from the C library's converter.
struct Table {
    std::array<char32_t, 128> upper{};
    std::unordered_map<char32_t, unsigned char> reverse;

    Table() {
        iconv_t cd = iconv_open("UTF-32LE", "CP1251");
        for (unsigned b = 0x80; b < 0x100; ++b) {
            char in = static_cast<char>(b);
            unsigned char out[4] = {};
            char* inp = &in;
            auto* outp = reinterpret_cast<char*>(out);
            std::size_t inLeft = 1;
            std::size_t outLeft = sizeof out;
            char32_t cp = kReplacement;
            // When the converter cannot be opened, each upper byte stays U+FFFD and reverse stays
            // empty, so ASCII still converts.
            if (cd != reinterpret_cast<iconv_t>(-1) &&
                iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1) &&
                outLeft == 0)
                cp = char32_t{out[0]} | char32_t{out[1]} << 8 | char32_t{out[2]} << 16 |
                     char32_t{out[3]} << 24;
            upper[b - 0x80] = cp;
            // An undefined byte stays out of reverse, so U+FFFD in a text turns into "?" and not
            // into that byte.
            if (cp != kReplacement)
                reverse.emplace(cp, static_cast<unsigned char>(b));
        }
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
};

const Table& table() {
    static const Table t;
    return t;
}

// The lead byte tells the length and each later byte carries six bits: U+0416 splits into 0x10 and
// 0x16, giving D0 96.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

char32_t cp1251ToUnicode(unsigned char byte) noexcept {
    return byte < 0x80 ? char32_t{byte} : table().upper[byte - 0x80];
}

char unicodeToCp1251(char32_t cp) noexcept {
    if (cp < 0x80)
        return static_cast<char>(cp);
    const auto& reverse = table().reverse;
    const auto it = reverse.find(cp);
    return it == reverse.end() ? '?' : static_cast<char>(it->second);
}

std::string cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size());
    for (const char c : cp1251)
        appendUtf8(out, cp1251ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

namespace {

constexpr char32_t kMalformed = 0xFFFFFFFF;

// The code point of the UTF-8 sequence at utf8[i], or kMalformed; i moves past it.
char32_t decodeUtf8(std::string_view utf8, std::size_t& i) {
    const std::size_t n = utf8.size();
    const auto b = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
        ++i;
        return b;
    }
    // C0 and C1 could start only overlong forms, so they fall through to the malformed branch.
    if ((b & 0xE0) == 0xC0 && b >= 0xC2) {
        extra = 1;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0 && b <= 0xF4) {
        extra = 3;
        cp = b & 0x07;
    } else {
        ++i;
        return kMalformed;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= n || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
            ok = false;
            break;
        }
        cp = cp << 6 | (static_cast<unsigned char>(utf8[j]) & 0x3F);
    }
    // A broken sequence ends at the byte that broke it, which is then decoded afresh: D0 41 gives
    // "?A", and the letter is not swallowed.
    i = ok ? j : std::max(j, i + 1);
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // E0 80 80 has the right shape but decodes to 0, below the 0x800 that three bytes must reach;
    // all three bytes become one "?".
    if (!ok || cp < kMinimum[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return kMalformed;
    return cp;
}

} // namespace

std::string utf8ToCp1251(std::string_view utf8) {
    std::string out;
    // Enough for the whole result: each pass consumes at least one byte and writes exactly one.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeUtf8(utf8, i);
        out.push_back(cp == kMalformed ? '?' : unicodeToCp1251(cp));
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (decodeUtf8(text, i) == kMalformed)
            return false;
    return true;
}

} // namespace quillet::platform
