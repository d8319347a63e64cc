#pragma once

#include <QAbstractTableModel>

#include "IPTCCardImport.h"
#include "IPTCCart.h"

// A card's presets against the cart's slots: the slot, the preset on the
// card, the one in the cart, and what importing will do (with the cause as
// the tooltip of a skipped one).
class IPTCCardImportModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Slot, OnCard, InCart, Action, ColumnCount };

    IPTCCardImportModel(IPTCCart cart, QList<IPTCCardImport::CardPreset> presets, QObject* parent = nullptr);

    // Plans again against the cart as it is now.
    void setReplace(bool replace);
    const QList<IPTCCardImport::Step>& steps() const { return m_steps; }
    // The presets that importing will write into the cart.
    int importCount() const;

    static QString planText(IPTCCardImport::Plan plan);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const IPTCCart m_cart;
    const QList<IPTCCardImport::CardPreset> m_presets;
    QList<IPTCCardImport::Step> m_steps;
    QStringList m_inCart;
};
