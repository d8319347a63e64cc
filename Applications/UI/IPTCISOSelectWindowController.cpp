/*
 * Runs a modal country code picker. awakeFromNib fills a one-column table with the current
 * locale's country names and keeps their codes in a parallel list at the same rows, then selects
 * the row of the code given through setSelectedCode. Each selection change copies that row's code
 * into m_selectedCode and the text field, so OK hands back the code of whichever row was last
 * selected. An event filter on the table and its viewport adds double-click to confirm and a
 * type-ahead that matches the start of a name or of a later word. The table is filled only by
 * runModel, so exec alone shows it empty.
 */
#include "IPTCISOSelectWindowController.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>

#include "IPTCCommonUtility.h"
#include "IPTCCountryTable.h"
#include "IPTCStringConversion.h"
#include "ui_IPTCISOSelectWindowController.h"

IPTCISOSelectWindowController::IPTCISOSelectWindowController(QWidget* parent)
    : QDialog(parent), m_ui(new Ui::IPTCISOSelectWindowController)
{
    m_ui->setupUi(this);
    connect(m_ui->okButton, &QPushButton::clicked, this, [this] {
        m_retVal = true;
        accept();
    });
    connect(m_ui->cancelButton, &QPushButton::clicked, this, [this] {
        m_retVal = false;
        reject();
    });
    // The filter goes on the table for key presses and on its viewport for mouse events, which the
    // scroll area delivers to the viewport.
    m_ui->itemTableView->installEventFilter(this);
    m_ui->itemTableView->viewport()->installEventFilter(this);
    m_ui->itemTableView->setAccessibleName(tr("Countries"));
    m_ui->textField->setAccessibleName(tr("Country code"));
}

int IPTCISOSelectWindowController::findCountry(const QString& typed) const
{
    if (typed.isEmpty())
        return -1;
    // Prefix matches over every name are tried first, so a name beginning with the text wins over
    // an earlier row that only has it inside.
    for (int row = 0; row < m_countryNameListArray.size(); ++row) {
        if (m_countryNameListArray[row].startsWith(typed, Qt::CaseInsensitive))
            return row;
    }
    // A word starts right after whitespace, an opening parenthesis, comma, hyphen or apostrophe; a
    // separator at the end leaves an empty tail, which never matches non-empty text.
    static const QRegularExpression wordStart("[\\s(,\\-']");
    for (int row = 0; row < m_countryNameListArray.size(); ++row) {
        const QString& name = m_countryNameListArray[row];
        for (qsizetype at = name.indexOf(wordStart); at >= 0; at = name.indexOf(wordStart, at + 1)) {
            if (name.mid(at + 1).startsWith(typed, Qt::CaseInsensitive))
                return row;
        }
    }
    return -1;
}

bool IPTCISOSelectWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // A double-click chooses that country, as OK does.
    if (watched == m_ui->itemTableView->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_ui->itemTableView->indexAt(mouse->position().toPoint());
        // Only a left double-click on a real row confirms; any other double-click goes on to the
        // default handling.
        if (mouse->button() == Qt::LeftButton && index.isValid()) {
            m_ui->itemTableView->selectRow(index.row());
            m_ui->okButton->click();
            return true;
        }
    }
    // Type-ahead that also finds a word inside a name.
    if (watched == m_ui->itemTableView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Keys further apart than the platform's keyboard input interval start a new search;
            // an invalid timer means nothing has been typed yet.
            if (!m_sinceTyped.isValid() || m_sinceTyped.elapsed() > QApplication::keyboardInputInterval())
                m_typed.clear();
            m_sinceTyped.start();
            m_typed += text;
            const int row = findCountry(m_typed);
            if (row >= 0) {
                m_ui->itemTableView->selectRow(row);
                m_ui->itemTableView->scrollToItem(m_ui->itemTableView->item(row, 0));
            }
            // The printable key is consumed even without a match, so the table's own type-ahead
            // never moves the selection as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

IPTCISOSelectWindowController::~IPTCISOSelectWindowController()
{
    delete m_ui;
}

QTableWidget* IPTCISOSelectWindowController::itemTableView() const
{
    return m_ui->itemTableView;
}

QLineEdit* IPTCISOSelectWindowController::textField() const
{
    return m_ui->textField;
}

void IPTCISOSelectWindowController::setSelectedCode(const QString& code)
{
    m_selectedCode = code;
}

bool IPTCISOSelectWindowController::runModel()
{
    // Each run rebuilds both lists and the rows from scratch, so a second run neither duplicates
    // rows nor keeps an old order.
    awakeFromNib();
    // Reset before exec so that Escape or the window's close button, which reach neither button's
    // lambda, report false.
    m_retVal = false;
    IPTCCommonUtility::fitToScreen(this);
    exec();
    return m_retVal;
}

void IPTCISOSelectWindowController::awakeFromNib()
{
    m_ui->textField->setText(m_selectedCode);
    initCountryNameList();
    QTableWidget* table = m_ui->itemTableView;
    table->verticalHeader()->setDefaultSectionSize(24);
    table->setRowCount(int(m_countryNameListArray.size()));
    for (int row = 0; row < m_countryNameListArray.size(); ++row)
        table->setItem(row, 0, new QTableWidgetItem(m_countryNameListArray[row]));
    // UniqueConnection keeps repeated runs from connecting the slot a second time.
    connect(table, &QTableWidget::itemSelectionChanged, this,
            &IPTCISOSelectWindowController::tableViewSelectionDidChange, Qt::UniqueConnection);
    // Selecting the row triggers tableViewSelectionDidChange, so the text field and m_selectedCode
    // then hold that row's code.
    setCurrentSelectTableViewItem();
}

void IPTCISOSelectWindowController::initCountryNameList()
{
    m_countryNameListArray.clear();
    m_abbreviationNameListArray.clear();
    for (const auto& [name, code] : IPTCCountryTable::namesAndCodes(QLocale())) {
        m_countryNameListArray.append(name);
        m_abbreviationNameListArray.append(code);
    }
}

void IPTCISOSelectWindowController::setCurrentSelectTableViewItem()
{
    int row = 0;
    // Codes shorter than three characters are not looked up; they, like a code not in the list,
    // leave row 0 selected, whose code then replaces the one given.
    if (m_selectedCode.size() >= 3) {
        const qsizetype found = m_abbreviationNameListArray.indexOf(m_selectedCode);
        row = found < 0 ? 0 : int(found);
    }
    QTableWidget* table = m_ui->itemTableView;
    table->clearSelection();
    table->selectRow(row);
    table->scrollToItem(table->item(row, 0), QAbstractItemView::PositionAtCenter);
}

void IPTCISOSelectWindowController::tableViewSelectionDidChange()
{
    const QList<QTableWidgetItem*> selected = m_ui->itemTableView->selectedItems();
    // Empty while clearSelection runs in setCurrentSelectTableViewItem; the current code is then
    // kept.
    if (m_abbreviationNameListArray.isEmpty() || selected.isEmpty())
        return;
    const int row = selected.first()->row();
    if (row < 0 || row >= m_abbreviationNameListArray.size())
        return;
    m_selectedCode = m_abbreviationNameListArray[row];
    m_ui->textField->setText(m_selectedCode);
}
