// File: title_strip.h
// The title strip's and the panels' handlers: moving the window by its name label,
// closing, minimising, the help file, and the two buttons that switch the window's height
// between 80, 135 and 270.
#pragma once

#include "registry/registry.h"

class QWidget;

namespace quillet::ui {

class QtRegistry;

inline constexpr int kCollapsedHeight = 80;
inline constexpr int kExtraPanelHeight = 135;
inline constexpr int kLogPanelHeight = 270;

// LblName pressed: MOVEACTIVEWINDOW(), falling back on this window while none is active.
void nameLabelPress(QtRegistry& r, const registry::This& self);

// btnClose: Release of this window; does not return.
void closeClick(registry::Registry& r, const registry::This& self);

// ButMin: Minimize of WinMain.
void minimizeClick(registry::Registry& r, const registry::This& self);

// btnHP: asks the desktop to open Quillet.chm of the current working folder; the result
// is not looked at.
void helpClick(registry::Registry& r, const registry::This& self);

// btnFB: refocuses the input, then opens the extra panel at height 80 (picture CMIN) and
// collapses to 80 at any other height (picture CMAX).
void extraPanelClick(registry::Registry& r, const registry::This& self);

// cmdLog: refocuses the input, then opens the log panel at height 135 and goes to 135 at
// any other height.
void logPanelClick(registry::Registry& r, const registry::This& self);

} // namespace quillet::ui
