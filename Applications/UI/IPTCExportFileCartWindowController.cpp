/*
 * Shows the cart's slots in a table dialog and turns the buttons into staged changes on the cart
 * model, which are written only by OK in cart mode. runModel prepares the window through
 * windowDidLoad and then runs it modally. The selection model's signal keeps m_selectedRow
 * current, and done stores it back in the cart whichever way the window closes. After each change,
 * reloadData widens the file-name column to fit the longest name, using adjustCellWidth's minimum
 * and maximum kept across calls, plus at most one nested pass guarded by m_reloading. The copy and
 * remove buttons are enabled only after a selection change, and never in export mode.
 */
#include "IPTCExportFileCartWindowController.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <cmath>

#include "IPTCAlert.h"
#include "IPTCCartModel.h"
#include "IPTCCommonUtility.h"
#include "IPTCLog.h"
#include "ui_IPTCExportFileCartWindowController.h"

namespace {

const char kDescription[] = QT_TRANSLATE_NOOP("IPTCExportFileCartWindowController",
                                              "For single preset models, copy the preset file to \" No. [01:] \".");
// Starting pixel widths of the four columns by index; entries 0 and 2 are also the least widths
// for the number and time-stamp columns in windowDidLoad.
constexpr int kInitialWidths[4] = {50, 220, 140, 30};
// No file name is wider than this on any screen; the column stops there.
constexpr int kWidestColumn = 4000;

} // namespace

// The cart itself is the table's model, so staged changes show in the table without copying rows.
IPTCExportFileCartWindowController::IPTCExportFileCartWindowController(IPTCCartModel* cart, const QString& openFilePath,
                                                                       QWidget* parent)
    : QDialog(parent), m_cart(cart), m_ui(new Ui::IPTCExportFileCartWindowController), m_editorFilePath(openFilePath)
{
    m_ui->setupUi(this);
    m_ui->tableView->setModel(cart);
    m_ui->tableView->setAccessibleName(tr("Cart slots"));
    // Arrows choose a slot; Tab leaves the table for the buttons.
    m_ui->tableView->setTabKeyNavigation(false);
    connect(m_ui->cartButton, &QPushButton::clicked, this, &IPTCExportFileCartWindowController::btnCopyToCartClicked);
    connect(m_ui->removeButton, &QPushButton::clicked, this, &IPTCExportFileCartWindowController::btnRemoveClicked);
    connect(m_ui->OKButton, &QPushButton::clicked, this, &IPTCExportFileCartWindowController::btnOKClicked);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &IPTCExportFileCartWindowController::btnCancelClicked);
    // Connected after setModel, because setModel gives the view the selection model whose signal
    // is wanted here.
    connect(m_ui->tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &IPTCExportFileCartWindowController::tableViewSelectionDidChange);
}

IPTCExportFileCartWindowController::~IPTCExportFileCartWindowController()
{
    delete m_ui;
}

QTableView* IPTCExportFileCartWindowController::tableView() const
{
    return m_ui->tableView;
}
QPushButton* IPTCExportFileCartWindowController::OKButton() const
{
    return m_ui->OKButton;
}
QPushButton* IPTCExportFileCartWindowController::cartButton() const
{
    return m_ui->cartButton;
}
QPushButton* IPTCExportFileCartWindowController::removeButton() const
{
    return m_ui->removeButton;
}
QLineEdit* IPTCExportFileCartWindowController::textField() const
{
    return m_ui->textField;
}
QLabel* IPTCExportFileCartWindowController::labelDescription() const
{
    return m_ui->labelDescription;
}

// m_retVal is cleared before exec so a window run a second time does not report an earlier OK;
// exec blocks until done.
bool IPTCExportFileCartWindowController::runModel()
{
    windowDidLoad();
    IPTCCommonUtility::fitToScreen(this);
    m_retVal = false;
    exec();
    return m_retVal;
}

