// File: window_behaviour.h
// What the title strip's buttons and the panel buttons do to the window: close, minimise,
// and the two toggles that switch the height between 80, 135 and 270. They reach the
// window only through the control registry, so they hold no Qt.
#pragma once

#include "registry/registry.h"

namespace quillet::ui {

// btnClose: Release of this window; does not return.
void closeClick(registry::Registry& r, const registry::This& self);

// ButMin: Minimize of WinMain.
void minimizeClick(registry::Registry& r, const registry::This& self);

// btnFB: refocuses the input, then opens the extra panel at height 80 (picture CMIN) and
// collapses to 80 at any other height (picture CMAX).
void extraPanelClick(registry::Registry& r, const registry::This& self);

// cmdLog: refocuses the input, then opens the log panel at height 135 and goes to 135 at
// any other height.
void logPanelClick(registry::Registry& r, const registry::This& self);

} // namespace quillet::ui
