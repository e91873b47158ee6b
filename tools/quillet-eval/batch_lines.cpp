#include "quillet-eval/batch_lines.h"

#include <algorithm>

namespace quillet::eval {

BatchLines::BatchLines(std::size_t maxLength) noexcept : m_maxLength(maxLength) {}

void BatchLines::feed(std::string_view bytes) noexcept {
    m_rest = bytes;
}

std::optional<Line> BatchLines::next() {
    const std::size_t lf = m_rest.find('\n');
    if (lf == std::string_view::npos) {
        keep(m_rest);
        m_rest = {};
        return std::nullopt;
    }
    const std::string_view part = m_rest.substr(0, lf);
    m_rest.remove_prefix(lf + 1);
    if (m_pendingLength == 0)
        return complete(part, part.size(), !part.empty() && part.back() == '\r', true);
    keep(part);
    const std::size_t length = m_pendingLength;
    m_pendingLength = 0;
    return complete(m_pending, length, m_pendingLastCr, true);
}

std::optional<Line> BatchLines::finish() noexcept {
    if (m_pendingLength == 0)
        return std::nullopt;
    const std::size_t length = m_pendingLength;
    m_pendingLength = 0;
    return complete(m_pending, length, m_pendingLastCr, false);
}

void BatchLines::keep(std::string_view part) {
    if (part.empty())
        return;
    if (m_pendingLength == 0)
        m_pending.clear();
    m_pendingLength += part.size();
    m_pendingLastCr = part.back() == '\r';
    // m_pendingLastCr tells whether a CR ends the text, so the limit is all there is to hold.
    const std::size_t room = m_maxLength - std::min(m_maxLength, m_pending.size());
    m_pending.append(part.substr(0, room));
}

Line BatchLines::complete(std::string_view held, std::size_t length, bool lastIsCr,
                          bool lf) const noexcept {
    Line line;
    line.end = !lf ? LineEnd::None : lastIsCr ? LineEnd::CrLf : LineEnd::Lf;
    line.length = line.end == LineEnd::CrLf ? length - 1 : length;
    line.text = held.substr(0, std::min(line.length, m_maxLength));
    return line;
}

} // namespace quillet::eval
