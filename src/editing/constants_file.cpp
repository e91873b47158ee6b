/*
 * Turns the bytes of a file into expressions in two stages: constantsText settles the encoding and
 * the line end, then constantPlaces scans the content once for separators. The split needs the
 * line end that the first stage found, or an LF file comes back as one item. Places are offsets,
 * so they hold only while the caller keeps that content unchanged.
 */
#include "editing/constants_file.h"

#include "platform/cp1251.h"
#include "platform/files.h"

#include <algorithm>

namespace quillet::editing {

void createDefaultConstants(const std::string& path) {
    platform::createIfMissing(path, kDefaultConstants);
}

std::vector<ItemPlace> constantPlaces(std::string_view content, std::string_view lineEnd) {
    constexpr char kEndOfFile = 26;
    if (!content.empty() && content.back() == kEndOfFile)
        content.remove_suffix(1);
    std::vector<ItemPlace> places;
    auto add = [&places, content](std::size_t from, std::size_t to) {
        // Cuts the item at its first NUL while the scan goes on past it: A, NUL, B, CR LF, C gives
        // the items A and C.
        const std::size_t nul = content.substr(from, to - from).find('\0');
        places.push_back({from, nul == std::string_view::npos ? to - from : nul});
    };
    char quote = 0;
    std::size_t start = 0;
    const std::size_t n = content.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = content[i];
        if (quote != 0) {
            // Only the same kind of quote closes a section; the other kind is plain text inside
            // it.
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == lineEnd.front() && content.compare(i, lineEnd.size(), lineEnd) == 0) {
            add(start, i);
            // Stops on the separator's last byte because the loop's ++i steps past it: a CR LF at
            // 9 sets i to 10 and start to 11.
            i += lineEnd.size() - 1;
            start = i + 1;
        }
    }
    // Content that ends in a line end leaves an empty last item, so the four default expressions
    // split into five items.
    add(start, n);
    return places;
}

std::vector<std::string> splitConstants(std::string_view content, std::string_view lineEnd) {
    std::vector<std::string> items;
    for (const ItemPlace& place : constantPlaces(content, lineEnd))
        items.emplace_back(content.substr(place.offset, place.size));
    return items;
}

ConstantsText constantsText(std::string bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = std::string_view(bytes).starts_with(kByteOrderMark);
    if (marked)
        bytes.erase(0, kByteOrderMark.size());
    const bool beyondAscii = std::any_of(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
    if (marked || (beyondAscii && platform::isValidUtf8(bytes)))
        bytes = platform::utf8ToCp1251(bytes);
    // One CR LF anywhere makes bare LFs part of the items; a file without line ends reports CR LF.
    const bool lfOnly =
        bytes.find("\r\n") == std::string::npos && bytes.find('\n') != std::string::npos;
    return {std::move(bytes), lfOnly ? std::string_view("\n") : std::string_view("\r\n")};
}

ConstantsText readConstants(const std::string& path) {
    return constantsText(platform::readWholeFile(path).value_or(std::string{}));
}

} // namespace quillet::editing
