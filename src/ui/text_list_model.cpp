/*
 * Serves list rows to a Qt view from one cp1251 byte string, in which a row is just an offset and
 * a size. data() cuts out a row's bytes and converts them on each request, so no decoded text is
 * kept. Adding an item takes two steps in order: insertRows() makes rows with empty places, then
 * setData() appends the new bytes and points the row at them.
 */
#include "ui/text_list_model.h"

#include "ui/cp1251_text.h"

#include <string_view>

namespace quillet::ui {

TextListModel::TextListModel(std::string text, std::vector<editing::ItemPlace> rows,
                             QObject* parent)
    : QAbstractListModel(parent), m_text(std::move(text)), m_rows(std::move(rows)) {}

int TextListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is an item, and items have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const editing::ItemPlace& place = m_rows[static_cast<std::size_t>(index.row())];
    // substr shortens a size that runs past the end but throws when the offset does, so places
    // must start inside m_text.
    return fromCp1251(std::string_view(m_text).substr(place.offset, place.size));
}

Qt::ItemFlags TextListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool TextListModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    // The last row is inclusive: two rows inserted at 3 are announced as 3 to 4.
    beginInsertRows(parent, row, row + count - 1);
    m_rows.insert(m_rows.begin() + row, static_cast<std::size_t>(count), editing::ItemPlace{0, 0});
    endInsertRows();
    return true;
}

bool TextListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    const std::string text = toCp1251(value.toString());
    // The offset must be taken before the append: with 10 bytes held and 3 new ones the row
    // becomes {10, 3}. The row's former bytes stay in m_text, which keeps the other rows' offsets
    // valid.
    m_rows[static_cast<std::size_t>(index.row())] = {m_text.size(), text.size()};
    m_text += text;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

} // namespace quillet::ui
