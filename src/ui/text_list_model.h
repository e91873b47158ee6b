// File: text_list_model.h
// The items of a drop-down list, kept as places in the cp1251 bytes they came in and turned
// into QStrings only when a view asks: a list of a hundred thousand constants costs no
// conversion and no text of its own per item.
#pragma once

#include "editing/constants_file.h"

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace quillet::ui {

class TextListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // One row for each place in text.
    TextListModel(std::string text, std::vector<editing::ItemPlace> rows, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // What QComboBox::addItem needs: an empty row, then its text.
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::string m_text; // a row's new text is added at the end
    std::vector<editing::ItemPlace> m_rows;
};

} // namespace quillet::ui
