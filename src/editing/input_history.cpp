// File: input_history.cpp
#include "editing/input_history.h"

#include "base/text.h"

namespace quillet::editing {

void InputHistory::record(std::string_view text) {
    // Only the newest text is compared, so A, B, A keeps three entries.
    if (!base::isBlankText(text) && (m_texts.empty() || m_texts.back() != text))
        m_texts.emplace_back(text);
    // Runs for a blank or repeated text too, so browsing ends either way.
    m_position = m_texts.size();
    m_typing.clear();
}

std::optional<std::string> InputHistory::older(std::string_view typing) {
    if (m_texts.empty())
        return std::nullopt;
    // Only the step that leaves the typed text saves it; later steps would overwrite it with a
    // recalled one.
    if (m_position == m_texts.size())
        m_typing.assign(typing);
    if (m_position > 0)
        --m_position;
    return m_texts[m_position];
}

std::optional<std::string> InputHistory::newer() {
    if (m_position >= m_texts.size())
        return std::nullopt;
    // May reach size(), which ends browsing and must not index m_texts.
    ++m_position;
    if (m_position == m_texts.size())
        return m_typing;
    return m_texts[m_position];
}

} // namespace quillet::editing
