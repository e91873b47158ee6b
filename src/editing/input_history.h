// File: input_history.h
// The texts calculated in this run, for recalling them into the input line: Up steps to
// older texts and stays at the oldest, Down steps back to newer ones and, past the newest,
// gives back what was being typed. Nothing is saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::editing {

class InputHistory {
public:
    // Keeps a calculated text as the newest; a blank text, or one equal to the newest,
    // adds nothing. Browsing starts again from the newest.
    void record(std::string_view text);

    // The next older text, or nullopt when there is none. typing is the input's text;
    // the first step keeps it to give back when Down goes past the newest.
    std::optional<std::string> older(std::string_view typing);

    // The next newer text, what was being typed past the newest, or nullopt while not
    // browsing.
    std::optional<std::string> newer();

    std::size_t size() const { return m_texts.size(); }

private:
    std::vector<std::string> m_texts;
    std::size_t m_position = 0; // m_texts.size() while not browsing
    std::string m_typing;
};

} // namespace quillet::editing
