#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <map>
#include <vector>

#include "UIControlsFocusInfo.h"
#include "UIGroupInfo.h"

class IPTCUIObject;
class QLabel;
class QWidget;

// Builds the form into its document view: a title and a rule per group,
// then its two columns of labels and fields, and the focus chain that
// Control+Tab follows through the fields in the order they are built.
class IPTCFormBuilder {
public:
    // What a "Select" button of a country code field does, by its identifier.
    using SelectAction = std::function<void(const QString& identifier)>;

    IPTCFormBuilder(QWidget* document, int width, SelectAction select);

    // Builds every group; returns the height the form needs.
    int build(const std::vector<UIGroupInfo>& groups);

    const std::map<int, IPTCUIObject*>& fields() const { return m_fields; }
    // The chain's links point into the map: moving the map keeps them.
    std::map<int, UIControlsFocusInfo> takeFocusChain() { return std::move(m_focusChain); }

private:
    int addGroup(const UIGroupInfo& group, int top);
    int addColumn(const std::vector<UIControlInfo>& controls, int x, int top);
    QLabel* addText(const QRect& frame, const QString& text, int pixelSize, const char* colour,
                    const char* background = nullptr);
    QRect fieldFrame(const UIControlInfo& info, int x, int y) const;
    IPTCUIObject* addField(const UIControlInfo& info, const QRect& frame);
    void addSelectButton(int controlId, const QRect& fieldFrame);
    void linkFocus(int controlId);

    QWidget* m_document;
    int m_width;
    SelectAction m_select;
    std::map<int, IPTCUIObject*> m_fields;
    std::map<int, UIControlsFocusInfo> m_focusChain;
    int m_lastLinked = -1;
};
