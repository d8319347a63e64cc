#include "IPTCIimReader.h"

#include <QCoreApplication>

#include <exiv2/exiv2.hpp>

#include <QStringDecoder>
#include <QStringList>

#include <map>

#include "IPTCFieldCatalogue.h"
#include "IPTCFieldId.h"
#include "IPTCTextRules.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IPTCIimReader)
};

namespace F = IPTCFieldId;

const char kSupplementalCategory[] = "Iptc.Application2.SuppCategory";
// References: "IPR:number:name..." (2:04) and "IPR:code:names..." (2:12).
const char kObjectAttribute[] = "Iptc.Application2.ObjectAttribute";
const char kSubjectReference[] = "Iptc.Application2.Subject";

// The part of a reference that the XMP field holds: the genre's name, or
// the subject's code. A value not in that form stands as it is.
QString ReferencePart(const std::string& key, const QString& value)
{
    const QStringList parts = value.split(':');
    if (key == kObjectAttribute && parts.size() >= 3)
        return parts.mid(2).join(':');
    if (key == kSubjectReference && parts.size() >= 2)
        return parts[1];
    return value;
}

// The field each IIM dataset fills, from the fields' rows; the
// supplemental categories, which fill three fields in turn, apart.
const std::map<std::string, int>& Datasets()
{
    static const std::map<std::string, int> datasets = [] {
        std::map<std::string, int> byKey;
        for (const UIControlInfo* info : IPTCFieldCatalogue::controlsInFormOrder()) {
            if (info->iimKey && std::string(info->iimKey) != kSupplementalCategory)
                byKey.emplace(info->iimKey, info->controlId);
        }
        return byKey;
    }();
    return datasets;
}

// exiv2 is set up once per process: quiet, its diagnostics are not ours.
class QuietExiv2 {
public:
    QuietExiv2() { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); }
};

// ESC % G: the envelope's "coded character set" for UTF-8.
const char kUtf8CharacterSet[] = "\x1b%G";

} // namespace

QString IPTCIimReader::decodeText(const std::string& bytes, bool utf8Declared)
{
    const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (utf8Declared || !utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252", QStringDecoder::Flag::Stateless);
    return windows1252.isValid() ? QString(windows1252.decode(view)) : QString::fromLatin1(view);
}

bool IPTCIimReader::decode(const std::string& records, IPTCFieldValues& values, QString* cause)
{
    static const QuietExiv2 quiet;
    if (records.empty())
        return true;
    try {
        Exiv2::IptcData iptc;
        // Only the record decoder: exiv2 never sees a file or picks a reader.
        if (Exiv2::IptcParser::decode(iptc, reinterpret_cast<const Exiv2::byte*>(records.data()),
                                      uint32_t(records.size())) != 0) {
            if (cause)
                *cause = Texts::tr("Its IPTC records are damaged.");
            return false;
        }
        const auto declared = iptc.findKey(Exiv2::IptcKey("Iptc.Envelope.CharacterSet"));
        const bool utf8 = declared != iptc.end() && declared->toString() == kUtf8CharacterSet;
        QStringList categories;
        for (const Exiv2::Iptcdatum& datum : iptc) {
            const std::string key = datum.key();
            // A text's bytes as stored; dates and numbers as exiv2 renders them.
            std::string bytes = datum.typeId() == Exiv2::string ? std::string(datum.size(), '\0') : datum.toString();
            if (datum.typeId() == Exiv2::string && datum.size() > 0)
                datum.copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), Exiv2::bigEndian);
            const QString value = decodeText(bytes, utf8);
            if (value.isEmpty())
                continue;
            if (key == kSupplementalCategory) {
                categories << value;
                continue;
            }
            const auto it = Datasets().find(key);
            if (it != Datasets().end())
                values[it->second] << ReferencePart(key, value);
        }
        const int categoryIds[] = {F::kSuppCat1, F::kSuppCat2, F::kSuppCat3};
        for (int i = 0; i < 3 && i < categories.size(); ++i)
            values[categoryIds[i]] = QStringList{categories[i]};
        return true;
    } catch (const std::exception& error) {
        if (cause)
            *cause = QString::fromLocal8Bit(error.what());
        return false;
    }
}
