// File: text_list_model.h
// The items of a drop-down list, kept as the cp1251 bytes they came as and turned into
// QStrings only when a view asks: a list of a hundred thousand constants costs no
// conversion at start-up.
#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace quillet::ui {

class TextListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit TextListModel(std::vector<std::string> items, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // What QComboBox::addItem needs: an empty row, then its text.
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::vector<std::string> m_items;
};

} // namespace quillet::ui
