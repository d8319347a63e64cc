/*
 * Lays out the metadata form on the document widget with absolute geometry, group by group, and
 * returns the total height used. Each group gets a title band, a one-pixel rule and two columns of
 * label and field rows; the group's height follows the taller column. Fields are IPTCUIObject
 * instances, recorded in m_fields by control id. Fields the catalogue marks as capitals-only also
 * get a Select button that calls the action given to the constructor. Every field is appended to a
 * focus chain in m_focusChain in build order.
 */
#include "IPTCFormBuilder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "IPTCCommonUtility.h"
#include "IPTCFieldCatalogue.h"
#include "IPTCFormStyle.h"
#include "IPTCStringConversion.h"
#include "IPTCTextField.h"
#include "IPTCUIObject.h"

namespace S = IPTCFormStyle;

IPTCFormBuilder::IPTCFormBuilder(QWidget* document, int width, SelectAction select)
    : m_document(document), m_width(width), m_select(std::move(select))
{
}

int IPTCFormBuilder::build(const std::vector<UIGroupInfo>& groups)
{
    // A focused field or button shows a ring in the highlight colour; the
    // caret alone is easy to lose on the dark form.
    m_document->setStyleSheet(S::kFocusRing);
    // y runs down the document; each group returns where the next one starts.
    int y = S::kTopMargin;
    for (const UIGroupInfo& group : groups)
        y = addGroup(group, y);
    return y + S::kBottomMargin;
}

int IPTCFormBuilder::addGroup(const UIGroupInfo& group, int top)
{
    const int titleWidth = m_width - S::kTitleInset;
    addText(QRect(S::kMargin, top, titleWidth, S::kTitleHeight), IPTCFieldCatalogue::groupTitle(group),
            S::kTitlePixelSize, S::kTitleColour, S::kTitleBackground);
    // A label with no text, one pixel high and filled with the rule colour, draws the line under
    // the title.
    addText(QRect(S::kMargin, top + S::kRuleOffset, titleWidth, 1), QString(), S::kLabelPixelSize, S::kTitleColour,
            S::kRuleColour);
    const int left = addColumn(group.leftControls, S::kMargin, top + S::kFirstRowOffset);
    // The right column starts just past the middle; for example, width 800 gives 400 plus the gap.
    const int right = addColumn(group.rightControls, static_cast<int>(m_width * 0.5 + S::kRightColumnGap),
                                top + S::kFirstRowOffset);
    return std::max(left, right) + S::kGroupGap;
}

int IPTCFormBuilder::addColumn(const std::vector<UIControlInfo>& controls, int x, int top)
{
    const auto& labelSizes = IPTCFieldCatalogue::labelSizeList();
    int y = top;
    for (const UIControlInfo& info : controls) {
        // Layout kinds missing from the catalogue get a 120x20 label.
        const QSize labelSize = labelSizes.count(info.layoutKind) ? labelSizes.at(info.layoutKind) : QSize(120, 20);
        QLabel* label = addText(QRect(QPoint(x, y), labelSize), IPTCFieldCatalogue::label(info.controlId),
                                S::kLabelPixelSize, S::kLabelColour);
        label->setContentsMargins(0, 4, 0, 0);
        const QRect frame = fieldFrame(info, x, y);
        // Rows with labelOnly equal to 1 get no field, button or focus link, but still advance by
        // their frame height.
        if (info.labelOnly != 1) {
            IPTCUIObject* field = addField(info, frame);
            // The buddy is the inner text field when there is one, so the label's mnemonic moves
            // focus to where typing happens.
            label->setBuddy(field->textField() ? static_cast<QWidget*>(field->textField()) : field->view());
            if (IPTCFieldCatalogue::isCapitalsOnly(info.controlId))
                addSelectButton(info.controlId, frame);
            linkFocus(info.controlId);
        }
        // QRect::bottom() is the last row inside the frame, so +1 is the first pixel below it.
        y = frame.bottom() + 1 + S::kRowGap;
    }
    return y;
}

QLabel* IPTCFormBuilder::addText(const QRect& frame, const QString& text, int pixelSize, const char* colour,
                                 const char* background)
{
    auto* label = new QLabel(text, m_document);
    label->setGeometry(frame);
    label->setFont(IPTCCommonUtility::boldSystemFont(pixelSize));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, IPTCCommonUtility::colorWithHexColorString(colour));
    // The Window colour only paints when autoFillBackground is on, so a background is set only
    // when one is given.
    if (background) {
        colours.setColor(QPalette::Window, IPTCCommonUtility::colorWithHexColorString(background));
        label->setAutoFillBackground(true);
    }
    label->setPalette(colours);
    label->show();
    return label;
}

