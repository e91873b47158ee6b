// libFuzzer target: the cp1251 conversions on any bytes at all.
#include "platform/cp1251.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillet::platform;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Any bytes as cp1251: to UTF-8 and back gives them again, but for the one undefined
    // byte, which comes back as "?".
    const std::string utf8 = cp1251ToUtf8(bytes);
    const std::string back = utf8ToCp1251(utf8);
    if (back.size() != size)
        std::abort();
    for (std::size_t i = 0; i < size; ++i)
        if (back[i] != bytes[i] && !(bytes[i] == '\x98' && back[i] == '?'))
            std::abort();
    // Any bytes as UTF-8: never more cp1251 characters than bytes, and converting the
    // result again changes nothing that cp1251 holds.
    const std::string narrow = utf8ToCp1251(bytes);
    if (narrow.size() > size)
        std::abort();
    if (utf8ToCp1251(cp1251ToUtf8(narrow)).size() != narrow.size())
        std::abort();
    return 0;
}
