// File: batch_lines.h
// Standard input cut into lines, whatever sizes the reads come in: a line ends at LF, and a
// CR right before the LF belongs to the line's end, not to its text. A line longer than the
// limit is never held whole, so memory stays bounded: its first bytes and length are told.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::eval {

enum class LineEnd : std::uint8_t {
    Lf,
    CrLf,
    None, // the input ended without a line end
};

struct Line {
    std::string_view text;  // without its end; of a too long line, its first maxLength bytes
    std::size_t length = 0; // of the whole line without its end
    LineEnd end = LineEnd::Lf;

    bool tooLong() const noexcept { return length > text.size(); }
};

class BatchLines {
public:
    // Lines longer than maxLength bytes (without their end) come out too long.
    explicit BatchLines(std::size_t maxLength) noexcept;

    // Takes the next bytes of input, which must stay valid until next() returns nothing.
    void feed(std::string_view bytes) noexcept;

    // The next line that the bytes fed so far complete, or nothing once they are used up;
    // the line's text stays valid until the next call.
    std::optional<Line> next();

    // Ends the input, once next() has returned nothing: the last line if it had no LF.
    std::optional<Line> finish() noexcept;

private:
    std::optional<Line> nextPending(const char* lf);
    void keep(std::string_view part);
    Line complete(std::string_view held, std::size_t length, bool lastIsCr, bool lf) const noexcept;

    std::size_t m_maxLength;
    std::string_view m_rest; // of the bytes fed last
    std::string m_pending;   // the held start of a line that the bytes fed so far do not end
    std::size_t m_pendingLength = 0; // 0: no line is pending and m_pending is stale
    bool m_pendingLastCr = false;
};

// Inline, with memchr rather than find and substr: it runs once per line, and most lines
// lie whole in one read.
inline std::optional<Line> BatchLines::next() {
    const char* begin = m_rest.data();
    const auto* lf = static_cast<const char*>(
        m_rest.empty() ? nullptr : std::memchr(begin, '\n', m_rest.size()));
    if (lf == nullptr || m_pendingLength != 0)
        return nextPending(lf);
    const std::string_view part(begin, static_cast<std::size_t>(lf - begin));
    m_rest = std::string_view(lf + 1, m_rest.size() - part.size() - 1);
    return complete(part, part.size(), !part.empty() && part.back() == '\r', true);
}

inline Line BatchLines::complete(std::string_view held, std::size_t length, bool lastIsCr,
                                 bool lf) const noexcept {
    Line line;
    line.end = !lf ? LineEnd::None : lastIsCr ? LineEnd::CrLf : LineEnd::Lf;
    line.length = line.end == LineEnd::CrLf ? length - 1 : length;
    line.text = std::string_view(held.data(), std::min(line.length, m_maxLength));
    return line;
}

} // namespace quillet::eval
