#include <QtTest>

#include "CartFixture.h"
#include "IPTCCardExport.h"
#include "PresetDocument.h"
#include "XMPMetaFile.h"

class IPTCCardExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartFixture> cart;
    std::unique_ptr<QTemporaryDir> card;

    QStringList onCard() const
    {
        return QDir(IPTCCardExport::cardFolder(card->path())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString exportNow()
    {
        XMPMetaFile reader;
        return IPTCCardExport::exportTo(card->path(), reader);
    }

private slots:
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
        QDir().mkpath(IPTCCartPaths::slotFolder(9));  // empty folders are skipped
        QCOMPARE(exportNow(), QString("Exporting completed."));
        QCOMPARE(onCard(), QStringList({"IPTC_001.xmp", "IPTC_004.xmp", "IPTC_020.xmp"}));
        QFile copy(IPTCCardExport::cardFolder(card->path()) + "IPTC_004.xmp");
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), PresetDocument("4"));  // byte for byte
    }

    void anOldCardIsReplacedWhole()
    {
        const QString folder = IPTCCardExport::cardFolder(card->path());
        QDir().mkpath(folder);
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
        QVERIFY(QFileInfo(IPTCCardExport::cardFolder(card->path())).isDir());
        QCOMPARE(onCard(), QStringList());
    }

    void corruptedSlots_data()
    {
        QTest::addColumn<int>("badSlot");
        QTest::addColumn<bool>("twoFiles");
        QTest::newRow("two files in slot 7") << 7 << true;
        QTest::newRow("slot 2 is no preset") << 2 << false;
    }

    void corruptedSlots()
    {
        QFETCH(int, badSlot);
        QFETCH(bool, twoFiles);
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
        QCOMPARE(exportNow(), QString("Unable to export. Preset file in cart \" No: [%1] \" is corrupted. Please copy "
                                      "the preset file to cart \" No: [%1] \" again.")
                                  .arg(badSlot));
        QStringList expected;
        for (int slot = 1; slot < badSlot; ++slot)
            expected << QString::asprintf("IPTC_%03d.xmp", slot);
        QCOMPARE(onCard(), expected);
    }

    void aCardThatCannotTakeTheFolder()
    {
        // A file stands where the folder must go.
        QFile blocker(card->filePath("PRIVATE"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        cart->putInSlot(1, "p.xmp", PresetDocument("1"));
        QCOMPARE(exportNow(), QString("Unable to export."));
        QVERIFY(QFileInfo(card->filePath("PRIVATE")).isFile());
    }
};

QTEST_GUILESS_MAIN(IPTCCardExportTest)
#include "IPTCCardExportTest.moc"
