// quillet-eval: the calculator's engine on the command line.
//
//   quillet-eval [-p N] TEXT...   one line per text: the result text, or "invalid"
//   quillet-eval --batch          lines "N<TAB>text" on standard input, one result each
//   quillet-eval [-p N]           on a terminal: a small interactive calculator
//
// Exit code 0, 1 when any text was invalid, 2 for bad usage.
#include "calc/calculation.h"
#include "engine/number_text.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace quillet;

constexpr std::string_view kInvalid = "invalid";
constexpr int kUsageError = 2;

// One calculation as the calculator does it; writes the result text or "invalid" into out.
// Returns false for an invalid text.
bool calculate(std::string_view text, int precision, char* out, std::size_t& length) {
    const calc::Calculation c = calc::calculate(text, precision);
    const std::string_view shown = c.ok() ? std::string_view(c.result) : kInvalid;
    std::memcpy(out, shown.data(), shown.size());
    length = shown.size();
    return c.ok();
}

std::optional<int> parsePrecision(std::string_view s) {
    if (s.size() == 1 && s[0] >= '0' && s[0] <= '9')
        return s[0] - '0';
    return std::nullopt;
}

int usage(const char* message) {
    std::fprintf(stderr, "quillet-eval: %s (usage: quillet-eval [-p 0-9] TEXT... | --batch)\n",
                 message);
    return kUsageError;
}

// Buffered output of whole lines.
class Output {
public:
    ~Output() { flush(); }
    void line(const char* text, std::size_t length) {
        if (m_buffer.size() + length + 1 > kCapacity)
            flush();
        m_buffer.append(text, length);
        m_buffer.push_back('\n');
    }
    void flush() {
        std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout);
        std::fflush(stdout);
        m_buffer.clear();
    }

private:
    static constexpr std::size_t kCapacity = 1 << 16;
    std::string m_buffer;
};

int runBatch() {
    Output output;
    char result[engine::kMaxNumberText];
    std::vector<char> chunk(1 << 20);
    std::string pending; // a line split across reads
    bool anyInvalid = false;
    unsigned long lineNumber = 0;
    auto handle = [&](std::string_view line) -> bool {
        ++lineNumber;
        const std::size_t tab = line.find('\t');
        const auto precision =
            tab == std::string_view::npos ? std::nullopt : parsePrecision(line.substr(0, tab));
        if (!precision) {
            output.flush();
            std::fprintf(stderr,
                         "quillet-eval: line %lu: expected a precision 0-9, a tab and the text\n",
                         lineNumber);
            return false;
        }
        std::size_t length = 0;
        anyInvalid |= !calculate(line.substr(tab + 1), *precision, result, length);
        output.line(result, length);
        return true;
    };
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), stdin)) > 0) {
        std::string_view data(chunk.data(), got);
        for (std::size_t nl; (nl = data.find('\n')) != std::string_view::npos;
             data.remove_prefix(nl + 1)) {
            bool ok = false;
            if (pending.empty()) {
                ok = handle(data.substr(0, nl));
            } else {
                pending.append(data.substr(0, nl));
                ok = handle(pending);
                pending.clear();
            }
            if (!ok)
                return kUsageError;
        }
        pending.append(data);
    }
    if (!pending.empty() && !handle(pending))
        return kUsageError;
    return anyInvalid ? 1 : 0;
}

// Lines of text from standard input; on a terminal with a prompt. A line "-p N" changes
// the precision.
int runInteractive(int precision, bool prompt) {
    char result[engine::kMaxNumberText];
    bool anyInvalid = false;
    std::string line;
    if (prompt)
        std::printf("quillet-eval: type an expression and Enter; \"-p N\" sets the precision "
                    "(now %d); Ctrl+D ends\n",
                    precision);
    for (;;) {
        if (prompt) {
            std::fputs("> ", stdout);
            std::fflush(stdout);
        }
        line.clear();
        int c = 0;
        while ((c = std::getchar()) != EOF && c != '\n')
            line.push_back(static_cast<char>(c));
        if (c == EOF && line.empty())
            break;
        const std::string_view text(line);
        if (text.starts_with("-p")) {
            std::string_view arg = text.substr(2);
            while (!arg.empty() && arg.front() == ' ')
                arg.remove_prefix(1);
            if (const auto p = parsePrecision(arg)) {
                precision = *p;
                if (prompt)
                    std::printf("precision %d\n", precision);
            } else {
                std::fprintf(stderr, "quillet-eval: precision must be a digit 0-9\n");
            }
            continue;
        }
        if (prompt && text.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        std::size_t length = 0;
        anyInvalid |= !calculate(text, precision, result, length);
        std::fwrite(result, 1, length, stdout);
        std::fputc('\n', stdout);
        if (c == EOF)
            break;
    }
    if (prompt)
        std::fputc('\n', stdout);
    return anyInvalid ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    int precision = 2;
    std::vector<std::string_view> texts;
    bool batch = false;
    bool endOfOptions = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (!endOfOptions && arg == "--") {
            endOfOptions = true;
        } else if (!endOfOptions && arg == "--batch") {
            batch = true;
        } else if (!endOfOptions && arg == "-p") {
            if (i + 1 >= argc)
                return usage("-p needs a precision 0-9");
            const auto p = parsePrecision(argv[++i]);
            if (!p)
                return usage("the precision must be a digit 0-9");
            precision = *p;
        } else if (!endOfOptions && (arg == "-h" || arg == "--help")) {
            std::printf("usage: quillet-eval [-p 0-9] TEXT...\n"
                        "       quillet-eval --batch   (lines N<TAB>text on standard input)\n"
                        "       quillet-eval [-p 0-9]  (interactive on a terminal)\n");
            return 0;
        } else {
            texts.push_back(arg);
        }
    }
    if (batch) {
        if (!texts.empty())
            return usage("--batch takes no texts");
        return runBatch();
    }
    if (texts.empty())
        return runInteractive(precision, isatty(STDIN_FILENO) != 0);
    bool anyInvalid = false;
    char result[engine::kMaxNumberText];
    for (const std::string_view text : texts) {
        std::size_t length = 0;
        anyInvalid |= !calculate(text, precision, result, length);
        std::fwrite(result, 1, length, stdout);
        std::fputc('\n', stdout);
    }
    return anyInvalid ? 1 : 0;
}
