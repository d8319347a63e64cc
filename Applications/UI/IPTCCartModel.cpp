/*
 * Wraps an IPTCCart and a table of its rows. reload fills the rows from the cart, the staging
 * functions change only those rows and signal the changed row, and commit passes the rows and the
 * editor's file back to the cart to write.
 */
#include "IPTCCartModel.h"

#include <utility>

IPTCCartModel::IPTCCartModel(IPTCCart cart, QObject* parent) : QAbstractTableModel(parent), m_cart(std::move(cart)) { }

void IPTCCartModel::reload()
{
    beginResetModel();
    // Done inside a model reset because the number of rows may change along with their contents.
    m_cart.createExportTableSource(m_rows);
    endResetModel();
}

void IPTCCartModel::stageCopy(int row, const QString& editorFilePath)
{
    IPTCCart::stageCopy(m_rows, row, editorFilePath);
    // rowChanged ignores a row outside the table, so an out-of-range row emits nothing.
    rowChanged(row);
}

bool IPTCCartModel::stageRemoval(int row)
{
    // A refused removal leaves the rows untouched and emits no change.
    if (!IPTCCart::stageRemoval(m_rows, row))
        return false;
    rowChanged(row);
    return true;
}

IPTCResult IPTCCartModel::commit(const QString& editorFilePath) const
{
    return m_cart.commit(m_rows, editorFilePath);
}

void IPTCCartModel::rowChanged(int row)
{
    // The signal spans every column of the row, so the EditFlag column repaints along with the
    // rest.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

int IPTCCartModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int IPTCCartModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant IPTCCartModel::data(const QModelIndex& index, int role) const
{
    // Only the display role is served; every other role gets an empty value.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return QVariant();
    const IPTCCartRow& row = m_rows[size_t(index.row())];
    switch (index.column()) {
    case Number:
        return row.number;
    case FileName:
        return row.fileName;
    case TimeStamp:
        return row.timeStamp;
    case EditFlag:
        return row.editFlag;
    default:
        return QVariant();
    }
}

QVariant IPTCCartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Number:
        return tr("No.");
    case FileName:
        return tr("File Name");
    case TimeStamp:
        return tr("Date Modified");
    // EditFlag falls through here, so its column has an empty title.
    default:
        return QString();
    }
}
