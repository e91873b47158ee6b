// File: help_file.cpp
#include "ui/help_file.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace quillet::ui {

void helpClick(registry::Registry&, const registry::This&) {
    // The name carries no folder: it is looked up where the program was started from.
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("Quillet.chm"))));
}

} // namespace quillet::ui
