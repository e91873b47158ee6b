// Recalling calculated texts: each row is a step and what the input shows after it.
#include "editing/input_history.h"

#include <gtest/gtest.h>

namespace quillet::editing {
namespace {

TEST(InputHistory, UpAndDownWalkTheCalculatedTexts) {
    InputHistory h;
    EXPECT_EQ(h.older("typed"), std::nullopt); // nothing calculated yet
    EXPECT_EQ(h.newer(), std::nullopt);
    for (const char* text : {"1+1", "2*3", "2*3", "   ", "Sin(1)"})
        h.record(text);
    EXPECT_EQ(h.size(), 3u); // the repeat and the blank add nothing

    struct {
        char step; // 'u' Up, 'd' Down
        std::optional<std::string> shown;
    } steps[] = {
        {'d', std::nullopt}, // not browsing: Down changes nothing
        {'u', "Sin(1)"},     {'u', "2*3"},    {'u', "1+1"},
        {'u', "1+1"},                                      // past the oldest: stays there
        {'d', "2*3"},        {'d', "Sin(1)"}, {'d', "2+"}, // past the newest: what was being typed
        {'d', std::nullopt},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(1, s.step) + " -> " + s.shown.value_or("(none)"));
        EXPECT_EQ(s.step == 'u' ? h.older("2+") : h.newer(), s.shown);
    }
}

TEST(InputHistory, ACalculationStartsBrowsingAgainFromTheNewest) {
    InputHistory h;
    h.record("1");
    h.record("2");
    EXPECT_EQ(h.older("x"), "2");
    EXPECT_EQ(h.older("ignored while browsing"), "1");
    h.record("1"); // recalled and calculated again: the newest now
    EXPECT_EQ(h.older("y"), "1");
    EXPECT_EQ(h.older("y"), "2");
    EXPECT_EQ(h.newer(), "1");
    EXPECT_EQ(h.newer(), "y");
}

} // namespace
} // namespace quillet::editing