void IPTCExportFileCartWindowController::windowDidLoad()
{
    QTableView* table = m_ui->tableView;
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    table->verticalHeader()->setDefaultSectionSize(24);
    for (int column = 0; column < 4; ++column)
        table->setColumnWidth(column, kInitialWidths[column]);
    // Wider where a large system font needs it: a date is never cut.
    const QFontMetrics metrics(table->font());
    // Example: with a focus-frame margin of 2, padding is 2*2+8 = 12; if "00:" measures 18 px, 30
    // is under 50 and the number column keeps 50.
    const int padding = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 8;
    table->setColumnWidth(IPTCCartModel::Number,
                          std::max(kInitialWidths[0], metrics.horizontalAdvance("00:") + padding));
    table->setColumnWidth(IPTCCartModel::TimeStamp,
                          std::max(kInitialWidths[2], metrics.horizontalAdvance("0000/00/00 00:00") + padding));

    if (m_exportFlag) {
        m_ui->OKButton->setText(tr("Export"));
        setWindowTitle(tr("Export"));
    } else {
        // Only cart mode takes the editor's file as the one to copy; in export mode m_openFilePath
        // keeps its value and the file field is hidden.
        m_openFilePath = m_editorFilePath;
        m_ui->textField->setText(QFileInfo(m_openFilePath).fileName());
    }
    m_ui->fileLabel->setVisible(!m_exportFlag);
    m_ui->textField->setVisible(!m_exportFlag);
    m_ui->labelDescription->setText(tr(kDescription));
    m_ui->cartButton->setEnabled(false);
    m_ui->removeButton->setEnabled(false);
    // Zero makes the next adjustCellWidth call take the file-name column's current width (220 from
    // kInitialWidths) as both minimum and maximum.
    m_maxCellWidth = 0;
    m_minCellWidth = 0;
    m_resetCellWidth = false;

    {
        // Reading the cart again is no selection by the user.
        const QSignalBlocker blocker(m_ui->tableView->selectionModel());
        m_cart->reload();
    }
    reloadData();
    // Restores the row remembered by the cart; an out-of-range or -1 row leaves nothing selected.
    // This selection is not blocked, so it sets m_selectedRow and enables the buttons.
    selectRowAlone(m_cart->selectedRow());
}

// Counts each call, including the nested one, for reloadCount. It measures every row's file name
// and records which rows changed the column width.
void IPTCExportFileCartWindowController::reloadData()
{
    ++m_reloadCount;
    QTableView* table = m_ui->tableView;
    const IPTCCartTable& rows = m_cart->rows();
    QList<int> changedRows;
    for (int row = 0; row < int(rows.size()); ++row) {
        if (adjustCellWidth(IPTCCartModel::FileName, rows[size_t(row)].fileName, table->font()))
            changedRows << row;
    }
    for (int row : changedRows)
        IPTCLog(lcCart(),
                QString("%1:%2:row=%3:cell width has been modified so should be reload table data.")
                    .arg("-[IPTCExportFileCartWindowController tableView:viewForTableColumn:row:]", "fileName")
                    .arg(row));
    // The nested pass runs with m_reloading set, so it cannot start a third. The width has usually
    // settled by then, and the remembered row is selected again afterwards.
    if (!changedRows.isEmpty() && !m_reloading) {
        // One more pass shows every cell at the new width; it changes nothing more.
        m_reloading = true;
        reloadData();
        m_reloading = false;
        selectRowAlone(m_selectedRow);
    }
}

// Clearing first leaves exactly one row selected. Negative or too-large rows are ignored without
// touching the current selection.
void IPTCExportFileCartWindowController::selectRowAlone(qint64 row)
{
    QTableView* table = m_ui->tableView;
    if (row < 0 || row >= m_cart->rowCount())
        return;
    table->clearSelection();
    table->selectRow(int(row));
    table->scrollTo(m_cart->index(int(row), 0));
}

// m_selectedRow becomes the first selected row, or -1 when none. In cart mode the buttons are
// enabled even for -1, and the click handlers check for it.
void IPTCExportFileCartWindowController::tableViewSelectionDidChange()
{
    const QModelIndexList selected = m_ui->tableView->selectionModel()->selectedRows();
    m_selectedRow = selected.isEmpty() ? -1 : selected.first().row();
    IPTCLog(lcCart(), QString::asprintf("row = %d", int(m_selectedRow)));
    if (!m_exportFlag) {
        m_ui->cartButton->setEnabled(true);
        m_ui->removeButton->setEnabled(true);
    }
}

