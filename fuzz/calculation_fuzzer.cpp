// libFuzzer target: one whole calculation, text to result text. The first byte chooses the
// precision; the rest is the typed text, any bytes at all.
#include "calc/calculation.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    using namespace quillet::calc;
    const int precision = data[0] % 10;
    const std::string_view typed(reinterpret_cast<const char*>(data + 1), size - 1);
    const Calculation c = calculate(typed, precision);
    if (!c.ok()) {
        // A failure says where: inside the text, or just past its end.
        if (c.result.size() != 0 || c.reason.position > typed.size())
            std::abort();
        return 0;
    }
    const std::string& text = c.result;
    // A result text is never empty, holds no blank and fits the widest field.
    if (text.empty() || text.size() > 30 || text.find(' ') != std::string::npos)
        std::abort();
    return 0;
}
