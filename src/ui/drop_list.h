// File: drop_list.h
// A drop-down list whose field cannot be typed into: its dropped list fills the control's
// dropped height with whole rows, and moving the selection with the keyboard while the
// list is dropped picks the new item at once, as it does while the list is closed.
#pragma once

#include <QComboBox>

namespace quillet::ui {

class DropList : public QComboBox {
    Q_OBJECT
public:
    // droppedHeight: the height of field and list together while the list is dropped.
    DropList(int droppedHeight, QWidget* parent);


    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The rows that fit below the field, at rows of rowHeight.
    int rowsThatFit(int rowHeight) const;
    // The row a key moves the highlight to in the dropped list, -1 for a key that moves none.
    int rowAfterKey(int key, int row) const;

    int m_droppedHeight;
    int m_popupFrame = 2; // what the dropped list adds to its rows; learnt at the first drop
};

} // namespace quillet::ui
