#include "IPTCIimReader.h"

#include <exiv2/exiv2.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <QStringDecoder>
#include <QStringList>

#include <map>
#include <mutex>

#include "IPTCFieldCatalogue.h"
#include "IPTCFieldId.h"
#include "IPTCFileName.h"
#include "IPTCTextRules.h"

namespace {

namespace F = IPTCFieldId;

// IIM datasets and the fields they fill. Repeated datasets are joined as
// the form shows lists; the supplemental categories fill three fields.
const std::map<std::string, int> kDatasets = {
    {"Iptc.Application2.Caption", F::kCaption},
    {"Iptc.Application2.Writer", F::kCaptionWriter},
    {"Iptc.Application2.Headline", F::kHeadline},
    {"Iptc.Application2.Keywords", F::kKeywords},
    {"Iptc.Application2.Byline", F::kCreator},
    {"Iptc.Application2.BylineTitle", F::kCreatorJobTitle},
    {"Iptc.Application2.Copyright", F::kCopyrightNotice},
    {"Iptc.Application2.Credit", F::kCreditLine},
    {"Iptc.Application2.Source", F::kSource},
    {"Iptc.Application2.City", F::kCity},
    {"Iptc.Application2.SubLocation", F::kSublocation},
    {"Iptc.Application2.ProvinceState", F::kProvinceState},
    {"Iptc.Application2.CountryName", F::kCountry},
    {"Iptc.Application2.CountryCode", F::kIsoCountryCode},
    {"Iptc.Application2.ObjectName", F::kTitle},
    {"Iptc.Application2.TransmissionReference", F::kJobId},
    {"Iptc.Application2.SpecialInstructions", F::kInstructions},
    {"Iptc.Application2.EditStatus", F::kEditStatus},
    {"Iptc.Application2.Category", F::kCategory},
};

// IIM text is UTF-8 when the record says so or when it decodes as such;
// otherwise the old default, Latin-1.
QString Decode(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return utf8.hasError() ? QString::fromLatin1(bytes.data(), qsizetype(bytes.size())) : text;
}

// exiv2's XMP toolkit is not thread-safe by itself: photos read on several
// threads take turns in it through this lock.
void LockXmpToolkit(void* mutex, bool lock)
{
    if (lock)
        static_cast<std::mutex*>(mutex)->lock();
    else
        static_cast<std::mutex*>(mutex)->unlock();
}

// exiv2 is set up once per process, before any thread reads a photo.
class QuietExiv2 {
public:
    QuietExiv2()
    {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize(LockXmpToolkit, &m_xmpToolkit);
    }

private:
    std::mutex m_xmpToolkit;
};

// A JPEG's Photoshop blocks (APP13), joined, without reading the rest of
// the file; empty when it has none. exiv2 then finds and decodes the IIM in
// them, which spares it the XMP and Exif it would otherwise parse too.
QByteArray JpegPhotoshopBlocks(const QByteArray& path, bool& isJpeg)
{
    static const char kSignature[] = "Photoshop 3.0";  // with its NUL: 14 bytes
    QByteArray blocks;
    isJpeg = false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return blocks;
    unsigned char head[4];
    if (::pread(fd, head, 2, 0) == 2 && head[0] == 0xFF && head[1] == 0xD8) {
        isJpeg = true;
        off_t at = 2;
        for (int segment = 0; segment < 256 && ::pread(fd, head, 4, at) == 4 && head[0] == 0xFF; ++segment) {
            const unsigned marker = head[1];
            const unsigned length = unsigned(head[2]) << 8 | head[3];
            // Image data follows the start of scan: no metadata past it.
            if (marker == 0xDA || marker == 0xD9 || length < 2)
                break;
            if (marker == 0xED && length > 2 + sizeof kSignature) {
                QByteArray payload(int(length - 2), '\0');
                if (::pread(fd, payload.data(), size_t(payload.size()), at + 4) != payload.size())
                    break;
                if (payload.startsWith(QByteArray(kSignature, sizeof kSignature)))
                    blocks += payload.mid(int(sizeof kSignature));
            }
            at += 2 + off_t(length);
        }
    }
    ::close(fd);
    return blocks;
}

// The photo's IIM records: from a JPEG's Photoshop blocks, or from any
// other kind of file through exiv2's reader for it.
void ReadIptc(const QString& path, Exiv2::IptcData& iptc)
{
    bool isJpeg = false;
    const QByteArray blocks = JpegPhotoshopBlocks(IPTCFileName::encode(path), isJpeg);
    if (isJpeg) {
        const auto* data = reinterpret_cast<const Exiv2::byte*>(blocks.constData());
        const Exiv2::byte* record = nullptr;
        uint32_t header = 0, size = 0;
        if (!blocks.isEmpty() && Exiv2::Photoshop::locateIptcIrb(data, long(blocks.size()), &record, &header, &size) == 0 &&
            record + header + size <= data + blocks.size())
            Exiv2::IptcParser::decode(iptc, record + header, size);
        return;
    }
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(IPTCFileName::encode(path).toStdString());
    if (!image.get())
        return;
    image->readMetadata();
    iptc = image->iptcData();
}

} // namespace

bool IPTCIimReader::read(const QString& path, IPTCFieldTexts& texts, QString* cause)
{
    static const QuietExiv2 quiet;
    try {
        Exiv2::IptcData iptc;
        ReadIptc(path, iptc);
        std::map<int, QStringList> values;
        QStringList categories;
        for (const Exiv2::Iptcdatum& datum : iptc) {
            const std::string key = datum.key();
            const QString value = Decode(datum.toString()).trimmed();
            if (value.isEmpty())
                continue;
            if (key == "Iptc.Application2.SuppCategory") {
                categories << value;
                continue;
            }
            const auto it = kDatasets.find(key);
            if (it != kDatasets.end() && !values[it->second].contains(value))
                values[it->second] << value;
        }
        for (const auto& [id, list] : values) {
            QString text = list.join(", ");
            if (IPTCFieldCatalogue::isCapitalsOnly(id))
                text = IPTCTextRules::isCountryCodeCandidate(text) ? text.toUpper() : QString();
            texts[id] = IPTCTextRules::truncated(text, IPTCFieldCatalogue::GetTextLimit(id));
        }
        const int categoryIds[] = {F::kSuppCat1, F::kSuppCat2, F::kSuppCat3};
        for (int i = 0; i < 3 && i < categories.size(); ++i)
            texts[categoryIds[i]] = IPTCTextRules::truncated(categories[i], IPTCFieldCatalogue::GetTextLimit(categoryIds[i]));
        return true;
    } catch (const std::exception& error) {
        if (cause)
            *cause = QString::fromLocal8Bit(error.what());
        return false;
    }
}
