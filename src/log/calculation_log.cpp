#include "log/calculation_log.h"

#include "platform/cp1251.h"
#include "platform/files.h"
#include "platform/local_time.h"
#include "values/program_values.h"

#include <optional>

namespace quillet::log {
namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start);
    return text.substr(0, text.find_last_not_of(' ') + 1);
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
    const std::string e = entry(platform::timeText(moment), r.value("WinMain", "txtCalc"),
                                r.value("WinMain", "txtRez"));

    std::optional<platform::File> file;
    if (platform::exists(path)) {
        file = platform::File::openForAppend(path);
    } else if ((file = platform::File::createNew(path))) {
        const values::ProgramValues& v = values::programValues();
        file->write(titleBlock(v.cNameApp, v.cVer, v.cWWW));
        file->write(withBlank(panelHeading(platform::dateText(moment))));
    }
    if (file)
        file->write(withBlank(e));
    file.reset();

    r.appendValue("WinMain", "Edit1", e);
}

void SAVELOG(registry::Registry& r) {
    appendEntry(r, values::programValues().FileLog, platform::now());
}

} // namespace quillet::log
