/*
 * Table model showing IPTCCardImport's plan for a card, one row per planned step, with the cart's
 * current preset beside each. The cart and the card's presets are fixed at construction; only the
 * replace choice changes. setReplace rebuilds the steps and the in-cart names together inside one
 * model reset, so a view never sees the two lists out of step.
 */
#include "IPTCCardImportModel.h"

#include <algorithm>
#include <utility>

#include "IPTCFileName.h"

IPTCCardImportModel::IPTCCardImportModel(IPTCCart cart, QList<IPTCCardImport::CardPreset> presets, QObject* parent)
    : QAbstractTableModel(parent), m_cart(std::move(cart)), m_presets(std::move(presets))
{
    // The first plan is made with replacing off.
    setReplace(false);
}

void IPTCCardImportModel::setReplace(bool replace)
{
    beginResetModel();
    m_steps = IPTCCardImport::plan(m_cart, m_presets, replace);
    m_inCart.clear();
    // Names are appended in step order, so row i of m_steps and of m_inCart describe the same
    // slot.
    for (const IPTCCardImport::Step& step : m_steps)
        m_inCart << m_cart.presetName(step.preset.slot);
    endResetModel();
}

int IPTCCardImportModel::importCount() const
{
    // Only Fill and Replace write into the cart; Keep and Skip count zero, so with replacing off
    // and every slot filled the count can be 0.
    return int(std::count_if(m_steps.begin(), m_steps.end(), [](const IPTCCardImport::Step& step) {
        return step.plan == IPTCCardImport::Plan::Fill || step.plan == IPTCCardImport::Plan::Replace;
    }));
}

QString IPTCCardImportModel::planText(IPTCCardImport::Plan plan)
{
    switch (plan) {
    case IPTCCardImport::Plan::Fill:
        return tr("fill the empty slot");
    case IPTCCardImport::Plan::Replace:
        return tr("replace");
    case IPTCCardImport::Plan::Keep:
        return tr("keep the cart's preset");
    case IPTCCardImport::Plan::Skip:
        return tr("skip: not a preset");
    }
    return QString();
}

int IPTCCardImportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_steps.size());
}

int IPTCCardImportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant IPTCCardImportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const IPTCCardImport::Step& step = m_steps[index.row()];
    // Only the Action cell of a skipped step has a tooltip, carrying the preset's cause.
    if (role == Qt::ToolTipRole)
        return index.column() == Action && step.plan == IPTCCardImport::Plan::Skip ? QVariant(step.preset.cause)
                                                                                   : QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case Slot:
        // Two digits: slot 3 shows as "03".
        return QString::asprintf("%02d", step.preset.slot);
    case OnCard:
        // With a preset name the cell reads "name (file)"; without one it shows the file alone.
        return IPTCFileName::readable(step.preset.presetName.isEmpty()
                                          ? step.preset.file
                                          : QString("%1 (%2)").arg(step.preset.presetName, step.preset.file));
    case InCart:
        // value() gives an empty name for a row with no entry instead of reading past the list.
        return IPTCFileName::readable(m_inCart.value(index.row()));
    case Action:
        return planText(step.plan);
    default:
        return QVariant();
    }
}

QVariant IPTCCardImportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Titles are in Column order; tr() translates them on each call.
    static const char* const titles[ColumnCount] = {QT_TR_NOOP("Slot"), QT_TR_NOOP("On the card"),
                                                    QT_TR_NOOP("In the cart"), QT_TR_NOOP("Import")};
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QString();
}
