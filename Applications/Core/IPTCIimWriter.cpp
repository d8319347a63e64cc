/*
 * Rewrites IPTC-IIM records and the Photoshop resource block that carries them, using exiv2.
 * encode decodes the existing records, replaces the datasets of the given fields, keeps the
 * supplemental categories by position and marks the text as UTF-8. resources puts those records
 * into the resource block through exiv2, reads back the IPTC resource's data and passes it to
 * withDigest, which replaces or appends the MD5 digest resource. SplitResources and MakeResource
 * parse and build the "8BIM" resources that both of these steps depend on.
 */
#include "IPTCIimWriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <exiv2/exiv2.hpp>

#include "IPTCFieldCatalogue.h"
#include "IPTCFieldId.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IPTCIimWriter)
};

constexpr char kCharacterSet[] = "Iptc.Envelope.CharacterSet";
constexpr char kUtf8[] = "\x1b%G";
constexpr char kSupplementalCategory[] = "Iptc.Application2.SuppCategory";
constexpr int kSupplementalCategoryIds[] = {IPTCFieldId::kSuppCat1, IPTCFieldId::kSuppCat2, IPTCFieldId::kSuppCat3};
constexpr uint16_t kIptcResource = 0x0404;
constexpr uint16_t kDigestResource = 0x0425;

// UTF-8 cut to at most `bytes` bytes, never inside a character.
std::string Cut(const QString& text, int bytes)
{
    QByteArray utf8 = text.toUtf8();
    if (bytes > 0 && utf8.size() > bytes) {
        qsizetype end = bytes;
        // utf8[end] is the first byte to be dropped; while it is a continuation byte, the
        // character it belongs to would be split, so the cut moves back to that character's start.
        while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        utf8.truncate(end);
    }
    return utf8.toStdString();
}

void EraseKey(Exiv2::IptcData& iptc, const char* key)
{
    // erase returns the next element, so every repetition of the dataset is removed in one pass.
    for (auto it = iptc.begin(); it != iptc.end();) {
        if (it->key() == key)
            it = iptc.erase(it);
        else
            ++it;
    }
}

void Add(Exiv2::IptcData& iptc, const char* key, const std::string& value)
{
    Exiv2::StringValue text(value);
    iptc.add(Exiv2::IptcKey(key), &text);
}

// One resource of a Photoshop resource block: "8BIM", its ID, a padded
// Pascal name and its padded data.
struct Resource {
    uint16_t id;
    std::string whole;
};

// Each resource is laid out as the signature (4 bytes), the ID (2), a Pascal name whose length
// byte plus text is padded to an even count, a big-endian size (4) and the data padded to even
// length. For example, an empty name gives name = 2 and sizeAt = at + 8; a size of 5 is read as 6,
// so the resource spans 18 bytes. Empty input yields true with no resources.
bool SplitResources(const std::string& irb, std::vector<Resource>& resources)
{
    size_t at = 0;
    const auto byte = [&irb](size_t i) { return static_cast<unsigned char>(irb[i]); };
    while (at < irb.size()) {
        // at + 7 bytes must exist so that the signature, the ID and the name's length byte can all
        // be read.
        if (at + 7 > irb.size() || irb.compare(at, 4, "8BIM") != 0)
            return false;
        const uint16_t id = uint16_t(byte(at + 4) << 8 | byte(at + 5));
        size_t name = 1 + byte(at + 6);
        name += name % 2;
        const size_t sizeAt = at + 6 + name;
        if (sizeAt + 4 > irb.size())
            return false;
        size_t size = size_t(byte(sizeAt)) << 24 | size_t(byte(sizeAt + 1)) << 16 | size_t(byte(sizeAt + 2)) << 8 |
                      byte(sizeAt + 3);
        size += size % 2;
        // The check is written as a subtraction so that a huge size cannot overflow; sizeAt + 4 is
        // already known to fit.
        if (size > irb.size() - sizeAt - 4)
            return false;
        const size_t end = sizeAt + 4 + size;
        resources.push_back({id, irb.substr(at, end - at)});
        at = end;
    }
    return true;
}

std::string MakeResource(uint16_t id, const std::string& data)
{
    std::string block("8BIM", 4);
    block += char(id >> 8);
    block += char(id & 0xFF);
    block += std::string(2, '\0'); // an empty name, padded to even
    const uint32_t size = uint32_t(data.size());
    for (int shift : {24, 16, 8, 0})
        block += char((size >> shift) & 0xFF);
    block += data;
    // The pad byte is not counted in the size field.
    if (data.size() % 2)
        block += '\0';
    return block;
}

} // namespace

bool IPTCIimWriter::writes(int controlId)
{
    const UIControlInfo* info = IPTCFieldCatalogue::find(controlId);
    // A field is written only if it has a dataset; genre and subject are excluded because their
    // datasets hold references rather than the field's text.
    return info && info->iimKey && controlId != IPTCFieldId::kIntellectualGenre &&
           controlId != IPTCFieldId::kSubjectCode;
}