QRect IPTCFormBuilder::fieldFrame(const UIControlInfo& info, int x, int y) const
{
    const auto& controlSizes = IPTCFieldCatalogue::controlSizeList();
    const bool beside = info.layoutKind == IPTCFieldCatalogue::kSingleLineBeside ||
                        info.layoutKind == IPTCFieldCatalogue::kCountryCode;
    // Beside layouts put the field to the right of the label; all others go below it.
    const QPoint position = beside ? QPoint(x + S::kBesideOffset, y) : QPoint(x, y + S::kBelowOffset);
    // An unknown layout kind gives an empty frame.
    QSize size = controlSizes.count(info.layoutKind) ? controlSizes.at(info.layoutKind) : QSize(0, 0);
    if (info.layoutKind == IPTCFieldCatalogue::kCountryCode)
        size.rwidth() -= 10; // room for the Select button
    return QRect(position, size);
}

IPTCUIObject* IPTCFormBuilder::addField(const UIControlInfo& info, const QRect& frame)
{
    const int kind = info.layoutKind == IPTCFieldCatalogue::kMultiLine ? IPTCUIObject::kMultiLine
                                                                       : IPTCUIObject::kSingleLine;
    // Created with a placeholder rectangle; the real frame is set once the field is configured.
    auto* field = new IPTCUIObject(QRect(0, 0, 10, 10), kind, m_document);
    field->setControlId(info.controlId);
    field->setOnlyCapital(IPTCFieldCatalogue::isCapitalsOnly(info.controlId));
    if (IPTCFieldCatalogue::isAsciiOnly(info.controlId))
        field->setOnlyAscii(true);
    if (info.textLimit > 0)
        field->setMaxStringLength(info.textLimit);
    // Screen readers get the label as the name and the tip as description.
    const QString tip = IPTCFieldCatalogue::toolTip(info.controlId);
    const QString label = IPTCFieldCatalogue::label(info.controlId);
    field->view()->setToolTip(tip);
    for (QWidget* widget : {field->view(), field->textField() ? static_cast<QWidget*>(field->textField()) : nullptr}) {
        if (!widget)
            continue;
        widget->setAccessibleName(label);
        widget->setAccessibleDescription(tip);
    }
    // With no single text field, every inner widget is named, so whichever one takes focus is
    // announced with the label.
    if (!field->textField()) {
        for (QWidget* inner : field->view()->findChildren<QWidget*>()) {
            inner->setAccessibleName(label);
            inner->setAccessibleDescription(tip);
        }
    }
    field->view()->setGeometry(frame);
    field->view()->show();
    // A second field with the same id replaces the earlier entry.
    m_fields[info.controlId] = field;
    return field;
}

void IPTCFormBuilder::addSelectButton(int controlId, const QRect& fieldFrame)
{
    // The identifier tells the select action which of the two code fields asked.
    const QString identifier = controlId == IPTCFieldCatalogue::kIsoCountryCodeId ? "ISOCountryCode" : "CountryISOCode";
    auto* select = new QPushButton(QCoreApplication::translate("IPTCFormBuilder", "Select"), m_document);
    select->setObjectName(identifier);
    select->setAccessibleName(
        QCoreApplication::translate("IPTCFormBuilder", "Select %1").arg(IPTCFieldCatalogue::label(controlId)));
    select->setAccessibleDescription(
        QCoreApplication::translate("IPTCFormBuilder", "Choose the country code from a list of countries"));
    select->setAutoDefault(false);
    // The action is copied into the lambda, so the button does not depend on the builder staying
    // alive; the button sits right of the field, 2 px taller.
    QObject::connect(select, &QPushButton::clicked, select, [action = m_select, identifier] { action(identifier); });
    select->setGeometry(fieldFrame.right() + 1 + S::kSelectGap, fieldFrame.y(), S::kSelectWidth,
                        fieldFrame.height() + 2);
    select->show();
}

void IPTCFormBuilder::linkFocus(int controlId)
{
    // operator[] creates the record on first use. It is linked both ways to the record of the
    // previous linked control when one exists.
    UIControlsFocusInfo& record = m_focusChain[controlId];
    record.controlId = controlId;
    const auto previous = m_focusChain.find(m_lastLinked);
    if (previous != m_focusChain.end()) {
        record.prev = &previous->second;
        previous->second.next = &record;
    }
    m_lastLinked = controlId;
}
