// File: title_strip.cpp
// Title-strip and panel handlers.
#include "ui/title_strip.h"

#include "editing/insertion.h"
#include "ui/qt_registry.h"
#include "ui/window_move.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QWidget>

namespace quillet::ui {

using editing::kWinMain;

// The window is looked up in the registry only when Qt reports no active window; otherwise a null
// pointer is passed.
void nameLabelPress(QtRegistry& r, const registry::This& self) {
    // The press activates the window, but the window manager may not have told us yet.
    MOVEACTIVEWINDOW(QApplication::activeWindow() ? nullptr : r.window(self.window));
}

void closeClick(registry::Registry& r, const registry::This& self) {
    r.release(self.window);
}

void minimizeClick(registry::Registry& r, const registry::This&) {
    r.minimize(kWinMain);
}

void helpClick(registry::Registry&, const registry::This&) {
    // The name is resolved against the working directory at the moment of the click, so a later
    // change of directory changes which file is opened.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(
        QStringLiteral("Quillet.chm"))));
}

void extraPanelClick(registry::Registry& r, const registry::This& self) {
    editing::TXTCALCFOCUS(r);
    // The window's height is itself the state of the toggle, with no separate flag: 80 goes to
    // 135, while both 135 and 270 go back to 80.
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
    // From 135 the log panel opens to 270; from 270 the window returns to 135, which leaves the
    // extra panel in view.
    if (r.height(kWinMain) == kExtraPanelHeight)
        r.setHeight(kWinMain, kLogPanelHeight);
    else
        r.setHeight(kWinMain, kExtraPanelHeight);
}

} // namespace quillet::ui
