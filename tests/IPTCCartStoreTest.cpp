/*
 * Exercises the static IPTCCartStore functions on a throwaway cart made by CartFixture.
 * createExportTableSource reads the slot folders into a twenty-row table, stageCopy and
 * stageRemoval only mark rows of that table with *, and commit writes the marked rows to disk.
 * Each test builds the table first, because the staging calls index into it and commit works from
 * it. commit returns an empty string on success and the message to show otherwise.
 */
#include <QtTest>

#include "CartFixture.h"
#include "IPTCCartStore.h"
#include "PresetDocument.h"

class IPTCCartStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartFixture> cart;

    // Writes a preset with the given headline into the fixture's folder, outside every slot, and
    // returns its path for use as the editor's file; the open and write results are not checked.
    QString preset(const QString& name, const QByteArray& headline = "H")
    {
        QFile file(cart->path(name));
        file.open(QIODevice::WriteOnly);
        file.write(PresetDocument(headline));
        return file.fileName();
    }

private slots:
    // A fresh fixture for each test, so no slot folder or staged file carries over from one test
    // to the next.
    void init() { cart = std::make_unique<CartFixture>(); }

    void aFreshAccount()
    {
        IPTCCartTable rows;
        QCOMPARE(IPTCCartStore::createExportTableSource(rows), 0);
        QCOMPARE(int(rows.size()), 20);
        QCOMPARE(rows.front().number, QString("01:"));
        QCOMPARE(rows.back().number, QString("20:"));
        for (const IPTCCartRow& row : rows)
            QVERIFY(row.fileName.isEmpty() && row.timeStamp.isEmpty() && row.editFlag.isEmpty());
    }

    void slotsOnDisk()
    {
        const QString file = cart->putInSlot(2, "a.xmp", "x");
        QFile f(file);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 30)), QFileDevice::FileModificationTime);
        f.close();
        QDir().mkpath(IPTCCartPaths::slotFolder(3));  // an empty folder
        cart->putInSlot(7, "one.xmp", "1");
        cart->putInSlot(7, "two.xmp", "2");
        IPTCCartTable rows;
        // Three slot folders are on disk (slot 2, the empty slot 3 and slot 7) and the count is 3;
        // rows are zero-based, so slot 2 is rows[1].
        QCOMPARE(IPTCCartStore::createExportTableSource(rows), 3);
        QCOMPARE(rows[1].fileName, QString("a.xmp"));
        // The time comes from the file's modification time, cut to the minute: 14:07:30 shows as
        // 14:07.
        QCOMPARE(rows[1].timeStamp, QString("2024/03/05 14:07"));
        QCOMPARE(rows[2].fileName, QString());
        // Slot 7 holds two files and the row names one of them in no promised order, while
        // slotEntries still lists both.
        QVERIFY(rows[6].fileName == "one.xmp" || rows[6].fileName == "two.xmp");
        QCOMPARE(IPTCCartStore::slotEntries(IPTCCartPaths::slotFolder(7)).size(), 2);
    }

    void stagingAndCommitting()
    {
        const QString editor = preset("new.XMP");
        cart->putInSlot(1, "old.xmp", "old");
        cart->putInSlot(3, "gone.xmp", "gone");
        IPTCCartTable rows;
        IPTCCartStore::createExportTableSource(rows);

        QVERIFY(!IPTCCartStore::stageRemoval(rows, 4));  // empty row: nothing staged
        QCOMPARE(rows[4].editFlag, QString());
        IPTCCartStore::stageCopy(rows, 0, editor);  // replaces old.xmp
        IPTCCartStore::stageCopy(rows, 1, editor);  // the same preset twice
        QCOMPARE(rows[1].fileName, QString("new.XMP"));
        QCOMPARE(rows[1].editFlag, QString("*"));
        QCOMPARE(rows[1].timeStamp, IPTCCartStore::getTimestampFromFilePath(editor));
        IPTCCartStore::stageCopy(rows, 2, editor);
        QVERIFY(IPTCCartStore::stageRemoval(rows, 2));  // copy, then remove, on slot 3
        QCOMPARE(IPTCCartStore::commit(rows, editor), QString());

        QCOMPARE(cart->slotNames(1), QStringList{"new.XMP"});
        QCOMPARE(cart->slotNames(2), QStringList{"new.XMP"});
        // The removal staged after row 2's copy wins, so slot 3's folder is deleted; slot 5 was
        // never staged and gets no folder.
        QVERIFY(!QFileInfo::exists(IPTCCartPaths::slotFolder(3)));
        QVERIFY(!QFileInfo::exists(IPTCCartPaths::slotFolder(5)));
        QFile copied(IPTCCartPaths::slotFolder(2) + "new.XMP");
        QVERIFY(copied.open(QIODevice::ReadOnly));
        // The copy is byte for byte the source, and its name keeps the source's upper-case
        // extension.
        QCOMPARE(copied.readAll(), PresetDocument("H"));
    }

    void stagedRowsAreForgottenByARebuild()
    {
        const QString editor = preset("p.xmp");
        IPTCCartTable rows;
        IPTCCartStore::createExportTableSource(rows);
        IPTCCartStore::stageCopy(rows, 4, editor);
        IPTCCartStore::createExportTableSource(rows);  // as Cancel and reopening do
        QCOMPARE(rows[4].fileName, QString());
        QCOMPARE(rows[4].editFlag, QString());
        // Nothing reached disk: the rebuild dropped the staged copy without writing it.
        QCOMPARE(cart->slotNames(5), QStringList());
    }

    void theEditorsFileVanishesBeforeOK()
    {
        const QString editor = preset("p.xmp");
        cart->putInSlot(2, "kept.xmp", "k");
        IPTCCartTable rows;
        IPTCCartStore::createExportTableSource(rows);
        // Slot 1 is empty, so this removal stages nothing and only the copies to slots 2 and 4 are
        // pending.
        IPTCCartStore::stageRemoval(rows, 0);
        IPTCCartStore::stageCopy(rows, 1, editor);
        IPTCCartStore::stageCopy(rows, 3, editor);
        QFile::remove(editor);
        QCOMPARE(IPTCCartStore::commit(rows, editor),
                 QString("Unable to copy the preset file. The original file is not found."));
        // The asserted outcome: slot 2's folder still exists but was emptied before its copy
        // failed, and slot 4, staged later, never got a folder.
        QVERIFY(QFileInfo(IPTCCartPaths::slotFolder(2)).isDir());
        QCOMPARE(cart->slotNames(2), QStringList());  // emptied, and read as an empty slot
        QVERIFY(!QFileInfo::exists(IPTCCartPaths::slotFolder(4)));  // never reached
        IPTCCartStore::createExportTableSource(rows);
        QCOMPARE(rows[1].fileName, QString());
    }
};

QTEST_GUILESS_MAIN(IPTCCartStoreTest)
#include "IPTCCartStoreTest.moc"
