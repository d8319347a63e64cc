/*
 * Checks IPTCPresetRules on forms of field texts keyed by ids 2000 to 2049: validation messages,
 * writing a preset and loading it back, reading codes and over-long texts from a file, the size
 * limit on preset files, and window titles. Forms start from EmptyForm or FilledForm. Files go
 * into a QTemporaryDir that is removed at the end of each test. Round trips write through one
 * XMPMetaFile and load into a fresh one, so only what reached the file is compared.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "IPTCFieldCatalogue.h"
#include "IPTCMessages.h"
#include "IPTCPresetRules.h"
#include "MetadataFiles.h"
#include "XMPMetaFile.h"

namespace {

// Passed to XmpDocument so that the Iptc4xmpCore elements in the body have their namespace
// declared.
const std::string kIptcCore = " xmlns:Iptc4xmpCore=\"http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/\"";

// Aborts the whole run if the file cannot be created. The QFile closes and flushes when it goes
// out of scope on return, before the caller reads the path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    file.write(content);
    return file.fileName();
}

// All 50 ids present and empty, which is what the count of 50 in the round trip relies on.
IPTCFieldTexts EmptyForm()
{
    IPTCFieldTexts texts;
    for (int id = 2000; id <= 2049; ++id)
        texts[id] = QString();
    return texts;
}

// A sample text for every field that its rules accept.
IPTCFieldTexts FilledForm()
{
    IPTCFieldTexts texts = EmptyForm();
    // Every text gets an accented letter and a character outside Latin script to test encoding.
    // The overrides then fit fields with narrower rules: 2020 and 2027 take three-letter codes,
    // 2049 (the preset name) is ASCII only, and 2003 is a keyword list.
    for (auto& [id, text] : texts)
        text = QString("Field %1 \u00e9\u65e5").arg(id);
    texts[2020] = "JPN";
    texts[2027] = "DEU";
    texts[2049] = "Preset 2049";
    texts[2003] = "alpha, beta";
    return texts;
}

} // namespace

class IPTCPresetRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Writes to a name ending ".XMP" and loads the ".xmp" name, so the test expects the written
    // file to be found under the lower-case extension.
    void everyFieldSurvivesARoundTrip()
    {
        QTemporaryDir dir;
        XMPMetaFile file;
        const IPTCFieldTexts texts = FilledForm();
        QVERIFY(IPTCPresetRules::validate(texts).ok());
        QVERIFY(IPTCPresetRules::write(file, texts, dir.filePath("all.XMP")).ok());
        XMPMetaFile reread;
        QVERIFY(IPTCPresetRules::load(reread, dir.filePath("all.xmp")).ok());
        const IPTCFieldTexts loaded = IPTCPresetRules::fieldTexts(reread);
        QCOMPARE(int(loaded.size()), 50);
        for (const auto& [id, text] : texts)
            QVERIFY2(loaded.at(id) == text, qPrintable(QString("%1: %2").arg(id).arg(loaded.at(id))));
    }

    // Two or three letters are kept and upper-cased; anything else, including a trailing space or
    // an accented letter, shows as empty.
    void countryCodesFromAFile_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lower case") << "fra"
                                    << "FRA";
        QTest::newRow("two letters") << "Jp"
                                     << "JP";
        QTest::newRow("four letters") << "FRAN"
                                      << "";
        QTest::newRow("digit") << "F1"
                               << "";
        QTest::newRow("trailing space") << "FR "
                                        << "";
        QTest::newRow("accented") << QString::fromUtf8("\u00c9T") << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void countryCodesFromAFile()
    {
        QFETCH(QString, stored);
        QTemporaryDir dir;
        const std::string body = "<Iptc4xmpCore:CountryCode>" + stored.toStdString() +
                                 "</Iptc4xmpCore:CountryCode><Iptc4xmpCore:Location>L</Iptc4xmpCore:Location>";
        const QString path = WriteFile(dir, "code.xmp", QByteArray::fromStdString(XmpDocument(body, kIptcCore)));
        XMPMetaFile file;
        QVERIFY(IPTCPresetRules::load(file, path).ok());
        const IPTCFieldTexts texts = IPTCPresetRules::fieldTexts(file);
        QFETCH(QString, shown);
        // A rejected code leaves 2020 empty while Location in the same file still loads into 2017.
        QCOMPARE(texts.at(2020), shown);
        QCOMPARE(texts.at(2017), QString("L"));
    }

    // By the expected results, code 9 loads into 2000, cut to 500 characters, and code 10 into
    // 2001, cut to 100 UTF-16 units. The surrogate pair would occupy units 100 and 101, so it is
    // dropped whole, leaving 99 letters.
    void longTextsAreCutToTheFieldLimit()
    {
        QTemporaryDir dir;
        XMPMetaFile source;
        source.SetValue(9, XpString(std::string(600, 'd').c_str()));
        // 99 letters and a character outside the BMP: the pair straddles the limit of 100.
        source.SetValue(10, XpString((std::string(99, 'w') + "\xF0\x9F\x98\x80").c_str()));
        QVERIFY(source.Save(XpString(dir.filePath("long.xmp").toUtf8().constData())).ok());
        XMPMetaFile file;
        QVERIFY(IPTCPresetRules::load(file, dir.filePath("long.xmp")).ok());
        const IPTCFieldTexts texts = IPTCPresetRules::fieldTexts(file);
        QCOMPARE(texts.at(2000), QString(500, 'd'));
        QCOMPARE(texts.at(2001), QString(99, 'w'));
    }

    // 53248 bytes (52 × 1024) loads and one more byte fails, for ".xmp" and ".XMP" names alike. A
    // "d.XmP" name is not measured, so 60000 bytes still loads.
    void presetFileSizeLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("loads");
        QTest::newRow("at the limit") << "a.xmp" << 53248 << true;
        QTest::newRow("one byte over") << "b.xmp" << 53249 << false;
        QTest::newRow("upper case over") << "c.XMP" << 53249 << false;
        QTest::newRow("mixed case is not measured") << "d.XmP" << 60000 << true;
    }

    void presetFileSizeLimit()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QTemporaryDir dir;
        std::string document = XmpDocument("<photoshop:Headline>H</photoshop:Headline>");
        // Pads with spaces to the exact size; size must be at least the document's own length.
        document += std::string(size - document.size(), ' ');
        const QString path = WriteFile(dir, name, QByteArray::fromStdString(document));
        XMPMetaFile file;
        QFETCH(bool, loads);
        QCOMPARE(IPTCPresetRules::load(file, path).ok(), loads);
    }

    // An empty message means validation passes; otherwise it is the first failure's text.
    void validationMessages_data()
    {
        QTest::addColumn<int>("field1");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<int>("field2");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QString>("message");
        // 60 distinct keywords joined come to 648 characters. The 601-character text of repeated
        // "a" still fits, because repeats count once.
        const QString tooMany = [] {
            QStringList items;
            for (int i = 0; i < 60; ++i)
                items << QString("keyword%1").arg(i);
            return items.join(", ");
        }();
        QTest::newRow("fits") << 2003 << "a, b" << 2049 << "Name"
                              << "";
        QTest::newRow("repeats count once") << 2003 << QString("a, ").repeated(200) + "b" << 2049 << ""
                                            << "";
        QTest::newRow("keywords too long") << 2003 << tooMany << 2049 << ""
                                           << "[Keywords]Unable to save the file. Cut off the text.";
        QTest::newRow("accented preset name")
            << 2003 << "" << 2049 << QString::fromUtf8("Caf\u00e9")
            << "Unable to save the file. Only US-ASCII characters are allowed in Preset Name.";
        // With both fields at fault, only the keyword message is given, so keywords are checked
        // before the preset name.
        QTest::newRow("keywords come first") << 2003 << tooMany << 2049 << QString::fromUtf8("Caf\u00e9")
                                             << "[Keywords]Unable to save the file. Cut off the text.";
        // 300 characters in 2002 raise no message, because that field has no length rule in
        // validation.
        QTest::newRow("unvalidated field") << 2002 << QString(300, 'h') << 2049 << ""
                                           << "";
        // 151 characters in 2048 exceed its rule and give the model-age message.
        QTest::newRow("model age") << 2048 << QString(151, '9') << 2049 << ""
                                   << "[Model age]Unable to save the file. Cut off the text.";
    }

    void validationMessages()
    {
        IPTCFieldTexts texts = EmptyForm();
        QFETCH(int, field1);
        QFETCH(int, field2);
        QFETCH(QString, text1);
        texts[field1] = text1;
        QFETCH(QString, text2);
        texts[field2] = text2;
        QFETCH(QString, message);
        QCOMPARE(IPTCPresetRules::validate(texts).text(), message);
        // Each check starts afresh: nothing of this one remains for the next.
        QVERIFY(IPTCPresetRules::validate(EmptyForm()).ok());
    }

    // Codes 43 to 45 hold the three categories 2034 to 2036. Leading empty items are written to
    // keep positions, trailing ones are dropped, and all empty writes nothing.
    void supplementalCategoriesKeepTheirPositions_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("only the second") << QStringList{"", "B", ""} << QStringList{"", "B"};
        QTest::newRow("only the third") << QStringList{"", "", "C"} << QStringList{"", "", "C"};
        QTest::newRow("all three") << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C"};
        QTest::newRow("first two") << QStringList{"A", "B", ""} << QStringList{"A", "B"};
        QTest::newRow("none") << QStringList{"", "", ""} << QStringList{};
    }

    void supplementalCategoriesKeepTheirPositions()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, items);
        QTemporaryDir dir;
        IPTCFieldTexts texts = EmptyForm();
        texts[2034] = fields[0];
        texts[2035] = fields[1];
        texts[2036] = fields[2];
        XMPMetaFile file;
        QVERIFY(IPTCPresetRules::write(file, texts, dir.filePath("cats.xmp")).ok());
        XMPMetaFile reread;
        QVERIFY(IPTCPresetRules::load(reread, dir.filePath("cats.xmp")).ok());
        QStringList written;
        XpString item;
        // The loop stops at the first code GetValue cannot read, so written holds only the items
        // stored in order.
        for (int code = 43; code <= 45 && reread.GetValue(code, item); ++code)
            written << QString::fromUtf8(item.GetBuffer());
        QCOMPARE(written, items);
        const IPTCFieldTexts loaded = IPTCPresetRules::fieldTexts(reread);
        QCOMPARE(QStringList({loaded.at(2034), loaded.at(2035), loaded.at(2036)}), fields);
    }

    // Loading keeps only form fields. Writing them back drops Urgency, which has no form field,
    // and adds no CreateDate.
    void writingKeepsOnlyWhatTheFormHolds()
    {
        QTemporaryDir dir;
        const QString path = WriteFile(
            dir, "other.xmp",
            QByteArray::fromStdString(
                XmpDocument("<photoshop:Headline>H</photoshop:Headline><photoshop:Urgency>5</photoshop:Urgency>")));
        XMPMetaFile file;
        QVERIFY(IPTCPresetRules::load(file, path).ok());
        IPTCFieldTexts texts = IPTCPresetRules::fieldTexts(file);
        QCOMPARE(texts.at(2002), QString("H"));
        QVERIFY(IPTCPresetRules::write(file, texts, dir.filePath("copy.xmp")).ok());
        QFile saved(dir.filePath("copy.xmp"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray document = saved.readAll();
        QVERIFY(document.contains("Headline"));
        QVERIFY(!document.contains("Urgency"));
        QVERIFY(!document.contains("CreateDate"));
    }

    void windowTitles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("short") << "preset.xmp"
                               << "preset.xmp-Tagwell";
        // 96 + 4 = 100 UTF-16 units stay whole. At 101, the name is cut to 97 units and "..." is
        // added, 100 in all.
        QTest::newRow("100 units") << QString(96, 'n') + ".xmp" << QString(96, 'n') + ".xmp-Tagwell";
        QTest::newRow("101 units") << QString(97, 'n') + ".xmp" << QString(97, 'n') + "...-Tagwell";
        // 96 letters, a pair and ".xmp" make 102 units. A cut at 97 would split the pair, so the
        // pair is dropped and the title keeps 96 letters before "...".
        QTest::newRow("pair at the cut") << QString(96, 'n') + QString::fromUtf8("\U0001F600") + ".xmp"
                                         << QString(96, 'n') + "...-Tagwell";
    }

    void windowTitles()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        // Only the file name counts; the folder part is not part of the title.
        QCOMPARE(IPTCPresetRules::windowTitleFor("/some/folder/" + name), title);
    }
};

// Same test runner setup as the other test file: no GUI, and moc output included for the Q_OBJECT
// class.
QTEST_GUILESS_MAIN(IPTCPresetRulesTest)
#include "IPTCPresetRulesTest.moc"
