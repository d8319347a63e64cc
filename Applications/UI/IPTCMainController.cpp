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
#include "IPTCCommonUtility.h"
#include "IPTCEditDocumentView.h"
#include "IPTCEditView.h"
#include "IPTCExportFileCartWindowController.h"
#include "IPTCExportWindowController.h"
#include "IPTCFieldCatalogue.h"
#include "IPTCFooterView.h"
#include "IPTCISOSelectWindowController.h"
#include "IPTCMessages.h"
#include "IPTCPresetFile.h"
#include "IPTCSavePanel.h"
#include "IPTCStringConversion.h"
#include "IPTCTextField.h"
#include "IPTCTextViewController.h"
#include "IPTCUIObject.h"
#include "IPTCWindow.h"

namespace {

QLabel* MakeText(QWidget* parent, const QRect& frame, const QString& text, int pixelSize, const char* textColour,
                 const char* background)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(frame);
    label->setFont(IPTCCommonUtility::boldSystemFont(pixelSize));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, IPTCCommonUtility::colorWithHexColorString(textColour));
    if (background) {
        colours.setColor(QPalette::Window, IPTCCommonUtility::colorWithHexColorString(background));
        label->setAutoFillBackground(true);
    }
    label->setPalette(colours);
    label->show();
    return label;
}

} // namespace

IPTCMainController::IPTCMainController(IPTCWindow* window, IPTCCartTable& rows, qint64& selectedRow, QObject* parent)
    : QObject(parent), m_window(window), m_cartRows(rows), m_cartSelectedRow(selectedRow),
      m_footerView(window->footerView()), m_editView(window->editView())
{
    m_editView->setDragFileDelegate(this);
    m_window->setUnsavedEditsQuery([this] { return m_editFlag; });
    m_footerView->setOpenFolderQuery([this] { return m_lastOpenFileDir; });
    connect(m_footerView, &IPTCFooterView::clearClicked, this, &IPTCMainController::clearUIInfo);
    connect(m_footerView, &IPTCFooterView::fileChosen, this, &IPTCMainController::openXMPFile);
    connect(m_footerView, &IPTCFooterView::saveClicked, this, &IPTCMainController::saveXMPInfo);
    connect(m_footerView, &IPTCFooterView::cartClicked, this, [this] { cartXMPInfo(false); });
    connect(m_footerView, &IPTCFooterView::exportClicked, this, [this] { cartXMPInfo(true); });
}

IPTCMainController::~IPTCMainController()
{
    for (auto& [id, record] : m_controlsFocusInfoList)
        delete record;
    m_controlsFocusInfoList.clear();
}

void IPTCMainController::initUILayout()
{
    if (!m_needInitUI)
        return;
    m_needInitUI = false;

    m_editView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    IPTCEditDocumentView* document = m_editView->documentView();

    const int width = m_editView->width();
    const int titleWidth = width - 45;
    int last = -1;
    int y = 5;
    for (const UIGroupInfo& group : IPTCFieldCatalogue::uiGroupInfoList()) {
        const int y0 = y;
        MakeText(document, QRect(20, y0, titleWidth, 20), QStringFromXpString(group.groupName), 16, "#e0e0e0",
                 "#212121");
        MakeText(document, QRect(20, y0 + 21, titleWidth, 1), QString(), 11, "#e0e0e0", "#616161");
        y = y0 + 30;
        initGroupLayout(group.leftControls, 20, y, last);
        const int leftEnd = y;
        y = y0 + 30;
        initGroupLayout(group.rightControls, static_cast<int>(width * 0.5 + 12), y, last);
        y = std::max(leftEnd, y) + 10;
    }
    document->resize(width, y + 10);
}

