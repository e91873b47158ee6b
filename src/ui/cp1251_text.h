// File: cp1251_text.h
// Conversion between the cp1251 bytes that cross the control registry and the QStrings of
// the widgets. One character is one byte: a character cp1251 lacks becomes "?".
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quillet::ui {

// The widget text of cp1251 bytes.
QString fromCp1251(std::string_view bytes);

// The cp1251 bytes of a widget text; every character cp1251 lacks, surrogate pairs
// included, becomes one "?".
std::string toCp1251(const QString& text);

// text with every character that cp1251 lacks replaced by "?", one "?" per character.
QString cp1251Only(const QString& text);

} // namespace quillet::ui
