// quillet-eval: the calculator's engine on the command line.
//
//   quillet-eval [-p N] TEXT...   one line per text: the result text, or "invalid"
//                                 ("-" as a text: the lines of standard input)
//   quillet-eval --batch          lines "N<TAB>text" on standard input, one result each
//   quillet-eval [-p N]           on a terminal: a small interactive calculator with line
//                                 editing and history
//
// For every invalid text the reason and its place go to stderr. Exit code 0, 1 when any
// text was invalid, 2 for bad usage.
#include "calc/calculation.h"
#include "engine/error.h"
#include "quillet-eval/batch_lines.h"
#include "quillet_build.h"

#include <editline/readline.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace quillet;

constexpr std::string_view kInvalid = "invalid";
constexpr int kUsageError = 2;

// The engine's code for a text takes up to 24 bytes per byte of text, so the longest text
// peaks near 120 MB.
constexpr std::size_t kMaxText = std::size_t{1} << 22;
// "N" and a tab before the text.
constexpr std::size_t kBatchPrefix = 2;

// What names a text in a message: "text 2", "line 7".
struct Where {
    const char* what;
    unsigned long number;
};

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
    void line(std::string_view text) {
        if (m_buffer.size() + text.size() + 1 > kCapacity)
            flush();
        m_buffer.append(text);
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

// Output of whole lines straight to stdout, for results wanted as they come.
struct StdoutLines {
    void line(std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
    }
    void flush() { std::fflush(stdout); }
};

// One calculation as the calculator does it, its result line written to out: the result
// text, or "invalid" for a text too long or invalid, with the reason and its place on
// stderr. Returns false for an invalid text.
template <class Out>
bool answer(Out& out, std::string_view text, bool tooLong, int precision, Where where) {
    if (tooLong) {
        out.flush(); // the results before it come out first
        std::fprintf(stderr, "quillet-eval: %s %lu: the text is longer than %zu bytes\n",
                     where.what, where.number, kMaxText);
        out.line(kInvalid);
        return false;
    }
    const calc::Calculation c = calc::calculate(text, precision);
    if (!c.ok()) {
        const std::string_view why = engine::describe(c.reason.code);
        std::fprintf(stderr, "quillet-eval: %s %lu: Неверное выражение! %.*s at character %lu\n",
                     where.what, where.number, static_cast<int>(why.size()), why.data(),
                     static_cast<unsigned long>(c.reason.position) + 1);
    }
    out.line(c.ok() ? std::string_view(c.result) : kInvalid);
    return c.ok();
}

// Hands every line of standard input to handle, in order, until handle returns false.
// Returns false when handle did. read() rather than stdio: on a terminal it returns each
// line as it is typed.
template <class Handle> bool forEachLine(std::size_t maxLength, Handle handle) {
    eval::BatchLines lines(maxLength);
    std::vector<char> chunk(1 << 20);
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        lines.feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
        while (const auto line = lines.next())
            if (!handle(*line))
                return false;
    }
    const auto last = lines.finish();
    return !last || handle(*last);
}

// One result line per input line: a blank line for a blank one, "invalid" for a text too
// long to calculate. A line that is not "N<TAB>text" stops the batch.
int runBatch() {
    // The reasons come by the thousand in a long batch: buffered like the results.
    static char reasons[1 << 16];
    std::setvbuf(stderr, reasons, _IOFBF, sizeof reasons);
    Output output;
    bool anyInvalid = false;
    unsigned long lineNumber = 0;
    const bool finished = forEachLine(kMaxText + kBatchPrefix, [&](const eval::Line& line) {
        ++lineNumber;
        if (line.length == 0) {
            output.line({});
            return true;
        }
        const std::size_t tab = line.text.find('\t');
        const auto precision =
            tab == std::string_view::npos ? std::nullopt : parsePrecision(line.text.substr(0, tab));
        if (!precision) {
            output.flush();
            std::fprintf(stderr,
                         "quillet-eval: line %lu: expected a precision 0-9, a tab and the text\n",
                         lineNumber);
            return false;
        }
        anyInvalid |= !answer(output, line.text.substr(tab + 1), line.tooLong(), *precision,
                              {"line", lineNumber});
        return true;
    });
    if (!finished)
        return kUsageError;
    return anyInvalid ? 1 : 0;
}

