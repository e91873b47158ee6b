#include "editing/constants_file.h"

#include "platform/files.h"

namespace quillet::editing {

void createDefaultConstants(const std::string& path) {
    platform::createIfMissing(path, kDefaultConstants);
}

std::vector<std::string> splitConstants(std::string_view content) {
    constexpr char kEndOfFile = 26;
    if (!content.empty() && content.back() == kEndOfFile)
        content.remove_suffix(1);
    std::vector<std::string> items;
    auto add = [&items](std::string_view item) {
        items.emplace_back(item.substr(0, item.find('\0')));
    };
    char quote = 0;
    std::size_t start = 0;
    const std::size_t n = content.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = content[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '\r' && i + 1 < n && content[i + 1] == '\n') {
            add(content.substr(start, i - start));
            start = ++i + 1;
        }
    }
    add(content.substr(start));
    return items;
}

std::vector<std::string> readConstants(const std::string& path) {
    return splitConstants(platform::readWholeFile(path).value_or(std::string{}));
}

} // namespace quillet::editing
