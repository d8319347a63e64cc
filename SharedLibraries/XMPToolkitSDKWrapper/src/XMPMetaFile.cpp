#include "XMPMetaFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "XMPNestingGuard.h"
#include "XMPRawPacketReader.h"
#include "XMPScopedString.h"
#include "XpFile.h"
#include "XpFileFormat.h"
#include "XpFileSystem.h"
#include "XpPath.h"

namespace {

const XpString kPresetExtension(".xmp");

constexpr size_t kMarkerWindow = 100;

// Creates an empty file beside the target under a name nobody uses, with
// the permissions a new file gets from the umask.
bool CreateTemporaryBeside(const XpString& folder, const XpString& baseName, XpString& temporary)
{
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        XpString name;
        name.Format("%s.%s.xmp-%08x", folder.GetBuffer(), baseName.GetBuffer(), static_cast<unsigned>(random()));
        const int fd = ::open(name.GetBuffer(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            temporary = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace

XMPMetaFile::XMPMetaFile() : m_xmpMetaWrapper(new XMPMetaWrapper)
{
    xmp_init();
}

XMPMetaFile::~XMPMetaFile()
{
    xmp_terminate();
}

void XMPMetaFile::Clear()
{
    m_xmpMetaWrapper = XpSharedPtr<XMPMetaWrapper>(new XMPMetaWrapper);
}

bool XMPMetaFile::ParseInto(const char* data, size_t length)
{
    if (!XMPNestingGuard::IsWithinLimit(data, length))
        return false;
    XmpPtr meta = xmp_new_empty();
    if (!xmp_parse(meta, data, length)) {
        xmp_free(meta);
        return false;
    }
    m_xmpMetaWrapper->ReplaceMeta(meta);
    return true;
}

bool XMPMetaFile::Load(const XpString& path)
{
    if (XpFormatFamily(XpGetFileFormat(path)) == XP_FORMAT_FAMILY_RAW)
        return LoadRawFile(path);
    if (XpGetExtension(path).CompareNoCase(kPresetExtension) == 0)
        return LoadSidecar(path);
    return LoadThroughHandlers(path);
}

bool XMPMetaFile::LoadRawFile(const XpString& path)
{
    std::string packet;
    return XMPRawPacketReader::ReadPacket(path, packet) && ParseInto(packet.data(), packet.size());
}

bool XMPMetaFile::LoadSidecar(const XpString& path)
{
    XpFile file(path);
    if (file.Open(XP_FILE_READ, 2) != XP_OK)
        return false;
    char head[kMarkerWindow];
    uint32_t got = 0;
    file.Read(head, sizeof head, &got);
    if (std::string(head, strnlen(head, got)).find("<x:xmpmeta") == std::string::npos)
        return false;

    const int64_t length = file.GetLength();
    if (length <= 0 || file.Seek(0, SEEK_SET) != XP_OK)
        return false;
    std::vector<char> document(static_cast<size_t>(length));
    if (file.Read(document.data(), static_cast<uint32_t>(length)) != XP_OK)
        return false;
    return ParseInto(document.data(), document.size());
}

bool XMPMetaFile::LoadThroughHandlers(const XpString& path)
{
    const auto open = [&path](uint32_t options) -> XmpFilePtr {
        XmpFilePtr files = xmp_files_new();
        if (files && xmp_files_open(files, path.GetBuffer(), static_cast<XmpOpenFileOptions>(options)))
            return files;
        if (files)
            xmp_files_free(files);
        return nullptr;
    };
    XmpFilePtr files = open(XMP_OPEN_READ | XMP_OPEN_USESMARTHANDLER);
    if (!files)
        files = open(XMP_OPEN_FORUPDATE | XMP_OPEN_USEPACKETSCANNING);
    if (!files)
        return false;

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
        return false;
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
    std::string document;
    if (!Serialize(document))
        return false;

    XpString folder, baseName;
    XpSplitPath(path, &folder, &baseName, nullptr);
    const XpString target = PresetPathFor(path);

    XpString temporary;
    if (!CreateTemporaryBeside(folder, baseName, temporary))
        return false;
    XpFile file(temporary);
    bool written = file.Open(XP_FILE_READ | XP_FILE_WRITE, 2) == XP_OK;
    if (written) {
        written = (document.empty() || file.Write(document.data(), static_cast<uint32_t>(document.size())) == XP_OK) &&
                  file.Flush() == XP_OK;
        written = file.Close() == XP_OK && written;
    }
    if (!written || std::rename(temporary.GetBuffer(), target.GetBuffer()) != 0) {
        XpDeleteFile(temporary, 0);
        return false;
    }
    return true;
}