// A line "-p N" changes the precision; true when line was one.
bool precisionCommand(std::string_view line, int& precision, bool tell) {
    if (!line.starts_with("-p"))
        return false;
    std::string_view arg = line.substr(2);
    while (!arg.empty() && arg.front() == ' ')
        arg.remove_prefix(1);
    if (const auto p = parsePrecision(arg)) {
        precision = *p;
        if (tell)
            std::printf("precision %d\n", precision);
    } else {
        std::fprintf(stderr, "quillet-eval: precision must be a digit 0-9\n");
    }
    return true;
}

// The lines of standard input, one result each; a line "-p N" changes the precision.
bool runLines(int& precision) {
    StdoutLines out;
    bool anyInvalid = false;
    unsigned long lineNumber = 0;
    forEachLine(kMaxText, [&](const eval::Line& line) {
        ++lineNumber;
        const bool tooLong = line.tooLong();
        if (tooLong || !precisionCommand(line.text, precision, false))
            anyInvalid |= !answer(out, line.text, tooLong, precision, {"line", lineNumber});
        return true;
    });
    return anyInvalid;
}

// On a terminal: a prompt, line editing and the history of this session (libedit).
int runTerminal(int precision) {
    StdoutLines out;
    bool anyInvalid = false;
    unsigned long lineNumber = 0;
    std::printf("quillet-eval: type an expression and Enter; \"-p N\" sets the precision "
                "(now %d); Up and Down recall; Ctrl+D ends\n",
                precision);
    using_history();
    while (char* typed = readline("> ")) {
        const std::string line(typed);
        std::free(typed);
        ++lineNumber;
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        add_history(line.c_str());
        const bool tooLong = line.size() > kMaxText;
        if (tooLong || !precisionCommand(line, precision, true))
            anyInvalid |= !answer(out, line, tooLong, precision, {"line", lineNumber});
        std::fflush(stdout);
    }
    std::fputc('\n', stdout);
    return anyInvalid ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    int precision = 2;
    std::vector<std::string_view> texts;
    bool batch = false;
    bool endOfOptions = false;
    // Texts from here on came after "--": a "-" among them is a text, not standard input.
    std::size_t plainFrom = SIZE_MAX;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (!endOfOptions && arg == "--") {
            endOfOptions = true;
            plainFrom = texts.size();
        } else if (!endOfOptions && arg == "--batch") {
            batch = true;
        } else if (!endOfOptions && arg == "-p") {
            if (i + 1 >= argc)
                return usage("-p needs a precision 0-9");
            const auto p = parsePrecision(argv[++i]);
            if (!p)
                return usage("the precision must be a digit 0-9");
            precision = *p;
        } else if (!endOfOptions && arg == "--version") {
            std::printf("quillet-eval (Quillet-RV) %s\n", QUILLET_VERSION_FULL);
            return 0;
        } else if (!endOfOptions && (arg == "-h" || arg == "--help")) {
            std::printf("usage: quillet-eval [-p 0-9] TEXT...  (\"-\": the lines of standard input)\n"
                        "       quillet-eval --batch   (lines N<TAB>text on standard input)\n"
                        "       quillet-eval [-p 0-9]  (interactive on a terminal)\n"
                        "       quillet-eval --version\n"
                        "An invalid text prints invalid; its reason goes to stderr.\n"
                        "--batch writes one line per line, a blank one for a blank one; a CR "
                        "before the LF\nis dropped. A text longer than %zu bytes (%zu MiB) gives "
                        "invalid.\n",
                        kMaxText, kMaxText >> 20);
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
    if (texts.empty()) {
        if (isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0)
            return runTerminal(precision);
        return runLines(precision) ? 1 : 0;
    }
    StdoutLines out;
    bool anyInvalid = false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string_view text = texts[i];
        const unsigned long textNumber = i + 1;
        if (text == "-" && i < plainFrom)
            anyInvalid |= runLines(precision);
        else
            anyInvalid |=
                !answer(out, text, text.size() > kMaxText, precision, {"text", textNumber});
    }
    return anyInvalid ? 1 : 0;
}
