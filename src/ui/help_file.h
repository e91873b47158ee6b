// File: help_file.h
// The help button's action: Quillet.chm of the current working folder when there is one,
// else the program's own help page, beside the executable or where the package installed
// it, opened with the desktop's viewer.
#pragma once

#include "registry/registry.h"

#include <QString>

namespace quillet::ui {

// The file the help button opens for an executable at executablePath started in the folder
// workingFolder; empty when there is none.
QString helpFile(const QString& executablePath, const QString& workingFolder);

// btnHP: asks the desktop to open helpFile(); the result is not looked at, and without a
// help file nothing happens.
void helpClick(registry::Registry& r, const registry::This& self);

} // namespace quillet::ui
