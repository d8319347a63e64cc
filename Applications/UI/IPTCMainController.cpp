/*
 * Drives the metadata editor window: it builds the form once, keeps each field by controlId, and
 * ties the footer's Clear, Open, Save, Cart and Export actions to preset files, the cart and card
 * export. Three pieces of state decide what is allowed: m_openFilePath holds an opened or saved
 * preset and is cleared for anything else, m_editFlag marks unsaved edits, and the footer's cart
 * and save buttons follow them, the cart button enabled only while the form matches a preset on
 * disk. Focus moves follow the chain the form builder links, tracked by m_currentFocusId. Dialogs
 * run in scopes that close them before the next one opens.
 */
#include "IPTCMainController.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "IPTCAlert.h"
#include "IPTCCardExport.h"
#include "IPTCCardImportWindowController.h"
#include "IPTCCartModel.h"
#include "IPTCCheckPhotosWindowController.h"
#include "IPTCCommonUtility.h"
#include "IPTCEditDocumentView.h"
#include "IPTCEditView.h"
#include "IPTCExportFileCartWindowController.h"
#include "IPTCExportWindowController.h"
#include "IPTCFieldCatalogue.h"
#include "IPTCFileName.h"
#include "IPTCFooterView.h"
#include "IPTCFormBuilder.h"
#include "IPTCFormStyle.h"
#include "IPTCISOSelectWindowController.h"
#include "IPTCMessages.h"
#include "IPTCPresetFile.h"
#include "IPTCSavePanel.h"
#include "IPTCStringConversion.h"
#include "IPTCTextField.h"
#include "IPTCTextViewController.h"
#include "IPTCUIObject.h"
#include "IPTCWindow.h"

