// File: keys.h
// The keys that more than one control reads alike.
#pragma once

#include <QKeyEvent>

namespace quillet::ui {

// Return, or Enter on the keypad.
inline bool isEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace quillet::ui
