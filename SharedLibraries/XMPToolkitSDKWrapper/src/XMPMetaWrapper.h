#pragma once

#include <exempi/xmp.h>

#include <map>
#include <string>
#include <vector>

#include "XMPPropertyDef.h"
#include "XMPPropertyType.h"
#include "XpStringT.h"

// The XMP metadata of one preset, read and written as pairs of a
// property-type code (0 to 57) and a text or integer. The wrapper owns the
// table that maps each code to one XMP property and the rule for turning a
// field's text into that property and back.
class XMPMetaWrapper {
public:
    static constexpr int kMaxPropertyType = XMPPropertyType::kMax;

    XMPMetaWrapper();
    XMPMetaWrapper(const XMPMetaWrapper&) = delete;
    XMPMetaWrapper& operator=(const XMPMetaWrapper&) = delete;
    virtual ~XMPMetaWrapper();

    bool GetValue(int type, XpString& value) const;
    // The items of a bag or seq as they stand; false for no such array.
    bool GetItems(int type, std::vector<std::string>& items) const;
    // The items a text becomes when written to a bag or seq.
    static std::vector<std::string> SplitItems(const XpString& text);
    void SetValue(int type, const XpString& value);
    // Removes a bag or seq property with all its items, so that SetValue
    // replaces the list instead of adding to it.
    void RemoveItems(int type);
    bool GetIntValue(int type, int& value) const;
    void SetIntValue(int type, int value);

    // The metadata object; XMPMetaFile parses into it and serializes it.
    XmpPtr GetMeta() const { return m_SXMPMeta; }
    // Takes ownership of a parsed object in place of the current one.
    void ReplaceMeta(XmpPtr meta);
    // The property of a type code, or null.
    static const XMPPropertyDef* Find(int type);

private:
    bool GetStructField(const XMPPropertyDef& def, XpString& value) const;
    void SetStructField(const XMPPropertyDef& def, const XpString& value);
    void AppendDistinctItems(const XMPPropertyDef& def, const XpString& text);
    int CountArrayItems(const char* ns, const char* path) const;

    XmpPtr m_SXMPMeta;
};
