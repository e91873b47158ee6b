// File: help_file.h
// The help button's action: the desktop opens the help file of the current working folder.
#pragma once

#include "registry/registry.h"

namespace quillet::ui {

// btnHP: asks the desktop to open Quillet.chm of the current working folder; the result
// is not looked at.
void helpClick(registry::Registry& r, const registry::This& self);

} // namespace quillet::ui
