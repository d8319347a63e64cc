/*
 * Loads XMP into an XMPMetaWrapper and writes it out as a preset document or as a packet to embed.
 * Load lets XpPhotoReader find the XMP in a file, LoadPacket cuts off the trailing padding, and
 * ParseInto runs the packet check and the nesting guard before the toolkit parses. The wrapper's
 * meta is replaced only after a successful parse, so a failed load leaves it as it was. Save
 * serializes first, then writes a temporary file, syncs it and renames it over the target.
 */
#include "XMPMetaFile.h"

#include <exempi/xmperrors.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

#include "XMPMetaWrapper.h"
#include "XMPNestingGuard.h"
#include "XMPPacketCheck.h"
#include "XMPScopedString.h"
#include "XMPToolkit.h"
#include "XpDescriptor.h"
#include "XpFile.h"
#include "XpFileKind.h"
#include "XpFileSystem.h"
#include "XpPath.h"
#include "XpPhotoReader.h"

namespace {

// Used for the preset-name test in Load, by PresetPathFor, and for the length of Save's temporary
// name.
const XpString kPresetExtension(".xmp");

// Creates an empty file beside the target under a name nobody uses, never
// longer than the target's own name, so that a name the file system just
// accepts can still be saved.
int CreateTemporaryBeside(const XpString& folder, size_t nameLength, XpString& temporary)
{
    std::random_device random;
    // One character goes to the dot, so the part after the folder is at most nameLength long: for
    // nameLength 8 ("abcd.xmp"), 7 hex digits and the dot make 8 characters; from nameLength 13 up
    // the count stays at 12.
    const size_t hexDigits = std::min<size_t>(nameLength > 1 ? nameLength - 1 : 1, 12);
    for (int attempt = 0; attempt < 64; ++attempt) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%08x%08x", static_cast<unsigned>(random()), static_cast<unsigned>(random()));
        hex[hexDigits] = '\0';
        XpString name;
        name.Format("%s.%s", folder.GetBuffer(), hex);
        // O_EXCL makes the open fail with EEXIST when the name is taken, the only error that earns
        // another try; any other errno is left for Save to report.
        const int fd = ::open(name.GetBuffer(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporary = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Writers pad a packet with whitespace for edits in place, often more than
// the metadata itself: the parser is given the packet without that tail.
size_t WithoutPadding(const char* data, size_t length)
{
    // Returns the length just past the last "</x:xmpmeta>" when only whitespace, NULs and
    // "<?xpacket end...?>" follow it, and the full length otherwise: "...</x:xmpmeta>\n  <?xpacket
    // end="w"?>" is cut right after the closing tag, while text with no such tag, or with other
    // text after it, is left whole.
    static const char kRootEnd[] = "</x:xmpmeta>";
    static const char kWrapperEnd[] = "<?xpacket end";
    const std::string_view text(data, length);
    const size_t root = text.rfind(kRootEnd);
    if (root == std::string_view::npos)
        return length;
    const size_t end = root + sizeof kRootEnd - 1;
    for (size_t i = end; i < length; ++i) {
        const char c = data[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0')
            continue;
        if (text.compare(i, sizeof kWrapperEnd - 1, kWrapperEnd) != 0)
            return length;
        const size_t close = text.find("?>", i);
        if (close == std::string_view::npos)
            return length;
        i = close + 1;
    }
    return end;
}

} // namespace

XMPMetaFile::XMPMetaFile() : m_xmpMetaWrapper(new XMPMetaWrapper)
{
    XMPToolkit::Ensure();
}

XMPMetaFile::~XMPMetaFile() = default;

bool XMPMetaFile::GetValue(int type, XpString& value) const
{
    return m_xmpMetaWrapper->GetValue(type, value);
}

bool XMPMetaFile::GetItems(int type, std::vector<std::string>& items) const
{
    return m_xmpMetaWrapper->GetItems(type, items);
}

std::vector<std::string> XMPMetaFile::SplitItems(const XpString& text)
{
    return XMPMetaWrapper::SplitItems(text);
}

void XMPMetaFile::SetValue(int type, const XpString& value)
{
    m_xmpMetaWrapper->SetValue(type, value);
}

bool XMPMetaFile::GetIntValue(int type, int& value) const
{
    return m_xmpMetaWrapper->GetIntValue(type, value);
}

void XMPMetaFile::SetIntValue(int type, int value)
{
    m_xmpMetaWrapper->SetIntValue(type, value);
}

void XMPMetaFile::Clear()
{
    m_xmpMetaWrapper = XpSharedPtr<XMPMetaWrapper>(new XMPMetaWrapper);
}

// The cheap checks run before the toolkit sees the bytes, and each refusal maps to its own error
// code.
XpError XMPMetaFile::ParseInto(const char* data, size_t length)
{
    XpError error;
    if (!XMPPacketCheck::IsAcceptable(data, length, error))
        return error;
    switch (XMPNestingGuard::Check(data, length)) {
    case XMPNestingGuard::Verdict::Fine:
        break;
    case XMPNestingGuard::Verdict::TooDeep:
        return XpError(XpErrorCode::XmpTooDeep);
    case XMPNestingGuard::Verdict::TooManyProperties:
        return XpError(XpErrorCode::XmpTooManyProperties);
    case XMPNestingGuard::Verdict::TooManyNamespaces:
        return XpError(XpErrorCode::XmpTooManyNamespaces);
    case XMPNestingGuard::Verdict::DocumentType:
        return XpError(XpErrorCode::XmpDocumentType);
    }
    // Parsed into a fresh object, so a failed parse leaves the wrapper untouched; on success the
    // wrapper takes ownership of it.
    XmpPtr meta = xmp_new_empty();
    if (!xmp_parse(meta, data, length)) {
        const int code = xmp_get_error();
        xmp_free(meta);
        // The toolkit turns a failed allocation into an error of its own.
        if (code == XMPErr_NoMemory || code == XMPErr_StdException)
            return XpError(XpErrorCode::XmpNoMemory);
        return XpError(XpErrorCode::XmpMalformed, code);
    }
    m_xmpMetaWrapper->ReplaceMeta(meta);
    return XpError();
}

XpError XMPMetaFile::Load(const XpString& path)
{
    XpPhotoBlocks blocks;
    XpError error;
    const bool read = XpPhotoReader::ReadFile(path.GetBuffer(), blocks, error);
    // A name that promises a preset must hold XMP, whatever else it holds.
    const bool presetName = XpEndsWithNoCase(path.GetBuffer(), kPresetExtension.GetBuffer());
    // Tested before the read result, so a ".xmp" name whose content was examined and found to be
    // something else reports NotXmpDocument rather than the reader's error.
    if (presetName && blocks.kind != XpFileKind::Xmp && blocks.examined)
        return XpError(XpErrorCode::NotXmpDocument);
    if (!read)
        return error;
    return LoadPacket(blocks.xmp);
}

XpError XMPMetaFile::LoadPacket(const std::string& packet)
{
    if (packet.empty())
        return XpError(XpErrorCode::NoXmp);
    return ParseInto(packet.data(), WithoutPadding(packet.data(), packet.size()));
}

bool XMPMetaFile::Serialize(std::string& document) const
{
    XMPScopedString text;
    if (!xmp_serialize_and_format(m_xmpMetaWrapper->GetMeta(), text.ptr,
                                  XMP_SERIAL_USECOMPACTFORMAT | XMP_SERIAL_OMITPACKETWRAPPER, 0, "", "", 0))
        return false;
    document.assign(xmp_string_cstr(text.ptr), xmp_string_len(text.ptr));
    return true;
}

bool XMPMetaFile::SerializePacket(std::string& packet, size_t maxBytes) const
{
    // Room to grow in place, as other writers expect; none when space is short.
    for (const uint32_t padding : {2048u, 0u}) {
        XMPScopedString text;
        if (!xmp_serialize_and_format(m_xmpMetaWrapper->GetMeta(), text.ptr, XMP_SERIAL_USECOMPACTFORMAT, padding, "\n",
                                      " ", 0))
            return false;
        // The form with 2048 bytes of padding is kept when it fits maxBytes; otherwise the
        // unpadded form is tried, and if that is too long as well the loop ends in false.
        if (xmp_string_len(text.ptr) <= maxBytes) {
            packet.assign(xmp_string_cstr(text.ptr), xmp_string_len(text.ptr));
            return true;
        }
    }
    return false;
}

void XMPMetaFile::RemoveItems(int type)
{
    m_xmpMetaWrapper->RemoveItems(type);
}

XpString XMPMetaFile::PresetPathFor(const XpString& path)
{
    XpString folder, baseName;
    // No extension is asked for, so it is dropped: "/pics/photo.JPG" becomes "/pics/" + "photo" +
    // ".xmp", and "photo" with no folder becomes "photo.xmp".
    XpSplitPath(path, &folder, &baseName, nullptr);
    if (!folder.IsEmpty())
        XpAddTrailingSlash(folder);
    return folder + baseName + kPresetExtension;
}

XpError XMPMetaFile::Save(const XpString& path)
{
    std::string document;
    if (!Serialize(document))
        return XpError(XpErrorCode::XmpNotSerializable);

    XpString folder, baseName;
    XpSplitPath(path, &folder, &baseName, nullptr);
    const XpString target = PresetPathFor(path);

    XpString temporary;
    const int fd = CreateTemporaryBeside(folder, static_cast<size_t>(baseName.Length()) + kPresetExtension.Length(),
                                         temporary);
    if (fd < 0)
        return XpError(XpErrorCode::System, errno);
    // fsync comes before the rename, so the new content is on disk before the target name points
    // at it.
    bool written = XpWriteAll(fd, document.data(), document.size()) && ::fsync(fd) == 0;
    // errno is saved at once because close and rename may overwrite it; a close failure counts
    // only when nothing failed earlier, so the first error is the one reported.
    int err = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        err = errno;
    }
    if (written && std::rename(temporary.GetBuffer(), target.GetBuffer()) != 0) {
        written = false;
        err = errno;
    }
    if (!written) {
        // On any failure the temporary file is removed and the existing target stays as it was.
        XpDeleteFile(temporary, 0);
        return XpError(XpErrorCode::System, err);
    }
    return XpError();
}

XMPPropertyType::Shape XMPMetaFile::ShapeOf(int type)
{
    using XMPPropertyType::Shape;
    const XMPPropertyDef* def = XMPMetaWrapper::Find(type);
    if (!def)
        return Shape::None;
    if (def->isStructField || std::strchr(def->propPath, '/'))
        return Shape::StructField;
    if (XMPPropertyType::IsSupplementalCategory(type))
        return Shape::BagItem;
    if (def->isArray)
        return (def->arrayOptions & XMP_PROP_ARRAY_IS_ORDERED) ? Shape::Seq : Shape::Bag;
    return def->valueKind == kXMPValueLangAlt ? Shape::LangAlt : Shape::Text;
}
