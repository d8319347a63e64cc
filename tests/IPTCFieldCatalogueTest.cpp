/*
 * Checks the static field catalogue and country table against fixed expectations, with no widgets
 * created, so the test runs without a GUI. The checks cover per-id lookups, group and form order,
 * the storage each field maps to, value shapes, tooltips, the size tables per layout kind, and the
 * country list. Every slot calls static accessors of IPTCFieldCatalogue or IPTCCountryTable
 * directly. The pinned counts (50 fields with ids 2000 to 2049, nine groups, 250 countries) must
 * be changed together with the catalogue.
 */
#include <QtTest>

#include <set>

#include "IPTCCountryTable.h"
#include "IPTCFieldCatalogue.h"
#include "IPTCFieldId.h"
#include "IPTCStringConversion.h"
#include "XMPPropertyType.h"

class IPTCFieldCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a control id with its expected label, text limit and XMP property type code.
    // Ids 1999, 2050 and -1 lie outside 2000–2049 and must give an empty label, a limit of 0 and
    // code -1.
    void lookups_data()
    {
        QTest::addColumn<int>("controlId");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("code");
        QTest::newRow("ISO Country Code") << 2020 << "ISO Country Code" << 3 << 29;
        QTest::newRow("Country ISO - Code") << 2027 << "Country ISO - Code" << 3 << 36;
        // Labels need not be unique: the contact city is labelled just "City", which is why every
        // lookup goes by id.
        QTest::newRow("contact city") << 2038 << "City" << 100 << 47;
        QTest::newRow("caption") << 2000 << "Caption/Description" << 500 << 9;
        QTest::newRow("keywords") << 2003 << "Keywords" << 375 << 12;
        QTest::newRow("model age") << 2048 << "Model age" << 150 << 57;
        // Preset Name has the highest id but type code 7, below the caption's 9, so type codes do
        // not follow id order.
        QTest::newRow("preset name") << 2049 << "Preset Name" << 100 << 7;
        QTest::newRow("below") << 1999 << "" << 0 << -1;
        QTest::newRow("above") << 2050 << "" << 0 << -1;
        QTest::newRow("none") << -1 << "" << 0 << -1;
    }

    void lookups()
    {
        QFETCH(int, controlId);
        QFETCH(QString, label);
        // The label comes back as an XpString and is converted before it is compared.
        QCOMPARE(QStringFromXpString(IPTCFieldCatalogue::GetLabelName(controlId)), label);
        QFETCH(int, limit);
        QCOMPARE(IPTCFieldCatalogue::GetTextLimit(controlId), limit);
        QFETCH(int, code);
        QCOMPARE(IPTCFieldCatalogue::GetXmpPropertyType(controlId), code);
    }

    void fiftyFieldsInNineGroups()
    {
        const auto& groups = IPTCFieldCatalogue::uiGroupInfoList();
        QStringList names;
        for (const UIGroupInfo& group : groups)
            names << QStringFromXpString(group.groupName);
        QCOMPARE(names, QStringList({"Preset Information", "Image Content", "Image Rights", "Event and Location",
                                     "Locations Taken", "Status", "Contact Info", "Licensing",
                                     "Models, Properties, and Artwork"}));
        // Groups 0, 7 and 8 have only a left column; the other six groups also have right-hand
        // controls.
        QVERIFY(groups[0].rightControls.empty() && groups[7].rightControls.empty() && groups[8].rightControls.empty());

        std::set<int> ids;
        // layoutKind indexes this array directly, so it must lie in 0..4.
        int kinds[5] = {};
        QList<int> order;
        for (const UIControlInfo* info : IPTCFieldCatalogue::controlsInFormOrder()) {
            ids.insert(info->controlId);
            ++kinds[info->layoutKind];
            order << info->controlId;
            QCOMPARE(info->labelOnly, 0);
            QVERIFY(info->textLimit > 0);
            QVERIFY2(!info->toolTip.IsEmpty(), info->labelName.GetBuffer());
        }
        // Fifty distinct ids with 2000 as the smallest and 2049 as the largest means the range is
        // filled with no gaps.
        QCOMPARE(int(ids.size()), 50);
        QCOMPARE(*ids.begin(), 2000);
        QCOMPARE(*ids.rbegin(), 2049);
        // The per-kind counts 6 + 8 + 34 + 2 + 0 add up to the 50 fields, and kind 4 is unused by
        // the form.
        QCOMPARE(kinds[0], 6);
        QCOMPARE(kinds[1], 8);
        QCOMPARE(kinds[2], 34);
        QCOMPARE(kinds[3], 2);
        QCOMPARE(kinds[4], 0);
        // The focus chain: Preset Name first, then 2000 to 2048 in order.
        QList<int> expected = {2049};
        for (int id = 2000; id <= 2048; ++id)
            expected << id;
        QCOMPARE(order, expected);
    }

    // Each field keeps its value in a property of its own: two rows that
    // named the same property would lose one of the two values. IIM
    // datasets are shared only by the three supplemental categories.
    void eachFieldHasItsOwnStorage()
    {
        QSet<int> properties;
        QMap<QByteArray, int> datasets;
        for (const UIControlInfo* info : IPTCFieldCatalogue::controlsInFormOrder()) {
            QVERIFY2(info->xmpProperty >= 0, qPrintable(QString::number(info->controlId)));
            QVERIFY(!properties.contains(info->xmpProperty));
            properties.insert(info->xmpProperty);
            // An IIM key is optional, but a field that has one must also have a positive byte
            // count.
            if (info->iimKey) {
                QVERIFY(info->iimBytes > 0);
                ++datasets[info->iimKey];
            }
        }
        QCOMPARE(properties.size(), 50);
        for (auto it = datasets.begin(); it != datasets.end(); ++it)
            QCOMPARE(it.value(), it.key() == "Iptc.Application2.SuppCategory" ? 3 : 1);
        // The type code returned for a field is the numeric value of the XMPPropertyType
        // enumerator.
        QCOMPARE(IPTCFieldCatalogue::GetXmpPropertyType(IPTCFieldId::kHeadline), int(XMPPropertyType::kHeadline));
        QVERIFY(IPTCFieldCatalogue::isCapitalsOnly(IPTCFieldId::kTakenCountryIsoCode));
        QVERIFY(IPTCFieldCatalogue::isAsciiOnly(IPTCFieldId::kPresetName));
        QVERIFY(!IPTCFieldCatalogue::isAsciiOnly(IPTCFieldId::kHeadline));
    }

    // How each kind of field holds its value, as the preset file has it.
    void valueShapes()
    {
        using S = XMPPropertyType::Shape;
        // Samples one field per shape. StructField is checked twice, once from the contact group
        // and once from the taken location.
        const QList<QPair<int, S>> shapes{
            {IPTCFieldId::kHeadline, S::Text},        {IPTCFieldId::kCaption, S::LangAlt},
            {IPTCFieldId::kKeywords, S::Bag},         {IPTCFieldId::kCreator, S::Seq},
            {IPTCFieldId::kSuppCat2, S::BagItem},     {IPTCFieldId::kContactCity, S::StructField},
            {IPTCFieldId::kTakenCity, S::StructField}};
        for (const auto& [id, shape] : shapes)
            QVERIFY2(IPTCFieldCatalogue::valueShape(id) == shape, qPrintable(QString::number(id)));
        // An unknown id gives Shape::None rather than failing.
        QVERIFY(IPTCFieldCatalogue::valueShape(9999) == S::None);
    }

    void toolTipsWithAddresses()
    {
        const auto tip = [](int id) { return IPTCFieldCatalogue::toolTip(id); };
        QVERIFY(tip(2000).startsWith("Enter a \"caption\" describing the who"));
        QCOMPARE(tip(2010), QString::fromUtf8("Enter a Notice on the current owner of the Copyright for this image, "
                                              "such as \u00a92008 Jane Doe"));
        QVERIFY(
            tip(2007).startsWith("Enter only values from the IPTC Scene NewsCodes Controlled Vocabulary(see: https"));
        QVERIFY(tip(2007).endsWith("/)"));
        QVERIFY(tip(2042).endsWith("such as name@example.com"));
        QVERIFY(tip(2044).endsWith("/"));
        QCOMPARE(tip(2033), QString("Category. Limited to 3 7-bit ASCII characters."));
    }

    void sizesPerLayoutKind()
    {
        const auto& controls = IPTCFieldCatalogue::controlSizeList();
        const auto& labels = IPTCFieldCatalogue::labelSizeList();
        QCOMPARE(controls.at(0), QSize(360, 64));
        QCOMPARE(controls.at(3), QSize(139, 24));
        QCOMPARE(labels.at(1), QSize(200, 20));
        QCOMPARE(labels.at(2), QSize(120, 40));
        // Both size lists are indexed by layout kind and hold exactly one entry for each of the
        // five kinds.
        QCOMPARE(int(controls.size()), 5);
        QCOMPARE(int(labels.size()), 5);
    }

    void countryTable()
    {
        const auto& names = IPTCCountryTable::displayNames();
        const auto& codes = IPTCCountryTable::codeByName();
        QCOMPARE(int(names.size()), 250);
        QCOMPARE(int(codes.size()), 250);
        // The list starts with the "(none)" placeholder, whose code is empty; the other names
        // follow in order up to the last.
        QCOMPARE(names.front(), XpString("(none)"));
        QCOMPARE(codes.at("(none)"), XpString(""));
        // Keys with non-ASCII letters are stored as UTF-8 bytes.
        QCOMPARE(codes.at(XpString("\xC3\x85land Islands")), XpString("ALA"));
        QCOMPARE(codes.at("Germany"), XpString("DEU"));
        QCOMPARE(codes.at("Japan"), XpString("JPN"));
        // A name keeps any trailing marker, such as the asterisk, as part of its key.
        QCOMPARE(codes.at("Western Sahara*"), XpString("ESH"));
        QCOMPARE(names.back(), XpString("Zimbabwe"));
        std::set<std::string> distinct;
        for (const auto& country : IPTCCountryTable::countries()) {
            distinct.insert(country.code);
            // Every code is three characters except the placeholder's, and all 250 codes are
            // distinct, the empty one included.
            QVERIFY(std::string(country.code).size() == 3 || std::string(country.name) == "(none)");
        }
        QCOMPARE(int(distinct.size()), 250);
    }
};

QTEST_GUILESS_MAIN(IPTCFieldCatalogueTest)
#include "IPTCFieldCatalogueTest.moc"
