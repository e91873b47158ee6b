// libFuzzer target: quillet-eval's line reader on any bytes at all. The first byte chooses
// the length limit, the second the sizes of the reads; the rest is the input.
#include "quillet-eval/batch_lines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quillet::eval::BatchLines;
using quillet::eval::Line;
using quillet::eval::LineEnd;

struct Read {
    std::string text;
    std::size_t length;
    LineEnd end;

    friend bool operator==(const Read&, const Read&) = default;
};

// Every read is its own copy, so that a line still pointing into an earlier one is caught.
std::vector<Read> readAll(std::string_view input, std::size_t maxLength, std::uint32_t seed) {
    BatchLines lines(maxLength);
    std::vector<Read> out;
    auto take = [&out](const Line& line) {
        out.push_back({std::string(line.text), line.length, line.end});
    };
    std::uint32_t state = seed | 1;
    while (!input.empty()) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Mostly short reads, so that lines and CR LF pairs straddle them.
        const std::size_t size = seed == 0 ? input.size() : 1 + state % 9;
        const std::string bytes(input.substr(0, size));
        input.remove_prefix(bytes.size());
        lines.feed(bytes);
        while (const auto line = lines.next())
            take(*line);
    }
    if (const auto last = lines.finish())
        take(*last);
    return out;
}

void check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t maxLength = data[0] % 32;
    const std::uint32_t seed = data[1];
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);

    const std::vector<Read> whole = readAll(input, maxLength, 0);
    check(readAll(input, maxLength, seed | 0x100) == whole);

    // The lines, their lengths and their ends give back the input, byte for byte.
    std::size_t at = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const Read& line = whole[i];
        check(line.text.size() == std::min(line.length, maxLength));
        check(input.substr(at, line.text.size()) == line.text);
        check(line.length <= input.size() - at);
        const std::string_view body = input.substr(at, line.length);
        check(body.find('\n') == std::string_view::npos);
        at += line.length;
        const std::string_view rest = input.substr(at);
        switch (line.end) {
        case LineEnd::Lf:
            check(rest.starts_with('\n') && !body.ends_with('\r'));
            at += 1;
            break;
        case LineEnd::CrLf:
            check(rest.starts_with("\r\n"));
            at += 2;
            break;
        case LineEnd::None:
            check(i + 1 == whole.size() && rest.empty() && !body.empty());
            break;
        }
    }
    check(at == input.size());
    return 0;
}
