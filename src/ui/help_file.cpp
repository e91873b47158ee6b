// File: help_file.cpp
#include "ui/help_file.h"

#include "platform/executable.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace quillet::ui {

QString helpFile(const QString& executablePath, const QString& workingFolder) {
    // For /opt/q/bin/quillet this is /opt/q/bin; symbolic links are not resolved.
    const QString bin = QFileInfo(executablePath).absolutePath();
    // Quillet.chm carries no folder: it is looked up where the program was started from.
    const QString candidates[] = {
        QDir(workingFolder).absoluteFilePath(QStringLiteral("Quillet.chm")),
        QDir(bin).absoluteFilePath(QStringLiteral("quillet-help.html")),
        QDir(bin).absoluteFilePath(QStringLiteral("../share/quillet-rv/quillet-help.html")),
    };
    // The first match wins, and a folder of that name does not count. cleanPath turns
    // /usr/bin/../share into /usr/share.
    for (const QString& file : candidates)
        if (QFileInfo(file).isFile())
            return QDir::cleanPath(file);
    return {};
}

void helpClick(registry::Registry&, const registry::This&) {
    // The working folder is read at each click, so a change of it since the start counts.
    const QString file = helpFile(QString::fromStdString(platform::executablePath()),
                                  QDir::currentPath());
    if (!file.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace quillet::ui