bool IPTCIimWriter::encode(const std::string& records, const IPTCFieldValues& values, std::string& out, QString* cause)
{
    Exiv2::IptcData iptc;
    try {
        // Empty records start from an empty set, so there is nothing to decode.
        if (!records.empty() && Exiv2::IptcParser::decode(iptc, reinterpret_cast<const Exiv2::byte*>(records.data()),
                                                          uint32_t(records.size())) != 0) {
            if (cause)
                *cause = Texts::tr("Its IPTC records are damaged.");
            return false;
        }
        // The three supplemental categories are the 2:20 datasets by position.
        std::vector<std::string> categories;
        // The existing categories are read first so that a category field not among the values
        // keeps its text and its position.
        for (const auto& datum : iptc) {
            if (datum.key() == kSupplementalCategory)
                categories.push_back(datum.toString());
        }
        bool categoriesChanged = false;
        // Every given field replaces its dataset; a field with no items is erased and nothing is
        // added back, which clears it.
        for (const auto& [id, items] : values) {
            if (!writes(id))
                continue;
            const UIControlInfo* info = IPTCFieldCatalogue::find(id);
            const auto position = std::find(std::begin(kSupplementalCategoryIds), std::end(kSupplementalCategoryIds),
                                            id);
            if (position != std::end(kSupplementalCategoryIds)) {
                const size_t index = size_t(position - std::begin(kSupplementalCategoryIds));
                // Padding with empty strings lets the third category be set when the first two are
                // absent.
                if (categories.size() <= index)
                    categories.resize(index + 1);
                // Each category is a single dataset, so the items are joined into one value and
                // cut to the dataset's limit.
                categories[index] = Cut(items.join(", "), info->iimBytes);
                categoriesChanged = true;
                continue;
            }
            EraseKey(iptc, info->iimKey);
            for (const QString& item : items)
                Add(iptc, info->iimKey, Cut(item, info->iimBytes));
        }
        if (categoriesChanged) {
            EraseKey(iptc, kSupplementalCategory);
            // Trailing empty categories are dropped; inner empty ones are still written so that
            // the later ones keep their positions.
            while (!categories.empty() && categories.back().empty())
                categories.pop_back();
            for (const std::string& category : categories)
                Add(iptc, kSupplementalCategory, category);
        }
        // Any earlier character-set datasets are replaced by exactly one UTF-8 declaration,
        // matching the UTF-8 that Cut produces.
        EraseKey(iptc, kCharacterSet);
        Add(iptc, kCharacterSet, kUtf8);
        const Exiv2::DataBuf encoded = Exiv2::IptcParser::encode(iptc);
        out.assign(reinterpret_cast<const char*>(encoded.pData_), size_t(encoded.size_));
        return true;
    } catch (const std::exception&) {
        if (cause)
            *cause = Texts::tr("Its IPTC records are damaged.");
        return false;
    }
}

bool IPTCIimWriter::resources(const std::string& irb, const std::string& records, std::string& out, QString* cause)
{
    const auto damaged = [cause] {
        if (cause)
            *cause = Texts::tr("Its Photoshop resources are damaged.");
        return false;
    };
    std::vector<Resource> blocks;
    // The block is checked before exiv2 sees it, so damaged resources are reported with their own
    // cause.
    if (!SplitResources(irb, blocks))
        return damaged();
    std::string withIptc;
    try {
        // exiv2 puts the records in as the IPTC resource (0x0404), the
        // others as they were.
        Exiv2::IptcData iptc;
        if (Exiv2::IptcParser::decode(iptc, reinterpret_cast<const Exiv2::byte*>(records.data()),
                                      uint32_t(records.size())) != 0)
            return damaged();
        const Exiv2::DataBuf block = Exiv2::Photoshop::setIptcIrb(reinterpret_cast<const Exiv2::byte*>(irb.data()),
                                                                  long(irb.size()), iptc);
        withIptc.assign(reinterpret_cast<const char*>(block.pData_), size_t(block.size_));
    } catch (const std::exception&) {
        return damaged();
    }
    blocks.clear();
    // The result is split again to find the IPTC resource that exiv2 wrote, because its data, as
    // stored, is what the digest must cover.
    if (!SplitResources(withIptc, blocks))
        return damaged();
    const auto iptcBlock = std::find_if(blocks.begin(), blocks.end(),
                                        [](const Resource& block) { return block.id == kIptcResource; });
    if (iptcBlock == blocks.end())
        return damaged();
    // The resource's data: after "8BIM", the ID, the padded name and the size.
    const std::string& whole = iptcBlock->whole;
    // This is the same offset arithmetic as in SplitResources; the split that just succeeded
    // guarantees these bytes lie inside the resource.
    size_t name = 1 + static_cast<unsigned char>(whole[6]);
    name += name % 2;
    const size_t sizeAt = 6 + name;
    size_t size = 0;
    for (size_t i = 0; i < 4; ++i)
        size = size << 8 | static_cast<unsigned char>(whole[sizeAt + i]);
    // The unpadded size is used, so the digest covers the records without the pad byte.
    return withDigest(withIptc, whole.substr(sizeAt + 4, size), out, cause);
}

bool IPTCIimWriter::withDigest(const std::string& irb, const std::string& iim, std::string& out, QString* cause)
{
    std::vector<Resource> blocks;
    if (!SplitResources(irb, blocks)) {
        if (cause)
            *cause = Texts::tr("Its Photoshop resources are damaged.");
        return false;
    }
    // exiv2 leaves the digest as it was, and a stale digest makes readers
    // that follow the Metadata Working Group prefer the old IIM.
    const std::string digest =
        QCryptographicHash::hash(QByteArray::fromStdString(iim), QCryptographicHash::Md5).toStdString();
    out.clear();
    bool placed = false;
    // The first digest resource is replaced where it stands and any later ones are dropped; if
    // there was none, a new one is appended at the end.
    for (const Resource& block : blocks) {
        if (block.id == kDigestResource) {
            if (!placed)
                out += MakeResource(kDigestResource, digest);
            placed = true;
            continue;
        }
        out += block.whole;
    }
    if (!placed)
        out += MakeResource(kDigestResource, digest);
    return true;
}
