// File: drop_list.cpp
// The dropped list's height is set from the real row height and the popup's real frame,
// which are known only once the list has rows and has been shown.
#include "ui/drop_list.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include <algorithm>

namespace quillet::ui {

DropList::DropList(int droppedHeight, QWidget* parent)
    : QComboBox(parent), m_droppedHeight(droppedHeight) {
    setEditable(false);
    view()->installEventFilter(this);
}

int DropList::rowsThatFit(int rowHeight) const {
    return std::max(1, (m_droppedHeight - height() - m_popupFrame) / rowHeight);
}

void DropList::showPopup() {
    const int row = count() > 0 ? view()->sizeHintForRow(0) : 0;
    if (row <= 0) {
        QComboBox::showPopup();
        return;
    }
    setMaxVisibleItems(rowsThatFit(row));
    QComboBox::showPopup();

    // The first drop tells what the popup adds to its rows; a list that came out of
    // another height is set right before it is painted, and later drops fit at once.
    QWidget* popup = view()->window();
    const int shown = std::min(count(), maxVisibleItems());
    const int frame = popup->height() - shown * row;
    if (frame == m_popupFrame)
        return;
    m_popupFrame = frame;
    setMaxVisibleItems(rowsThatFit(row));
    const int wanted = frame + std::min(count(), maxVisibleItems()) * row;
    QRect geometry = popup->geometry();
    if (geometry.top() < mapToGlobal(QPoint(0, 0)).y())
        geometry.setTop(geometry.bottom() + 1 - wanted); // dropped upwards: the bottom stays
    else
        geometry.setHeight(wanted);
    popup->setGeometry(geometry);
}

int DropList::rowAfterKey(int key, int row) const {
    const int last = count() - 1;
    const int page = std::max(1, maxVisibleItems() - 1);
    switch (key) {
    case Qt::Key_Up:
        return std::max(0, row - 1);
    case Qt::Key_Down:
        return std::min(last, row + 1);
    case Qt::Key_PageUp:
        return std::max(0, row - page);
    case Qt::Key_PageDown:
        return std::min(last, row + page);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return -1;
    }
}

bool DropList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress && count() > 0) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int from =
            view()->currentIndex().isValid() ? view()->currentIndex().row() : currentIndex();
        const int to = key->modifiers() & ~Qt::KeypadModifier
                           ? -1
                           : rowAfterKey(key->key(), std::max(from, 0));
        if (to >= 0) {
            if (to != from) {
                hidePopup();
                setCurrentIndex(to);
                emit activated(to);
            }
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace quillet::ui