void IPTCMainController::initGroupLayout(const std::vector<UIControlInfo>& controls, int x, int& y, int& last)
{
    IPTCEditDocumentView* document = m_editView->documentView();
    const auto& labelSizes = IPTCFieldCatalogue::labelSizeList();
    const auto& controlSizes = IPTCFieldCatalogue::controlSizeList();
    for (const UIControlInfo& info : controls) {
        const auto labelSize = labelSizes.count(info.layoutKind) ? labelSizes.at(info.layoutKind) : QSize(120, 20);
        QLabel* label = MakeText(document, QRect(QPoint(x, y), labelSize), QStringFromXpString(info.labelName), 11,
                                 "#e0e0e0", nullptr);
        label->setContentsMargins(0, 4, 0, 0);

        const bool beside = info.layoutKind == IPTCFieldCatalogue::kSingleLineBeside ||
                            info.layoutKind == IPTCFieldCatalogue::kCountryCode;
        const QPoint position = beside ? QPoint(x + 140, y) : QPoint(x, y + 28);
        QSize size = controlSizes.count(info.layoutKind) ? controlSizes.at(info.layoutKind) : QSize(0, 0);
        if (info.layoutKind == IPTCFieldCatalogue::kCountryCode)
            size.rwidth() -= 10;
        const QRect frame(position, size);

        if (info.labelOnly != 1) {
            auto* field = new IPTCUIObject(QRect(0, 0, 10, 10),
                                           info.layoutKind == IPTCFieldCatalogue::kMultiLine ? IPTCUIObject::kMultiLine
                                                                                             : IPTCUIObject::kSingleLine,
                                           document);
            field->setControlId(info.controlId);
            QPushButton* select = nullptr;
            if (IPTCFieldCatalogue::isCapitalsOnly(info.controlId)) {
                field->setOnlyCapital(true);
                select = new QPushButton("Select", document);
                const QString identifier =
                    info.controlId == IPTCFieldCatalogue::kIsoCountryCodeId ? "ISOCountryCode" : "CountryISOCode";
                select->setObjectName(identifier);
                select->setAutoDefault(false);
                connect(select, &QPushButton::clicked, this, [this, identifier] { btnISOSelectClicked(identifier); });
            } else {
                field->setOnlyCapital(false);
                if (IPTCFieldCatalogue::isAsciiOnly(info.controlId))
                    field->setOnlyAscii(true);
            }
            if (info.textLimit > 0)
                field->setMaxStringLength(info.textLimit);
            field->view()->setToolTip(QStringFromXpString(info.toolTip));
            connect(field, &IPTCUIObject::edited, this, &IPTCMainController::markEdited);
            connect(field, &IPTCUIObject::becameCurrent, this,
                    [this](int controlId) { setFocusControl(controlId, false, false); });
            m_textFieldControlsList[info.controlId] = field;

            auto* record = new UIControlsFocusInfo{info.controlId, nullptr, nullptr};
            const auto previous = m_controlsFocusInfoList.find(last);
            if (previous != m_controlsFocusInfoList.end()) {
                record->prev = previous->second;
                previous->second->next = record;
            }
            m_controlsFocusInfoList[info.controlId] = record;
            last = info.controlId;

            field->view()->setGeometry(frame);
            field->view()->show();
            if (select) {
                select->setGeometry(frame.x() + frame.width() + 3, frame.y(), 93, frame.height() + 2);
                select->show();
            }
        }
        y = frame.y() + frame.height() + 16;
    }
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
    m_footerView->cartButton()->setEnabled(false);
    m_footerView->saveButton()->setEnabled(true);
    setEditFlag(true);
}

void IPTCMainController::openXMPFile(const QString& path)
{
    if (IPTCAlert::run(IPTCMessages::kOpenQuestion, {"OK", "Cancel"}) != "OK")
        return;
    m_lastOpenFileDir = QFileInfo(path).path();
    IPTCFieldTexts texts;
    const IPTCResult opened = IPTCPresetFile::open(path, texts);
    if (!opened.ok) {
        m_openFilePath.clear();
        IPTCAlert::run(opened.message, {"OK"}, opened.cause);
        return;
    }
    m_window->setWindowTitle(IPTCPresetRules::windowTitleFor(path));
    for (const auto& [id, field] : m_textFieldControlsList) {
        field->setString(QString());
        const auto it = texts.find(id);
        if (it != texts.end())
            field->setString(it->second);
    }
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
    const IPTCResult checked = IPTCPresetFile::check(fieldTexts());
    if (!checked.ok)
        IPTCAlert::run(checked.message, {"OK"});
    return checked.ok;
}

void IPTCMainController::saveXMPInfo()
{
    if (!ChkStrlen())
        return;
    const QString start = m_openFilePath.isEmpty() ? IPTCCommonUtility::documentsFolder() : QFileInfo(m_openFilePath).path();
    IPTCSavePanel* panel = IPTCSavePanel::savePanel(m_window);
    m_savePanel = panel;
    panel->setDirectory(start);
    panel->selectFile(QString());
    connect(panel, &QFileDialog::finished, this, &IPTCMainController::finishSave);
    panel->open();
}

void IPTCMainController::finishSave(int result)
{
    IPTCSavePanel* panel = m_savePanel;
    if (!panel)
        return;
    const QStringList chosen = panel->selectedFiles();
    if (result == QDialog::Accepted && !chosen.isEmpty()) {
        const QString path = chosen.first();
        QString written;
        const IPTCResult saved = IPTCPresetFile::save(fieldTexts(), path, &written);
        if (!saved.ok) {
            IPTCAlert::run(saved.message, {"OK"}, saved.cause);
        } else {
            m_lastOpenFileDir = written;
            m_openFilePath = written;
            panel->hide();
            cartXMPInfo(false);
        }
    }
    m_savePanel = nullptr;
    panel->deleteLater();
}

