// libFuzzer target: the constants file's splitter on any bytes at all.
#include "editing/constants_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const auto items = quillet::editing::splitConstants(content);
    // At least one item; items are pieces of the content, so never longer in total, and a
    // NUL never reaches an item.
    std::size_t total = 0;
    for (const auto& item : items) {
        total += item.size();
        if (item.find('\0') != std::string::npos)
            std::abort();
    }
    if (items.empty() || total > size)
        std::abort();
    // Read as a file from any editor: never more than the bytes given, never a NUL.
    const auto text = quillet::editing::constantsText(std::string(content));
    if (text.content.size() > size)
        std::abort();
    for (const auto& item : quillet::editing::splitConstants(text.content, text.lineEnd))
        if (item.find('\0') != std::string::npos)
            std::abort();
    return 0;
}
