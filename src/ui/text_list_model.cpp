#include "ui/text_list_model.h"

#include "ui/cp1251_text.h"

namespace quillet::ui {

TextListModel::TextListModel(std::vector<std::string> items, QObject* parent)
    : QAbstractListModel(parent), m_items(std::move(items)) {}

int TextListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return fromCp1251(m_items[static_cast<std::size_t>(index.row())]);
}

Qt::ItemFlags TextListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool TextListModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    m_items.insert(m_items.begin() + row, static_cast<std::size_t>(count), std::string());
    endInsertRows();
    return true;
}

bool TextListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_items[static_cast<std::size_t>(index.row())] = toCp1251(value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

} // namespace quillet::ui
