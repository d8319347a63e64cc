#include "IPTCCardImportWindowController.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "IPTCAlert.h"
#include "IPTCCartPaths.h"
#include "IPTCCartStore.h"
#include "IPTCFileName.h"

IPTCCardImportWindowController::IPTCCardImportWindowController(const QString& volume, QWidget* parent)
    : QDialog(parent),
      m_volume(volume),
      m_table(new QTableWidget(this)),
      m_replace(new QCheckBox(this)),
      m_summary(new QLabel(this)),
      m_import(new QPushButton("Import", this))
{
    setWindowTitle("Import from Card");
    resize(640, 420);
    auto* heading = new QLabel(QString("Presets on %1:").arg(IPTCFileName::readable(volume)), this);
    heading->setTextFormat(Qt::PlainText);
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels({"Slot", "On the card", "In the cart", "Import"});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAccessibleName("Card presets and cart slots");
    m_replace->setText("&Replace presets in filled slots");
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_import, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_table);
    layout->addWidget(m_replace);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);
    connect(m_replace, &QCheckBox::toggled, this, &IPTCCardImportWindowController::showPlan);
    connect(m_import, &QPushButton::clicked, this, &IPTCCardImportWindowController::importNow);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_presets = IPTCCardImport::list(volume, &m_ignored);
    showPlan();
}

QString IPTCCardImportWindowController::planText(IPTCCardImport::Plan plan)
{
    switch (plan) {
    case IPTCCardImport::Plan::Fill:
        return "fill the empty slot";
    case IPTCCardImport::Plan::Replace:
        return "replace";
    case IPTCCardImport::Plan::Keep:
        return "keep the cart's preset";
    case IPTCCardImport::Plan::Skip:
        return "skip: not a preset";
    }
    return QString();
}

void IPTCCardImportWindowController::showPlan()
{
    const QList<IPTCCardImport::Step> steps = IPTCCardImport::plan(m_presets, m_replace->isChecked());
    m_table->setRowCount(int(steps.size()));
    int imported = 0;
    for (int row = 0; row < int(steps.size()); ++row) {
        const IPTCCardImport::Step& step = steps[row];
        const QStringList inCart = IPTCCartStore::slotEntries(IPTCCartPaths::slotFolder(step.preset.slot));
        const QString onCard = step.preset.presetName.isEmpty()
                                   ? step.preset.file
                                   : QString("%1 (%2)").arg(step.preset.presetName, step.preset.file);
        const QStringList cells{QString::asprintf("%02d", step.preset.slot), IPTCFileName::readable(onCard),
                                IPTCFileName::readable(inCart.value(0)), planText(step.plan)};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == 3 && step.plan == IPTCCardImport::Plan::Skip)
                item->setToolTip(step.preset.cause);
            m_table->setItem(row, column, item);
        }
        if (step.plan == IPTCCardImport::Plan::Fill || step.plan == IPTCCardImport::Plan::Replace)
            ++imported;
    }
    QString text = steps.isEmpty() ? QString("The card holds no presets.")
                                   : QString("%1 of %2 presets will be imported.").arg(imported).arg(steps.size());
    if (!m_ignored.isEmpty())
        text += QString(" Other files in the card's folder are left alone: %1.").arg(m_ignored.join(", "));
    m_summary->setText(text);
    m_import->setEnabled(imported > 0);
}

void IPTCCardImportWindowController::importNow()
{
    const QList<IPTCCardImport::Step> steps = IPTCCardImport::plan(m_presets, m_replace->isChecked());
    const int replacing = int(std::count_if(steps.begin(), steps.end(), [](const IPTCCardImport::Step& step) {
        return step.plan == IPTCCardImport::Plan::Replace;
    }));
    if (replacing > 0 &&
        IPTCAlert::run(QString("%1 filled cart slot%2 will be replaced by the card's presets. Do you want to continue?")
                           .arg(replacing)
                           .arg(replacing == 1 ? "" : "s"),
                       {IPTCAlert::Button::Replace, IPTCAlert::Button::Cancel}) != IPTCAlert::Button::Replace)
        return;
    m_report = IPTCCardImport::importCard(m_volume, m_replace->isChecked());
    m_imported = true;
    accept();
}

bool IPTCCardImportWindowController::runModel()
{
    m_imported = false;
    exec();
    return m_imported;
}
