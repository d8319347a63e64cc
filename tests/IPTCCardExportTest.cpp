/*
 * Tests IPTCCardExport::exportTo. For each non-empty cart slot it writes that slot's single preset
 * onto the card as IPTC_ plus the three-digit slot number and ".xmp", in the folder
 * IPTCCardLayout::presetFolder names. The result is an IPTCResult whose message and cause the
 * tests compare. A CartFixture fills slots of the cart that a default IPTCCart reads, and each
 * test's card is a fresh temporary directory. The tests cover numbering, replacing an old set
 * whole, checking every slot before the card is touched, refusing links and blocking files,
 * cleaning up folders left by an interrupted export, and card paths that are not UTF-8.
 */
#include <QtTest>

#include "CartFixture.h"
#include "IPTCCardExport.h"
#include "IPTCCardLayout.h"
#include "IPTCCart.h"
#include "IPTCFileName.h"

#include "PresetDocument.h"
#include <sys/stat.h>

class IPTCCardExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartFixture> cart;
    // Root of the card for the current test, recreated in init.
    std::unique_ptr<QTemporaryDir> card;

    // Hidden entries are listed too, so any stray file left in the preset folder shows up in
    // comparisons.
    QStringList onCard() const
    {
        return QDir(IPTCCardLayout::presetFolder(card->path()))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Keeps the whole result in last so tests can also check cause, and returns only the message.
    QString exportNow()
    {
        last = IPTCCardExport::exportTo(IPTCCart(), card->path());
        return last.message();
    }

    // Meaningful only after exportNow has run in the current test.
    IPTCResult last;

    // presetFolder's path ends in a separator, so names are appended directly, as they are in the
    // tests below.
    void putOnCard(const QStringList& names, const QByteArray& content = "old")
    {
        const QString folder = IPTCCardLayout::presetFolder(card->path());
        QDir().mkpath(folder);
        for (const QString& name : names) {
            QFile file(folder + name);
            file.open(QIODevice::WriteOnly);
            file.write(content);
        }
    }

private slots:
    // Fresh cart and card for each test, so slots and card contents never carry over between
    // tests.
    void init()
    {
        cart = std::make_unique<CartFixture>();
        card = std::make_unique<QTemporaryDir>();
    }

    void filledSlotsAreNumberedBySlot()
    {
        cart->putInSlot(1, "first.XMP", PresetDocument("1"));
        cart->putInSlot(4, "fourth.xmp", PresetDocument("4"));
        cart->putInSlot(20, "last.xmp", PresetDocument("20"));
        // Slot 9's folder exists but is empty, so it produces no file and is not counted.
        QDir().mkpath(IPTCCart().slotFolder(9)); // empty folders are skipped
        QCOMPARE(exportNow(), QString("Exporting completed."));
        // The cause counts the presets written and names the card folder's last path component.
        QCOMPARE(last.cause, QString("3 presets written to %1.").arg(QFileInfo(card->path()).fileName()));
        QCOMPARE(onCard(), QStringList({"IPTC_001.xmp", "IPTC_004.xmp", "IPTC_020.xmp"}));
        // After success PRIVATE/VEXA holds only CAM_META, with no CAM_META.new or CAM_META.old
        // beside it.
        QCOMPARE(QDir(card->filePath("PRIVATE/VEXA")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"CAM_META"}); // no staging folder left behind
        QFile copy(IPTCCardLayout::presetFolder(card->path()) + "IPTC_004.xmp");
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The card copy must equal the slot's bytes exactly.
        QCOMPARE(copy.readAll(), PresetDocument("4")); // byte for byte
    }

    void anOldCardIsReplacedWhole()
    {
        const QString folder = IPTCCardLayout::presetFolder(card->path());
        QDir().mkpath(folder);
        // Ten old presets are on the card. After exporting one slot only that slot's file remains,
        // so old names are not kept.
        for (int i = 1; i <= 10; ++i) {
            QFile old(folder + QString::asprintf("IPTC_%03d.xmp", i));
            old.open(QIODevice::WriteOnly);
        }
        cart->putInSlot(3, "only.xmp", PresetDocument("3"));
        QCOMPARE(exportNow(), QString("Exporting completed."));
        QCOMPARE(onCard(), QStringList{"IPTC_003.xmp"});
    }

    void anEmptyCartLeavesAnEmptyFolder()
    {
        QCOMPARE(exportNow(), QString("Exporting completed."));
        // Even an empty cart leaves the preset folder in place, just empty.
        QVERIFY(QFileInfo(IPTCCardLayout::presetFolder(card->path())).isDir());
        QCOMPARE(onCard(), QStringList());
    }

    void corruptedSlots_data()
    {
        QTest::addColumn<int>("badSlot");
        // twoFiles puts a second, hidden file in the slot; otherwise the slot's only file is not
        // valid XMP.
        QTest::addColumn<bool>("twoFiles");
        QTest::newRow("two files in slot 7") << 7 << true;
        QTest::newRow("slot 2 is no preset") << 2 << false;
    }

    // Every slot is checked before the card is touched: a bad one leaves
    // the card's presets exactly as they were.
    void corruptedSlots()
    {
        QFETCH(int, badSlot);
        QFETCH(bool, twoFiles);
        // Slots 1 to 9 except the bad one hold valid presets, so the check passes good slots and
        // still stops at the bad one.
        for (int slot = 1; slot <= 9; ++slot) {
            if (slot != badSlot)
                cart->putInSlot(slot, "p.xmp", PresetDocument("ok"));
        }
        if (twoFiles) {
            cart->putInSlot(badSlot, "a.xmp", PresetDocument("a"));
            cart->putInSlot(badSlot, ".hidden", "x");
        } else {
            cart->putInSlot(badSlot, "broken.xmp", "<x:xmpmeta but not XMP");
        }
        // These card files must survive unchanged because the bad slot is found before the card is
        // written.
        putOnCard({"IPTC_005.xmp", "IPTC_011.xmp"});
        QCOMPARE(exportNow(), QString("Unable to export. Preset file in cart \" No: [%1] \" is corrupted. Please copy "
                                      "the preset file to cart \" No: [%1] \" again.")
                                  .arg(badSlot));
        // The cause's wording is not fixed here; it only has to be present.
        QVERIFY(!last.cause.isEmpty());
        QCOMPARE(onCard(), QStringList({"IPTC_005.xmp", "IPTC_011.xmp"}));
    }

    // A slot file that is not a preset is treated like a corrupted slot.
    void aPhotoInASlotIsCorrupted()
    {
        cart->putInSlot(3, "photo.jpg", "\xFF\xD8\xFF\xD9");
        QCOMPARE(exportNow(), QString("Unable to export. Preset file in cart \" No: [3] \" is corrupted. Please copy "
                                      "the preset file to cart \" No: [3] \" again."));
        // A non-preset file gets the same slot message as other corruption, but its own cause.
        QCOMPARE(last.cause, QString("Its file is not a preset (.xmp)."));
    }

    // A plain file named PRIVATE sits at the card root. The export fails, and the file is left as
    // it was.
    void aCardThatCannotTakeTheFolder()
    {
        // A file stands where the folder must go.
        QFile blocker(card->filePath("PRIVATE"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        cart->putInSlot(1, "p.xmp", PresetDocument("1"));
        QCOMPARE(exportNow(), QString("Unable to export."));
        QCOMPARE(last.cause, QString("PRIVATE on the card is not a folder."));
        QVERIFY(QFileInfo(card->filePath("PRIVATE")).isFile());
    }

    // Nothing outside the card is followed, written or deleted.
    void linksOffTheCardAreRefused_data()
    {
        // A link is placed at each level of PRIVATE/VEXA/CAM_META in turn, each pointing to a
        // folder outside the card.
        QTest::addColumn<QString>("link");
        QTest::newRow("PRIVATE") << "PRIVATE";
        QTest::newRow("VEXA") << "PRIVATE/VEXA";
        QTest::newRow("CAM_META") << "PRIVATE/VEXA/CAM_META";
    }

    void linksOffTheCardAreRefused()
    {
        QFETCH(QString, link);
        QTemporaryDir elsewhere;
        QFile precious(elsewhere.filePath("precious.txt"));
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.close();
        QDir().mkpath(QFileInfo(card->filePath(link)).path());
        QVERIFY(QFile::link(elsewhere.path(), card->filePath(link)));
        cart->putInSlot(1, "p.xmp", PresetDocument("1"));
        QCOMPARE(exportNow(), QString("Unable to export."));
        // The cause names only the last component of the linked path, for example "VEXA".
        QCOMPARE(last.cause, QString("%1 on the card is a link; Tagwell writes only onto the card itself.")
                                 .arg(QFileInfo(link).fileName()));
        // The outside folder gains no entries and keeps its file, so nothing was written or
        // deleted through the link.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"precious.txt"});
    }

    // What an interrupted export leaves, and what the next one makes of it.
    void interruptedExportsAreRepaired_data()
    {
        // Each row leaves a combination of the export's working folders. Each folder holds a stale
        // IPTC_009.xmp that must not survive.
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("killed while writing the new set") << QStringList{"CAM_META", "CAM_META.new"};
        QTest::newRow("killed between the renames") << QStringList{"CAM_META.old", "CAM_META.new"};
        QTest::newRow("killed before the old set was deleted") << QStringList{"CAM_META", "CAM_META.old"};
    }

    void interruptedExportsAreRepaired()
    {
        QFETCH(QStringList, folders);
        for (const QString& folder : folders) {
            QDir().mkpath(card->filePath("PRIVATE/VEXA/" + folder));
            QFile file(card->filePath("PRIVATE/VEXA/" + folder + "/IPTC_009.xmp"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        cart->putInSlot(2, "p.xmp", PresetDocument("2"));
        // Whatever was left behind, one export ends with only CAM_META, holding just slot 2's
        // preset.
        QCOMPARE(exportNow(), QString("Exporting completed."));
        QCOMPARE(onCard(), QStringList{"IPTC_002.xmp"});
        QCOMPARE(QDir(card->filePath("PRIVATE/VEXA")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"CAM_META"});
    }

    // A card whose path is not UTF-8 is written where it is.
    void aCardPathThatIsNotUtf8()
    {
        // The card directory is created from raw bytes that are not valid UTF-8 and passed to
        // exportTo as the name IPTCFileName::decode makes of them.
        const QByteArray raw = QFile::encodeName(card->path()) + "/CARD\xff";
        QCOMPARE(mkdir(raw.constData(), 0755), 0);
        cart->putInSlot(1, "p.xmp", PresetDocument("1"));
        const IPTCResult result = IPTCCardExport::exportTo(IPTCCart(), IPTCFileName::decode(raw));
        QVERIFY2(result.ok(), qPrintable(result.text()));
        struct stat info;
        // stat on the raw byte path proves the preset landed inside that exact directory.
        QCOMPARE(stat((raw + "/PRIVATE/VEXA/CAM_META/IPTC_001.xmp").constData(), &info), 0);
    }
};

QTEST_GUILESS_MAIN(IPTCCardExportTest)
#include "IPTCCardExportTest.moc"
