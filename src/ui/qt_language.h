// File: qt_language.h
// Qt's own texts (context menus, standard buttons) in Russian, like the rest of the window.
#pragma once

namespace quillet::ui {

// Loads Qt's Russian translations from where Qt keeps them; false when they are not there,
// and Qt's texts then stay in English.
bool installQtTranslations();

} // namespace quillet::ui
