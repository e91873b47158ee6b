// File: bitmaps.h
// The program's pictures: the bitmaps the buttons and the title strip are drawn with, and
// the window's icon, all compiled into the executable. Names match without regard to case.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

#include <string_view>

namespace quillet::resources {

// The bitmap resource of that name, or a null image when there is none or it cannot be
// loaded.
QImage bitmap(std::string_view name);

// The icon MAIN; a null icon when it cannot be loaded. Needs a QGuiApplication.
QIcon mainIcon();

// The application's icon, drawn for each size of the desktop's icon theme (16 to 256): the
// window's icon. Needs a QGuiApplication.
QIcon appIcon();

// The path (":/...") of the file behind a bitmap name or "MAIN", or an empty text when
// there is no such resource.
QString resourcePath(std::string_view name);

} // namespace quillet::resources