bool IPTCMainController::saveXMPInfoToFile(const QString& path)
{
    return IPTCPresetFile::save(fieldTexts(), path).ok;
}

void IPTCMainController::clearUIInfo()
{
    if (IPTCAlert::run(IPTCMessages::kClearQuestion, {"Cancel", "OK"}) == "Cancel")
        return;
    m_window->setWindowTitle("Tagwell");
    for (const auto& [id, field] : m_textFieldControlsList)
        field->setString(QString());
    m_openFilePath.clear();
    m_footerView->cartButton()->setEnabled(false);
    m_footerView->saveButton()->setEnabled(true);
    setEditFlag(true);
}

void IPTCMainController::btnISOSelectClicked(const QString& identifier)
{
    const int id = identifier == "ISOCountryCode" ? IPTCFieldCatalogue::kIsoCountryCodeId
                                                  : IPTCFieldCatalogue::kCountryIsoCodeId;
    IPTCUIObject* field = fieldObject(id);
    IPTCISOSelectWindowController picker(m_window);
    picker.setSelectedCode(field ? field->string() : QString());
    if (picker.runModel() && field)
        field->setString(picker.selectedCode());
}

void IPTCMainController::cartXMPInfo(bool isExport)
{
    if (isExport && m_editFlag && IPTCAlert::run(IPTCMessages::kExportQuestion, {"OK", "Cancel"}) != "OK")
        return;
    bool confirmed;
    {
        IPTCExportFileCartWindowController cart(m_cartRows, m_cartSelectedRow, m_openFilePath, m_window);
        cart.setExportFlag(isExport);
        confirmed = cart.runModel();
    }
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
        IPTCExportWindowController volumes(m_window);
        if (!volumes.runModel())
            return;
        volume = volumes.selectedDevicePath();
    }
    const IPTCResult result = IPTCCardExport::exportTo(volume);
    if (result.ok)
        IPTCAlert::inform(result.message, result.cause);
    else
        IPTCAlert::run(result.message, {"OK"}, result.cause);
}

void IPTCMainController::draggingFileEnded(const QString& path)
{
    if (checkModalWindow())
        return;
    // After the drop has ended, so that the question is not asked inside it.
    QTimer::singleShot(0, this, [this, path] { openXMPFile(path); });
}

bool IPTCMainController::IsEditing() const
{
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
    return QApplication::activeModalWidget() || m_footerView->openPanel() || m_savePanel;
}

int IPTCMainController::getControlID(const QObject* sender) const
{
    for (const auto& [id, field] : m_textFieldControlsList) {
        if (field->textField() && field->textField() == sender)
            return id;
    }
    return -1;
}

XpString IPTCMainController::GetLabelName(int controlId) const
{
    return IPTCFieldCatalogue::GetLabelName(controlId);
}

int IPTCMainController::GetTextLimit(int controlId) const
{
    return IPTCFieldCatalogue::GetTextLimit(controlId);
}

bool IPTCMainController::showErrorDialog(const QString& message)
{
    return IPTCAlert::run(message, {"OK"}) == "OK";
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
        const auto it = m_controlsFocusInfoList.find(m_currentFocusId);
        const UIControlsFocusInfo* neighbour =
            it == m_controlsFocusInfoList.end() ? nullptr : (forward ? it->second->next : it->second->prev);
        if (!neighbour)
            return;
        target = neighbour->controlId;
    }
    setFocusControl(target, true, forward);
}

void IPTCMainController::setFocusControl(int controlId, bool needUpdate, bool isNext)
{
    if (controlId == -1 || controlId == m_currentFocusId)
        return;
    if (!m_controlsFocusInfoList.count(controlId))
        return;
    IPTCUIObject* field = fieldObject(controlId);
    if (!field)
        return;
    m_currentFocusId = controlId;
    if (!needUpdate)
        return;
    QWidget* view = field->view();
    QWidget* focusTarget = field->textField() ? static_cast<QWidget*>(field->textField())
                                              : static_cast<QWidget*>(field->textViewController()->textView());
    focusTarget->setFocus(Qt::OtherFocusReason);
    QRect frame = view->geometry();
    if (isNext)
        frame.setHeight(frame.height() + 10);
    else
        frame.translate(0, -10);
    m_editView->scrollRectToVisible(frame);
}
