#pragma once

#include <QAbstractTableModel>

#include "IPTCCart.h"
#include "IPTCCartRow.h"

// The cart's 20 slots as a table (number, file, date, and "*" while a
// change is staged), with the slot chosen last. The cart window shows it;
// staging changes only the rows, and commit() writes them to the cart.
class IPTCCartModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, FileName, TimeStamp, EditFlag, ColumnCount };

    explicit IPTCCartModel(IPTCCart cart, QObject* parent = nullptr);

    const IPTCCart& cart() const { return m_cart; }
    const IPTCCartTable& rows() const { return m_rows; }
    // The slot chosen when the cart window last closed (a row, or -1).
    qint64 selectedRow() const { return m_selectedRow; }
    void setSelectedRow(qint64 row) { m_selectedRow = row; }

    // Reads the slots again, dropping whatever was staged.
    void reload();
    // Stages a copy of the editor's file onto the row.
    void stageCopy(int row, const QString& editorFilePath);
    // Stages emptying the row; false when it shows no file.
    bool stageRemoval(int row);
    // Writes the staged rows to the cart, all or none.
    IPTCResult commit(const QString& editorFilePath) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void rowChanged(int row);

    IPTCCart m_cart;
    IPTCCartTable m_rows;
    qint64 m_selectedRow = 0;
};
