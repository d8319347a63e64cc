#include "XMPMetaFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "XMPMetaWrapper.h"
#include "XMPNestingGuard.h"
#include "XMPPacketCheck.h"
#include "XMPRawPacketReader.h"
#include "XMPScopedString.h"
#include "XMPToolkit.h"
#include "XpDescriptor.h"
#include "XpFile.h"
#include "XpFileFormat.h"
#include "XpFileSystem.h"
#include "XpPath.h"

namespace {

const XpString kPresetExtension(".xmp");

constexpr size_t kMarkerWindow = 100;

const char kNoXmp[] = "It holds no XMP metadata.";

XpString SystemError(int err)
{
    XpString text(std::strerror(err));
    return text + ".";
}

// Creates an empty file beside the target under a name nobody uses, never
// longer than the target's own name, so that a name the file system just
// accepts can still be saved.
int CreateTemporaryBeside(const XpString& folder, size_t nameLength, XpString& temporary)
{
    std::random_device random;
    const size_t hexDigits = std::min<size_t>(nameLength > 1 ? nameLength - 1 : 1, 12);
    for (int attempt = 0; attempt < 64; ++attempt) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%08x%08x", static_cast<unsigned>(random()), static_cast<unsigned>(random()));
        hex[hexDigits] = '\0';
        XpString name;
        name.Format("%s.%s", folder.GetBuffer(), hex);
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

bool XMPMetaFile::Fail(const XpString& cause)
{
    m_lastError = cause;
    return false;
}

bool XMPMetaFile::ParseInto(const char* data, size_t length)
{
    XpString cause;
    if (!XMPPacketCheck::IsAcceptable(data, length, cause))
        return Fail(cause);
    if (!XMPNestingGuard::IsWithinLimit(data, length))
        return Fail("Its XMP nests deeper than any real metadata.");
    XmpPtr meta = xmp_new_empty();
    if (!xmp_parse(meta, data, length)) {
        XpString text;
        text.Format("Its XMP is not well-formed (toolkit error %d).", xmp_get_error());
        xmp_free(meta);
        return Fail(text);
    }
    m_xmpMetaWrapper->ReplaceMeta(meta);
    return true;
}

bool XMPMetaFile::Load(const XpString& path)
{
    m_lastError = XpString();
    // TIFF-structured files are read here rather than by the toolkit, which
    // would allocate whatever length the file's directory claims.
    const uint32_t family = XpFormatFamily(XpGetFileFormat(path));
    if (family == XP_FORMAT_FAMILY_RAW || family == XP_FORMAT_FAMILY_TIFF)
        return LoadRawFile(path);
    if (XpGetExtension(path).CompareNoCase(kPresetExtension) == 0)
        return LoadSidecar(path);
    return LoadThroughHandlers(path);
}

bool XMPMetaFile::LoadRawFile(const XpString& path)
{
    std::string packet;
    XpString cause;
    if (!XMPRawPacketReader::ReadPacket(path, packet, cause))
        return Fail(cause.IsEmpty() ? XpString(kNoXmp) : cause);
    return ParseInto(packet.data(), packet.size());
}

bool XMPMetaFile::LoadSidecar(const XpString& path)
{
    XpFile file(path);
    const XpStatus status = file.Open(XP_FILE_READ | XP_FILE_REGULAR_ONLY, 2);
    if (status != XP_OK)
        return Fail(XpStatusDescription(status));
    char head[kMarkerWindow];
    uint32_t got = 0;
    file.Read(head, sizeof head, &got);
    if (std::string(head, strnlen(head, got)).find("<x:xmpmeta") == std::string::npos)
        return Fail("It is not an XMP document.");

    const int64_t length = file.GetLength();
    if (length > static_cast<int64_t>(XMPPacketCheck::kMaxPacketBytes))
        return Fail("Its XMP packet is larger than 2 MiB.");
    if (length <= 0 || file.Seek(0, SEEK_SET) != XP_OK)
        return Fail("The file could not be read.");
    std::vector<char> document(static_cast<size_t>(length));
    if (file.Read(document.data(), static_cast<uint32_t>(length)) != XP_OK)
        return Fail("The file could not be read.");
    return ParseInto(document.data(), document.size());
}

bool XMPMetaFile::LoadThroughHandlers(const XpString& path)
{
    // The toolkit opens by name: check first that no pipe can block it.
    const XpStatus status = XpCheckRegularFile(path);
    if (status != XP_OK)
        return Fail(XpStatusDescription(status));
    const auto open = [&path](uint32_t options) -> XmpFilePtr {
        XmpFilePtr files = xmp_files_new();
        if (files && xmp_files_open(files, path.GetBuffer(), static_cast<XmpOpenFileOptions>(options)))
            return files;
        if (files)
            xmp_files_free(files);
        return nullptr;
    };
    // Only the XMP: the handlers then leave the legacy IPTC and Photoshop
    // blocks alone, which they would read and complain about.
    XmpFilePtr files = open(XMP_OPEN_READ | XMP_OPEN_USESMARTHANDLER | XMP_OPEN_ONLYXMP);
    if (!files) {
        XpString cause;
        if (!XMPPacketCheck::AreWrappedPacketsAcceptable(path, cause))
            return Fail(cause);
        files = open(XMP_OPEN_FORUPDATE | XMP_OPEN_USEPACKETSCANNING);
    }
    if (!files)
        return Fail(kNoXmp);

    // The raw packet, not the parsed one: it goes through the nesting check
    // before the parser sees it.
    XMPScopedString packet;
    XmpPacketInfo info;
    std::memset(&info, 0, sizeof info);
    info.offset = -1;
    info.length = -1;
    xmp_files_get_xmp_xmpstring(files, packet.ptr, &info);
    xmp_files_close(files, XMP_CLOSE_NOOPTION);
    xmp_files_free(files);

    const size_t length = xmp_string_len(packet.ptr);
    if (length == 0 || info.length <= 0)
        return Fail(kNoXmp);
    return ParseInto(xmp_string_cstr(packet.ptr), length);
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

XpString XMPMetaFile::PresetPathFor(const XpString& path)
{
    XpString folder, baseName;
    XpSplitPath(path, &folder, &baseName, nullptr);
    if (!folder.IsEmpty())
        XpAddTrailingSlash(folder);
    return folder + baseName + kPresetExtension;
}

bool XMPMetaFile::Save(const XpString& path)
{
    m_lastError = XpString();
    std::string document;
    if (!Serialize(document))
        return Fail("The metadata could not be written as XMP.");

    XpString folder, baseName;
    XpSplitPath(path, &folder, &baseName, nullptr);
    const XpString target = PresetPathFor(path);

    XpString temporary;
    const int fd = CreateTemporaryBeside(folder, static_cast<size_t>(baseName.Length()) + kPresetExtension.Length(),
                                         temporary);
    if (fd < 0)
        return Fail(SystemError(errno));
    bool written = XpWriteAll(fd, document.data(), document.size()) && ::fsync(fd) == 0;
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
        XpDeleteFile(temporary, 0);
        return Fail(SystemError(err));
    }
    return true;
}
