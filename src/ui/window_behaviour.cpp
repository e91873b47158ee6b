// File: window_behaviour.cpp
#include "ui/window_behaviour.h"

#include "editing/insertion.h"
#include "ui/window_layout.h"

namespace quillet::ui {

using registry::kWinMain;

void closeClick(registry::Registry& r, const registry::This& self) {
    r.release(self.window);
}

void minimizeClick(registry::Registry& r, const registry::This&) {
    r.minimize(kWinMain);
}

void extraPanelClick(registry::Registry& r, const registry::This& self) {
    editing::TXTCALCFOCUS(r);
    // The height read back from the registry decides the direction, so a change made by
    // logPanelClick is taken into account: at 270 this collapses straight to 80 and closes both
    // panels.
    if (r.height(kWinMain) == kCollapsedHeight) {
        r.setPicture(self.window, self.control, "CMIN");
        r.setHeight(kWinMain, kExtraPanelHeight);
    } else {
        r.setPicture(self.window, self.control, "CMAX");
        r.setHeight(kWinMain, kCollapsedHeight);
    }
}

void logPanelClick(registry::Registry& r, const registry::This&) {
    editing::TXTCALCFOCUS(r);
    // Only 135 leads to 270. A second click at 270 goes back to 135 and not to 80.
    if (r.height(kWinMain) == kExtraPanelHeight)
        r.setHeight(kWinMain, kLogPanelHeight);
    else
        r.setHeight(kWinMain, kExtraPanelHeight);
}

} // namespace quillet::ui
