// File: bitmaps.h
// The program's pictures: the bitmaps the buttons and the title strip are drawn with, and
// the window's icon, all compiled into the executable as pixel data, so that showing them
// decodes nothing. Names match without regard to case.
#pragma once

#include <QIcon>
#include <QImage>

#include <string_view>

namespace quillet::resources {

// The bitmap of that name, or a null image when there is none. An indexed image that reads
// constant data in place; writing to it copies the pixels first.
QImage bitmap(std::string_view name);

// The icon MAIN, transparent around its drawing. Needs a QGuiApplication.
QIcon mainIcon();

// The application's icon in the sizes a window's icon is shown in (16 to 64); the larger
// ones of the desktop's menu come from the installed icon theme. Needs a QGuiApplication.
QIcon appIcon();

} // namespace quillet::resources