IPTCMainController::IPTCMainController(IPTCWindow* window, IPTCCartModel* cart, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_cart(cart),
      m_footerView(window->footerView()),
      m_editView(window->editView())
{
    m_editView->setDragFileDelegate(this);
    // The window and the footer ask through these callbacks at the moment they need the answer, so
    // they always see the current edit flag and folder.
    m_window->setUnsavedEditsQuery([this] { return m_editFlag; });
    m_footerView->setOpenFolderQuery([this] { return m_lastOpenFileDir; });
    connect(m_footerView, &IPTCFooterView::clearClicked, this, &IPTCMainController::clearUIInfo);
    connect(m_footerView, &IPTCFooterView::fileChosen, this, &IPTCMainController::openXMPFile);
    connect(m_footerView, &IPTCFooterView::saveClicked, this, &IPTCMainController::saveXMPInfo);
    connect(m_footerView, &IPTCFooterView::cartClicked, this, [this] { cartXMPInfo(false); });
    connect(m_footerView, &IPTCFooterView::exportClicked, this, [this] { cartXMPInfo(true); });
}

IPTCMainController::~IPTCMainController() = default;

void IPTCMainController::initUILayout()
{
    // Runs once; later calls do nothing, so the form is never built twice into the same view.
    if (!m_needInitUI)
        return;
    m_needInitUI = false;

    // A window narrower than the form scrolls sideways rather than hiding its right column.
    m_editView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_editView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int width = m_editView->width();
    IPTCFormBuilder builder(m_editView->documentView(), width,
                            [this](const QString& identifier) { btnISOSelectClicked(identifier); });
    const int height = builder.build(IPTCFieldCatalogue::uiGroupInfoList());
    m_textFieldControlsList = builder.fields();
    // Taken, not copied: the chain's links point into the map's entries, and a moved map keeps
    // them valid.
    m_controlsFocusInfoList = builder.takeFocusChain();
    for (const auto& [id, field] : m_textFieldControlsList) {
        connect(field, &IPTCUIObject::edited, this, &IPTCMainController::markEdited);
        connect(field, &IPTCUIObject::becameCurrent, this,
                [this](int controlId) { setFocusControl(controlId, false, false); });
    }
    // Narrower than its content, the form scrolls sideways; not otherwise.
    QWidget* document = m_editView->documentView();
    // The minimum width is the right edge of the widest child, so a narrower view scrolls
    // sideways; the height is the builder's total.
    document->setMinimumSize(document->childrenRect().right() + 1, height);
    document->resize(width, height);
    focusFirstField();
}

void IPTCMainController::focusFirstField()
{
    const auto& fields = IPTCFieldCatalogue::controlsInFormOrder();
    // The first field in form order, not the smallest controlId; nothing happens when the
    // catalogue is empty or that field was not built.
    IPTCUIObject* first = fields.empty() ? nullptr : fieldObject(fields.front()->controlId);
    if (!first)
        return;
    // Typing goes into the form, never into a footer button by chance. The
    // field becomes the current one when it gets the focus, as by a click.
    QWidget* target = first->textField() ? static_cast<QWidget*>(first->textField())
                                         : static_cast<QWidget*>(first->textViewController()->textView());
    target->setFocus(Qt::OtherFocusReason);
}

IPTCUIObject* IPTCMainController::fieldObject(int controlId) const
{
    const auto it = m_textFieldControlsList.find(controlId);
    return it == m_textFieldControlsList.end() ? nullptr : it->second;
}

IPTCFieldTexts IPTCMainController::fieldTexts() const
{
    IPTCFieldTexts texts;
    for (const auto& [id, field] : m_textFieldControlsList)
        texts[id] = field->string();
    return texts;
}

void IPTCMainController::markEdited()
{
    // Any edit makes the form differ from the file on disk, so the cart button stays off until the
    // values are saved again.
    m_footerView->cartButton()->setEnabled(false);
    m_footerView->saveButton()->setEnabled(true);
    setEditFlag(true);
}

void IPTCMainController::openXMPFile(const QString& path)
{
    // Asked before anything changes; declining leaves fields, title and paths untouched.
    if (IPTCAlert::run(IPTCMessages::openQuestion(), {IPTCAlert::Button::OK, IPTCAlert::Button::Cancel}) !=
        IPTCAlert::Button::OK)
        return;
    m_lastOpenFileDir = QFileInfo(path).path();
    IPTCFieldTexts texts;
    // Read in the reader helper: a hostile file costs an alert, never the
    // window and its edits.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // On failure m_openFilePath is cleared but the fields keep their previous values.
    const IPTCResult opened = IPTCPresetFile::openApart(path, texts);
    QApplication::restoreOverrideCursor();
    if (!opened.ok()) {
        m_openFilePath.clear();
        IPTCAlert::run(opened.message(), {IPTCAlert::Button::OK}, opened.cause);
        return;
    }
    m_window->setWindowTitle(IPTCPresetRules::windowTitleFor(path));
    // Every field is blanked first, so a field absent from the file doesn't keep the previous
    // value.
    for (const auto& [id, field] : m_textFieldControlsList) {
        field->setString(QString());
        const auto it = texts.find(id);
        if (it != texts.end())
            field->setString(it->second);
    }
    // Only a file with a preset name becomes m_openFilePath and may go to the cart straight away;
    // the form then counts as unedited.
    if (IPTCPresetRules::isPresetName(path)) {
        m_openFilePath = path;
        m_footerView->cartButton()->setEnabled(true);
        m_footerView->saveButton()->setEnabled(false);
        setEditFlag(false);
    } else {
        // A photo's or sidecar's values are not a preset until saved as one:
        // nothing of it may reach the cart or a card.
        m_openFilePath.clear();
        markEdited();
    }
}

bool IPTCMainController::ChkStrlen()
{
    // False after an alert when a value fails IPTCPresetFile::check; saving then stops before any
    // panel opens.
    const IPTCResult checked = IPTCPresetFile::check(fieldTexts());
    if (!checked.ok())
        IPTCAlert::run(checked.message(), {IPTCAlert::Button::OK});
    return checked.ok();
}

void IPTCMainController::saveXMPInfo()
{
    if (!ChkStrlen())
        return;
    const QString start = m_openFilePath.isEmpty() ? IPTCCommonUtility::documentsFolder()
                                                   : QFileInfo(m_openFilePath).path();
    IPTCSavePanel* panel = IPTCSavePanel::savePanel(m_window);
    // Kept so that checkModalWindow sees the open panel and finishSave can find it; open returns
    // at once and finishSave runs when the panel closes.
    m_savePanel = panel;
    panel->setDirectory(start);
    panel->selectFile(QString());
    connect(panel, &QFileDialog::finished, this, &IPTCMainController::finishSave);
    panel->open();
}

void IPTCMainController::finishSave(int result)
{
    IPTCSavePanel* panel = m_savePanel;
    // A finished signal after the panel was dropped finds nothing to do.
    if (!panel)
        return;
    const QStringList chosen = panel->selectedFiles();
    if (result == QDialog::Accepted && !chosen.isEmpty()) {
        const QString path = IPTCFileName::fromQtPath(chosen.first());
        QString written;
        const IPTCResult saved = IPTCPresetFile::save(fieldTexts(), path, &written);
        if (!saved.ok()) {
            IPTCAlert::run(saved.message(), {IPTCAlert::Button::OK}, saved.cause);
        } else {
            // Both take the path the save reports as written, not the name the panel returned.
            m_lastOpenFileDir = written;
            m_openFilePath = written;
            panel->hide();
            // A successful save goes straight on to the cart, which then clears the edit flag and
            // enables the cart button.
            cartXMPInfo(false);
        }
    }
    m_savePanel = nullptr;
    // deleteLater, since this runs inside the panel's own finished signal.
    panel->deleteLater();
}

void IPTCMainController::clearUIInfo()
{
    // Cancel is listed first here; only an explicit Cancel keeps the form, any other answer clears
    // it.
    if (IPTCAlert::run(IPTCMessages::clearQuestion(), {IPTCAlert::Button::Cancel, IPTCAlert::Button::OK}) ==
        IPTCAlert::Button::Cancel)
        return;
    m_window->setWindowTitle(tr("Tagwell"));
    for (const auto& [id, field] : m_textFieldControlsList)
        field->setString(QString());
    m_openFilePath.clear();
    m_footerView->cartButton()->setEnabled(false);
    m_footerView->saveButton()->setEnabled(true);
    // An emptied form counts as edited, so the cart stays off until it is saved.
    setEditFlag(true);
    focusFirstField();
}

void IPTCMainController::btnISOSelectClicked(const QString& identifier)
{
    // Any identifier other than "ISOCountryCode" selects the other country code field.
    const int id = identifier == "ISOCountryCode" ? IPTCFieldCatalogue::kIsoCountryCodeId
                                                  : IPTCFieldCatalogue::kCountryIsoCodeId;
    IPTCUIObject* field = fieldObject(id);
    IPTCISOSelectWindowController picker(m_window);
    picker.setSelectedCode(field ? field->string() : QString());
    // The code is written only when the picker closed with OK and the field exists.
    if (picker.runModel() && field)
        field->setString(picker.selectedCode());
}

void IPTCMainController::cartXMPInfo(bool isExport)
{
    // Only an export with unsaved edits asks first; a plain cart visit never does.
    if (isExport && m_editFlag &&
        IPTCAlert::run(IPTCMessages::exportQuestion(), {IPTCAlert::Button::OK, IPTCAlert::Button::Cancel}) !=
            IPTCAlert::Button::OK)
        return;
    bool confirmed;
    {
        // Scoped so the cart window is destroyed before the volume picker opens.
        IPTCExportFileCartWindowController cart(m_cart, m_openFilePath, m_window);
        cart.setExportFlag(isExport);
        confirmed = cart.runModel();
    }
    // Export leaves the buttons and edit flag as they were; only a cart visit marks the form as
    // matching its preset.
    if (isExport) {
        // The cart window has closed before the volume window opens.
        if (confirmed)
            exportXMPInfo();
        return;
    }
    m_footerView->cartButton()->setEnabled(true);
    m_footerView->saveButton()->setEnabled(false);
    setEditFlag(false);
}

void IPTCMainController::exportXMPInfo()
{
    QString volume;
    {
        // Scoped so the volume window is gone before the export runs and its result alert appears.
        IPTCExportWindowController volumes(m_volumes, m_window);
        if (!volumes.runModel())
            return;
        volume = volumes.selectedDevicePath();
    }
    const IPTCResult result = IPTCCardExport::exportTo(m_cart->cart(), volume);
    if (result.ok())
        IPTCAlert::inform(result.message(), result.cause);
    else
        IPTCAlert::run(result.message(), {IPTCAlert::Button::OK}, result.cause);
}

void IPTCMainController::importFromCard()
{
    if (checkModalWindow())
        return;
    QString volume;
    {
        IPTCExportWindowController volumes(m_volumes, m_window);
        volumes.setWindowTitle(tr("Import from Card"));
        volumes.setHeading(tr("Select the card to import presets from. "));
        volumes.setNote(tr("Note:\nThe presets are read from the card into the cart; nothing on the card changes."));
        if (!volumes.runModel())
            return;
        volume = volumes.selectedDevicePath();
    }
    IPTCCardImport::Report report;
    {
        IPTCCardImportWindowController importer(m_cart->cart(), volume, m_window);
        if (!importer.runModel())
            return;
        report = importer.report();
    }
    if (!report.result.ok()) {
        IPTCAlert::run(report.result.message(), {IPTCAlert::Button::OK}, report.result.cause);
        return;
    }
    int imported = 0;
    for (const IPTCCardImport::Step& step : report.steps)
        imported += step.plan == IPTCCardImport::Plan::Fill || step.plan == IPTCCardImport::Plan::Replace;
    IPTCAlert::inform(tr("Importing completed."), tr("%n preset(s) imported into the cart.", nullptr, imported));
    // The cart as it is now; the editor's state stays as it was.
    IPTCExportFileCartWindowController cart(m_cart, m_openFilePath, m_window);
    cart.runModel();
}

void IPTCMainController::checkPhotos()
{
    if (checkModalWindow())
        return;
    IPTCCheckPhotosWindowController window(m_cart->cart(), fieldTexts(), m_window);
    window.exec();
}

void IPTCMainController::draggingFileEnded(const QString& path)
{
    // A drop is ignored while a modal window or panel is open; otherwise the file opens on the
    // next turn of the event loop.
    if (checkModalWindow())
        return;
    // After the drop has ended, so that the question is not asked inside it.
    QTimer::singleShot(0, this, [this, path] { openXMPFile(path); });
}

bool IPTCMainController::IsEditing() const
{
    // True for an open preset path or any non-empty field, whatever the edit flag says.
    if (!m_openFilePath.isEmpty())
        return true;
    for (const auto& [id, field] : m_textFieldControlsList) {
        if (!field->string().isEmpty())
            return true;
    }
    return false;
}

bool IPTCMainController::checkModalWindow() const
{
    // Besides the active modal widget, the footer's open panel and a pending save panel each count
    // as a modal window.
    return QApplication::activeModalWidget() || m_footerView->openPanel() || m_savePanel;
}

void IPTCMainController::nextControl()
{
    moveFocus(true);
}

void IPTCMainController::prevControl()
{
    moveFocus(false);
}

void IPTCMainController::moveFocus(bool forward)
{
    if (m_controlsFocusInfoList.empty())
        return;
    int target;
    if (m_currentFocusId == -1) {
        // With no field current, either way leads to the smallest controlId.
        target = m_controlsFocusInfoList.begin()->first;
    } else {
        // A current id missing from the chain, or a null link at its end, leaves the focus where
        // it is.
        const auto it = m_controlsFocusInfoList.find(m_currentFocusId);
        const UIControlsFocusInfo* neighbour = it == m_controlsFocusInfoList.end()
                                                   ? nullptr
                                                   : (forward ? it->second.next : it->second.prev);
        if (!neighbour)
            return;
        target = neighbour->controlId;
    }
    setFocusControl(target, true, forward);
}

void IPTCMainController::setFocusControl(int controlId, bool needUpdate, bool isNext)
{
    // Because m_currentFocusId is set before setFocus, the becameCurrent that setFocus triggers
    // returns here at once.
    if (controlId == -1 || controlId == m_currentFocusId)
        return;
    if (!m_controlsFocusInfoList.count(controlId))
        return;
    IPTCUIObject* field = fieldObject(controlId);
    if (!field)
        return;
    m_currentFocusId = controlId;
    // After a click only the current id is recorded; that widget already has the focus and is in
    // view.
    if (!needUpdate)
        return;
    QWidget* view = field->view();
    QWidget* focusTarget = field->textField() ? static_cast<QWidget*>(field->textField())
                                              : static_cast<QWidget*>(field->textViewController()->textView());
    focusTarget->setFocus(Qt::OtherFocusReason);
    // Grown 10 pixels down going forward or shifted 10 up going back, to leave a margin on the
    // side of travel: a field at y 300, 24 high, asks for 300 to 334 going forward.
    QRect frame = view->geometry();
    if (isNext)
        frame.setHeight(frame.height() + 10);
    else
        frame.translate(0, -10);
    m_editView->scrollRectToVisible(frame);
}
