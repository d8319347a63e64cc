/*
 * Dialog that previews importing a card's presets into the cart and then runs the import. The
 * constructor lists the card once and the model plans against a copy of the cart; toggling Replace
 * plans again through showPlan, and Import plans once more before asking and calling
 * IPTCCardImport::importCard. runModel reports only whether Import ran; the outcome stays in
 * report().
 */
#include "IPTCCardImportWindowController.h"

#include <algorithm>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "IPTCAlert.h"
#include "IPTCCardImportModel.h"
#include "IPTCFileName.h"

IPTCCardImportWindowController::IPTCCardImportWindowController(const IPTCCart& cart, const QString& volume,
                                                               QWidget* parent)
    : QDialog(parent),
      m_cart(cart),
      m_volume(volume),
      m_table(new QTableView(this)),
      m_replace(new QCheckBox(this)),
      m_summary(new QLabel(this)),
      m_import(new QPushButton(tr("Import"), this))
{
    setWindowTitle(tr("Import from Card"));
    resize(640, 420);
    auto* heading = new QLabel(tr("Presets on %1:").arg(IPTCFileName::readable(volume)), this);
    heading->setTextFormat(Qt::PlainText);
    // The model must exist before the showPlan call at the end of the constructor. list receives
    // m_ignored, which every showPlan reports when it is not empty.
    m_model = new IPTCCardImportModel(cart, IPTCCardImport::list(volume, &m_ignored), this);
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAccessibleName(tr("Card presets and cart slots"));
    m_replace->setText(tr("&Replace presets in filled slots"));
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
    // Called once by hand because toggled fires only on a change, and the summary and Import
    // button need their first state.
    showPlan();
}

void IPTCCardImportWindowController::showPlan()
{
    m_model->setReplace(m_replace->isChecked());
    const int imported = m_model->importCount();
    // %n takes the step count and %1 the imported count: with 5 steps of which 3 fill or replace,
    // it reads "3 of 5 preset(s) will be imported."
    QString text =
        m_model->steps().isEmpty()
            ? tr("The card holds no presets.")
            : tr("%1 of %n preset(s) will be imported.", nullptr, int(m_model->steps().size())).arg(imported);
    if (!m_ignored.isEmpty())
        text += tr(" Other files in the card's folder are left alone: %1.").arg(m_ignored.join(", "));
    m_summary->setText(text);
    // Import stays disabled when nothing would be written, for example when every step is Keep or
    // Skip.
    m_import->setEnabled(imported > 0);
}

void IPTCCardImportWindowController::importNow()
{
    // Planned again: the cart may have changed since the window opened.
    m_model->setReplace(m_replace->isChecked());
    const QList<IPTCCardImport::Step>& steps = m_model->steps();
    const int replacing = int(std::count_if(steps.begin(), steps.end(), [](const IPTCCardImport::Step& step) {
        return step.plan == IPTCCardImport::Plan::Replace;
    }));
    // The question comes only when at least one step is Replace; any other answer, including
    // closing the alert, leaves the dialog open and imports nothing.
    if (replacing > 0 &&
        IPTCAlert::run(tr("%n filled cart slot(s) will be replaced by the card's presets. Do you want to continue?",
                          nullptr, replacing),
                       {IPTCAlert::Button::Replace, IPTCAlert::Button::Cancel}) != IPTCAlert::Button::Replace)
        return;
    // importCard gets the volume and the state of the check box, not the planned steps.
    m_report = IPTCCardImport::importCard(m_cart, m_volume, m_replace->isChecked());
    m_imported = true;
    accept();
}

bool IPTCCardImportWindowController::runModel()
{
    // Reset on each run, so a later run that ends with Cancel returns false.
    m_imported = false;
    exec();
    return m_imported;
}
