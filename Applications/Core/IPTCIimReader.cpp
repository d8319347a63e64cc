#include "IPTCIimReader.h"

#include <exiv2/exiv2.hpp>

#include <QStringDecoder>
#include <QStringList>

#include <map>

#include "IPTCFieldCatalogue.h"
#include "IPTCFieldId.h"
#include "IPTCTextRules.h"

namespace {

namespace F = IPTCFieldId;

const char kSupplementalCategory[] = "Iptc.Application2.SuppCategory";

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

// IIM text is UTF-8 when the record says so or when it decodes as such;
// otherwise the old default, Latin-1.
QString Decode(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return utf8.hasError() ? QString::fromLatin1(bytes.data(), qsizetype(bytes.size())) : text;
}

// exiv2 is set up once per process: quiet, its diagnostics are not ours.
class QuietExiv2 {
public:
    QuietExiv2() { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); }
};

} // namespace

bool IPTCIimReader::decode(const std::string& records, IPTCFieldTexts& texts, QString* cause)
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
                *cause = "Its IPTC records are damaged.";
            return false;
        }
        std::map<int, QStringList> values;
        QStringList categories;
        for (const Exiv2::Iptcdatum& datum : iptc) {
            const std::string key = datum.key();
            const QString value = Decode(datum.toString()).trimmed();
            if (value.isEmpty())
                continue;
            if (key == kSupplementalCategory) {
                categories << value;
                continue;
            }
            const auto it = Datasets().find(key);
            if (it != Datasets().end() && !values[it->second].contains(value))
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
            texts[categoryIds[i]] = IPTCTextRules::truncated(categories[i],
                                                             IPTCFieldCatalogue::GetTextLimit(categoryIds[i]));
        return true;
    } catch (const std::exception& error) {
        if (cause)
            *cause = QString::fromLocal8Bit(error.what());
        return false;
    }
}