void IPTCExportFileCartWindowController::btnCopyToCartClicked()
{
    // Without a preset file in the editor there is nothing to copy: staging
    // it would only empty the slot.
    if (m_selectedRow < 0 || m_openFilePath.isEmpty())
        return;
    // The row is selected again after reloading because the width pass may reset the selection.
    m_cart->stageCopy(int(m_selectedRow), m_openFilePath);
    reloadData();
    selectRowAlone(m_selectedRow);
}

void IPTCExportFileCartWindowController::btnRemoveClicked()
{
    if (m_selectedRow < 0)
        return;
    // Only a removal that changed something resets the column to its minimum, so the column can
    // shrink to fit the names that remain.
    if (m_cart->stageRemoval(int(m_selectedRow))) {
        m_resetCellWidth = true;
        reloadData();
    }
}

void IPTCExportFileCartWindowController::btnOKClicked()
{
    if (!m_exportFlag) {
        // Only cart mode writes the cart. A failed commit shows its message and closes as
        // rejected, so runModel returns false.
        const IPTCResult result = m_cart->commit(m_openFilePath);
        if (!result.ok()) {
            IPTCAlert::run(result.message(), {IPTCAlert::Button::OK}, result.cause);
            m_retVal = false;
            reject();
            return;
        }
    }
    m_retVal = true;
    accept();
}

void IPTCExportFileCartWindowController::btnCancelClicked()
{
    m_retVal = false;
    reject();
}

// QDialog routes accept, reject and closing the window through done, so the selection is saved in
// each case.
void IPTCExportFileCartWindowController::done(int result)
{
    // Every way out remembers the selection for the next opening.
    m_cart->setSelectedRow(m_selectedRow);
    QDialog::done(result);
}

// An empty text gives 0x0, which adjustCellWidth treats as "nothing to measure".
QSizeF IPTCExportFileCartWindowController::getTextSize(const QString& text, const QFont& font)
{
    if (text.isEmpty())
        return QSizeF(0, 0);
    const QFontMetricsF metrics(font);
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

// Returns true when the column width was set. The maximum only grows within one run of passes
// unless a removal has set m_resetCellWidth.
bool IPTCExportFileCartWindowController::adjustCellWidth(int column, const QString& content, const QFont& font)
{
    QTableView* table = m_ui->tableView;
    bool changed = false;
    // The first call after windowDidLoad takes the column's current width as both bounds.
    if (m_minCellWidth == 0) {
        m_maxCellWidth = m_minCellWidth = float(table->columnWidth(column));
        IPTCLog(lcCart(), QString::asprintf(
                              "%s:Initialize cell width minCellWidth=%f maxCellWidth=%f",
                              "-[IPTCExportFileCartWindowController adjustCellWidth:columnName:content:fontObject:]",
                              m_minCellWidth, m_maxCellWidth));
    }
    // After a removal, the column goes back to the minimum before the names are measured again.
    if (m_resetCellWidth) {
        IPTCLog(lcCart(), QString::asprintf("reset cell width from %f to %f", double(table->columnWidth(column)),
                                            double(m_minCellWidth)));
        m_resetCellWidth = false;
        table->setColumnWidth(column, int(m_minCellWidth));
        m_maxCellWidth = m_minCellWidth;
        changed = true;
    }
    const double textWidth = getTextSize(content, font).width();
    float candidate = m_maxCellWidth;
    if (textWidth != 0)
        candidate = float(textWidth + double(float(textWidth / double(content.size()))));
    if (candidate > m_maxCellWidth)
        m_maxCellWidth = candidate;
    // Whole pixels, so that the width set is the width found at the next pass.
    const int target = std::min(int(std::ceil(m_maxCellWidth)), kWidestColumn);
    // Setting the width only when it differs lets the nested pass in reloadData report no change.
    if (table->columnWidth(column) != target) {
        IPTCLog(lcCart(), QString::asprintf("%s cell width change from %f to %f", "fileName",
                                            double(table->columnWidth(column)), double(m_maxCellWidth)));
        table->setColumnWidth(column, target);
        changed = true;
    }
    return changed;
}
