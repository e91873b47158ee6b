// libFuzzer target: the log's entry line and the file's append rule. The input is split at
// its first two NUL bytes into a time, an input and a result text.
#include "log/calculation_log.h"
#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

std::string_view field(std::string_view& rest) {
    const std::size_t nul = rest.find('\0');
    const std::string_view f = rest.substr(0, nul);
    rest = nul == std::string_view::npos ? std::string_view{} : rest.substr(nul + 1);
    return f;
}

bool blankOrLineEnd(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A scratch log of this process, removed at exit.
const std::string& scratch() {
    static const std::string path = [] {
        std::string p = "/tmp/quillet-log-fuzz-" + std::to_string(getpid());
        unlink(p.c_str());
        quillet::platform::File::createNew(p);
        std::atexit([] { unlink(scratch().c_str()); });
        return p;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view time = field(rest);
    const std::string_view input = field(rest);
    const std::string_view result = rest;
    const std::string e = quillet::log::entry(time, input, result);

    // time, four blanks, the trimmed input, "=", the trimmed result, CR LF.
    if (e.size() < time.size() + 7 || e.compare(0, time.size(), time) != 0 ||
        e.compare(time.size(), 4, "    ") != 0 || e.compare(e.size() - 2, 2, "\r\n") != 0)
        std::abort();
    const std::string_view body(e.data() + time.size() + 4, e.size() - time.size() - 6);
    if (body.size() > input.size() + result.size() + 1)
        std::abort();
    if (!body.empty() && body.front() != '=' && blankOrLineEnd(body.front()))
        std::abort();

    // Appending the entry adds exactly its bytes to the file.
    auto file = quillet::platform::File::openForAppend(scratch());
    if (!file)
        std::abort();
    const long long before = file->size();
    if (!file->append(e) || file->size() != before + static_cast<long long>(e.size()))
        std::abort();
    const bool large = file->size() > (1 << 24);
    file.reset();
    if (large) { // keep the scratch file small
        unlink(scratch().c_str());
        quillet::platform::File::createNew(scratch());
    }
    return 0;
}
