#include "values/program_values.h"

#include "platform/executable.h"
#include "platform/xdg.h"
#include "quillet_build.h"



namespace quillet::values {

ProgramValues makeProgramValues(const std::string& executablePath) {
    ProgramValues v;
    v.cNameApp = "Quillet-RV";
    v.cVer = QUILLET_VERSION_TEXT;
    v.cWWW = QUILLET_HOME_PAGE;
    // The path keeps its letter case: on a case-sensitive file system an upper-cased
    // folder would be another folder.
    v.PathApp = platform::folderOf(executablePath);
    const std::string folder = v.PathApp == "/" ? std::string{} : v.PathApp;
    v.FileLog = folder + "/Quillet.log";
    v.FileConst = folder + "/const.txt";
    // An installed program's folder is the system's, not the user's: the files go where a
    // desktop keeps a user's settings and records. Without a home they stay unwritable.
    v.installed = platform::isInstalledProgram(executablePath);
    if (v.installed) {
        const std::string config = platform::programConfigFolder();
        const std::string state = platform::programStateFolder();
        v.FileConst = config.empty() ? std::string() : config + "/const.txt";
        v.FileLog = state.empty() ? std::string() : state + "/Quillet.log";
    }
    v.aClr = {Rgb{255, 255, 255}, Rgb{196, 255, 196}};
    v.ClrBut = {0, 220, 0};
    return v;
}

ProgramValues& programValues() noexcept {
    static ProgramValues values;
    return values;
}

} // namespace quillet::values
