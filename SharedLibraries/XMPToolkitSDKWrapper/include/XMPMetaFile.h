#pragma once

#include <string>
#include <vector>

#include "XMPPropertyType.h"
#include "XpError.h"
#include "XpSharedPtr.h"
#include "XpStringT.h"

class XMPMetaWrapper;

// Reads the XMP of a file into its wrapper, and writes the wrapper's
// metadata as a preset file. What callers of the XMP layer use: the
// toolkit's own types stay inside the layer.
class XMPMetaFile {
public:
    XMPMetaFile();
    XMPMetaFile(const XMPMetaFile&) = delete;
    XMPMetaFile& operator=(const XMPMetaFile&) = delete;
    virtual ~XMPMetaFile();

    // No error when XMP was found and read; otherwise the wrapper keeps
    // what it held. Only regular files are read.
    // The file's kind is told by its content (XpPhotoReader): a sidecar is
    // parsed whole, a photo's packet is found by Tagwell's own readers; a
    // name ending in ".xmp" must hold an XMP document.
    XpError Load(const XpString& path);
    // A packet or document already read, as XpPhotoReader gives it; the
    // empty packet is a photo without XMP (NoXmp).
    XpError LoadPacket(const std::string& packet);
    // Writes the preset as <folder>/<base name>.xmp. The previous file is
    // replaced only once the new one is completely written.
    XpError Save(const XpString& path);
    // Starts over with an empty wrapper.
    void Clear();

    // A property by its type code (XMPPropertyType); see XMPMetaWrapper.
    bool GetValue(int type, XpString& value) const;
    void SetValue(int type, const XpString& value);
    bool GetIntValue(int type, int& value) const;
    // The items of a bag or seq property as they stand, untrimmed and in
    // order; false when the type is no such array or it has none.
    bool GetItems(int type, std::vector<std::string>& items) const;
    // The items a form text becomes when written to a bag or seq: split
    // at commas and line breaks, trimmed, each once.
    static std::vector<std::string> SplitItems(const XpString& text);
    void SetIntValue(int type, int value);
    // Removes a bag or seq with its items: SetValue then replaces the list.
    void RemoveItems(int type);

    // The path Save writes for a chosen path: the extension, whatever its
    // case, becomes ".xmp"; a name without one gets ".xmp" appended.
    static XpString PresetPathFor(const XpString& path);
    // How the property of a type code holds its value; None for no property.
    static XMPPropertyType::Shape ShapeOf(int type);

    // The preset document as Save writes it; false when the toolkit refuses.
    bool Serialize(std::string& document) const;
    // The metadata as a packet to embed in a photo: with its packet wrapper
    // and padding, at most maxBytes long (the padding shrinks to fit);
    // false when the toolkit refuses or it cannot fit.
    bool SerializePacket(std::string& packet, size_t maxBytes) const;

private:
    XpError ParseInto(const char* data, size_t length);

    XpSharedPtr<XMPMetaWrapper> m_xmpMetaWrapper;
};
