#pragma once

#include <QSize>
#include <QString>

#include <map>
#include <vector>

#include "IPTCFieldId.h"
#include "UIGroupInfo.h"
#include "XMPPropertyType.h"

// The fifty fields of the preset form in their nine groups. Every part of
// the application finds a field here by its controlId.
class IPTCFieldCatalogue {
public:
    enum LayoutKind { kMultiLine = 0, kSingleLineBelow = 1, kSingleLineBeside = 2, kCountryCode = 3, kShortBelow = 4 };
    static constexpr int kPresetNameId = IPTCFieldId::kPresetName;
    static constexpr int kIsoCountryCodeId = IPTCFieldId::kIsoCountryCode;
    static constexpr int kCountryIsoCodeId = IPTCFieldId::kTakenCountryIsoCode;

    static const std::vector<UIGroupInfo>& uiGroupInfoList();
    static const std::map<int, QSize>& controlSizeList();
    static const std::map<int, QSize>& labelSizeList();

    // Every field in form order: group by group, left column before right.
    static const std::vector<const UIControlInfo*>& controlsInFormOrder();
    // The field of a controlId, or null.
    static const UIControlInfo* find(int controlId);

    // The name of the form's section that holds the field; "" for none.
    // In English, as reports for other programs name it.
    static QString sectionName(int controlId);
    // The label in English, as the command line's output and reports name
    // the field, or the empty text for an unknown controlId.
    static XpString GetLabelName(int controlId);

    // What the user reads, in the user's language: the label, the tooltip
    // (with the address it names), a group's title and a field's section.
    static QString label(int controlId);
    static QString toolTip(int controlId);
    static QString groupTitle(const UIGroupInfo& group);
    static QString sectionTitle(int controlId);
    // The text limit, or 0 for an unknown controlId.
    static int GetTextLimit(int controlId);
    // The XMP property-type code of a field, -1 when it has none.
    static int GetXmpPropertyType(int controlId);
    // How that property holds the field's value (None without one).
    static XMPPropertyType::Shape valueShape(int controlId);

    // Fields with the capitals-only rule (the two ISO country codes).
    static bool isCapitalsOnly(int controlId);
    // The field with the printable US-ASCII rule (Preset Name).
    static bool isAsciiOnly(int controlId);
};
