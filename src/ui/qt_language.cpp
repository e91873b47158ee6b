// File: qt_language.cpp
#include "ui/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quillet::ui {

bool installQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Russian whatever the desktop's language: the program's own texts are Russian too.
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace quillet::ui
