// File: window_move.h
// Moving the window by its title: the system's interactive move where the window manager
// offers one, the window following the mouse by itself where none does. A move only
// starts while the left button is still down, so a quick click moves nothing.
#pragma once

#include "registry/registry.h"

class QWidget;

namespace quillet::ui {

class QtRegistry;

// Starts the system's interactive move of window (the active window when null) once the
// running handler has returned, provided the left button is still held then. Where the
// platform refuses, the window follows the mouse until the left button is released.
void MOVEACTIVEWINDOW(QWidget* window = nullptr);

// LblName pressed: MOVEACTIVEWINDOW(), falling back on this window while none is active.
void nameLabelPress(QtRegistry& r, const registry::This& self);

} // namespace quillet::ui
