// The line reader: line ends, CR LF, lines past the limit, and the same lines whatever
// sizes the reads come in.
#include "quillet-eval/batch_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace quillet::eval {
namespace {

// Feeds the same input to BatchLines in reads of one byte, two bytes and so on up to the whole
// input, and expects the same lines each time. readAll plays the caller: it feeds a read, takes
// lines until next has none, and calls finish once after the last read for a line without a line
// end. Lines are copied into Read, which can be compared and printed after the reader is gone.
struct Read {
    std::string text;
    std::size_t length;
    LineEnd end;

    friend bool operator==(const Read&, const Read&) = default;
    // GoogleTest finds this by argument lookup and uses it to print a failed row. Text and length
    // are shown apart because they differ for a line past the limit.
    friend void PrintTo(const Read& r, std::ostream* os) {
        *os << '"' << r.text << "\" length " << r.length << " end " << static_cast<int>(r.end);
    }
};

std::vector<Read> readAll(std::string_view input, std::size_t maxLength, std::size_t chunk) {
    BatchLines lines(maxLength);
    std::vector<Read> out;
    auto take = [&out](const Line& line) {
        out.push_back({std::string(line.text), line.length, line.end});
    };
    for (std::size_t at = 0; at < input.size(); at += chunk) {
        // A copy per read, so that a line kept from an earlier read cannot point into it.
        const std::string bytes(input.substr(at, chunk));
        lines.feed(bytes);
        // One read can complete several lines or none, so the reader is emptied here before bytes
        // goes out of scope.
        while (const auto line = lines.next())
            take(*line);
    }
    // Called for empty input too, where the loop above never runs; the "nothing" row expects no
    // line from it.
    if (const auto last = lines.finish())
        take(*last);
    return out;
}

TEST(BatchLines, LinesInEveryChunking) {
    constexpr auto Lf = LineEnd::Lf;
    constexpr auto CrLf = LineEnd::CrLf;
    constexpr auto None = LineEnd::None;
    constexpr std::size_t kAny = 100;
    // Text is cut at maxLength, but length counts the whole line without its line end. With limit
    // 3, "abc\rd\r\n" gives "abc" and length 5: the inner CR counts, the CR before LF does not.
    struct {
        const char* what;
        std::string input;
        std::size_t maxLength;
        std::vector<Read> lines;
    } rows[] = {
        {"LF lines", "2\t1\n0\t2\n", kAny, {{"2\t1", 3, Lf}, {"0\t2", 3, Lf}}},
        {"no final LF", "a\nb", kAny, {{"a", 1, Lf}, {"b", 1, None}}},
        {"CR LF lines", "a\r\nb\r\n", kAny, {{"a", 1, CrLf}, {"b", 1, CrLf}}},
        {"blank lines", "\n\r\n\n", kAny, {{"", 0, Lf}, {"", 0, CrLf}, {"", 0, Lf}}},
        {"a lone CR is text", "a\rb\n", kAny, {{"a\rb", 3, Lf}}},
        {"only the last CR ends", "\r\r\n", kAny, {{"\r", 1, CrLf}}},
        {"CR at the end of input stays", "a\r", kAny, {{"a\r", 2, None}}},
        {"nothing", "", kAny, {}},
        {"NUL is text", std::string("a\0b\n", 4), kAny, {{std::string("a\0b", 3), 3, Lf}}},
        {"at the limit", "abc\nabc\r\n", 3, {{"abc", 3, Lf}, {"abc", 3, CrLf}}},
        {"past the limit",
         "abcd\nabcd\r\nabc\rd\r\nabcdefgh",
         3,
         {{"abc", 4, Lf}, {"abc", 4, CrLf}, {"abc", 5, CrLf}, {"abc", 8, None}}},
        {"the line after a long one", "abcdef\nx\n", 3, {{"abc", 6, Lf}, {"x", 1, Lf}}},
        {"limit 0", "\nx\r\n\r\n", 0, {{"", 0, Lf}, {"", 1, CrLf}, {"", 0, CrLf}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The lower bound of 1 lets the empty input run once. Chunks start at 1, as a chunk of 0
        // would never advance readAll.
        for (std::size_t chunk = 1; chunk <= std::max<std::size_t>(row.input.size(), 1); ++chunk) {
            SCOPED_TRACE("reads of " + std::to_string(chunk));
            EXPECT_EQ(readAll(row.input, row.maxLength, chunk), row.lines);
        }
    }
}

} // namespace
} // namespace quillet::eval
