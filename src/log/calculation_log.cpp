#include "log/calculation_log.h"

#include "base/text.h"

#include "platform/cp1251.h"
#include "platform/files.h"
#include "platform/local_time.h"
#include "values/program_values.h"

#include <optional>

namespace quillet::log {
namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string_view trimmed(std::string_view text) {
    return base::trimTrailingBlanks(base::trimLeadingSpace(text));
}

// The file's copy of a panel line starts with one blank.
std::string withBlank(std::string_view line) {
    std::string s;
    s.reserve(line.size() + 1);
    s.push_back(' ');
    s.append(line);
    return s;
}

} // namespace

std::string titleBlock(std::string_view name, std::string_view version, std::string_view www) {
    std::string t;
    t.append(" ").append(name).append(" v ").append(version).append(" (").append(www).append(")");
    t.append(kCrLf).append(kCrLf).append(kCrLf);
    return t;
}

std::string panelHeading(std::string_view date) {
    static const std::string journal = platform::utf8ToCp1251("Журнал расчетов ");
    static const std::string year = platform::utf8ToCp1251(" года");
    std::string h = journal;
    h.append(date).append(year).append(kCrLf).append(kCrLf);
    return h;
}

std::string entry(std::string_view time, std::string_view input, std::string_view result) {
    std::string e(time);
    e.append("    ").append(trimmed(input)).append("=").append(trimmed(result)).append(kCrLf);
    return e;
}

void appendEntry(registry::Registry& r, const std::string& path, std::time_t moment) {
    const std::string e = entry(platform::timeText(moment), r.value(registry::kWinMain, "txtCalc"),
                                r.value(registry::kWinMain, "txtRez"));

    std::optional<platform::File> file = platform::exists(path)
                                             ? platform::File::openForAppend(path)
                                             : platform::File::createNew(path);
    if (file) {
        // A log that a failed first write left empty gets its title and heading now. The
        // entry goes in whole or not at all, and is on the disk before the call returns:
        // a power cut takes no line already shown.
        std::string bytes;
        if (file->size() == 0) {
            const values::ProgramValues& v = values::programValues();
            bytes = titleBlock(v.cNameApp, v.cVer, v.cWWW) +
                    withBlank(panelHeading(platform::dateText(moment)));
        }
        bytes += withBlank(e);
        if (file->append(bytes))
            file->sync();
    }
    file.reset();

    r.appendValue(registry::kWinMain, "Edit1", e);
}

void SAVELOG(registry::Registry& r) {
    appendEntry(r, values::programValues().FileLog, platform::now());
}

} // namespace quillet::log
