#include "quillet-eval/batch_lines.h"

#include <algorithm>

namespace quillet::eval {

BatchLines::BatchLines(std::size_t maxLength) noexcept : m_maxLength(maxLength) {}

void BatchLines::feed(std::string_view bytes) noexcept {
    m_rest = bytes;
}

// The bytes fed so far do not end a line, or end one that began in an earlier read.
std::optional<Line> BatchLines::nextPending(const char* lf) {
    if (lf == nullptr) {
        keep(m_rest);
        m_rest = {};
        return std::nullopt;
    }
    const std::string_view part(m_rest.data(), static_cast<std::size_t>(lf - m_rest.data()));
    m_rest.remove_prefix(part.size() + 1);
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

} // namespace quillet::eval
