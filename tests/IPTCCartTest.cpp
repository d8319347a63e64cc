/*
 * Drives IPTCCart through building the slot table, staging rows and committing them, where commit
 * returns an IPTCResult whose ok(), message() and cause carry success, the text to show and the
 * system's reason. The commit tests expect all or nothing: a failed commit leaves every slot and
 * an empty staging folder under the cart root. Other tests pin down which files may enter the
 * cart, that a copy keeps its source's modification time, how reading the cart settles a commit
 * interrupted at each step, and how contains() decides whether a path lies in the cart, links
 * included.
 */
#include <QtTest>

#include "CartFixture.h"
#include "IPTCCart.h"
#include "PresetDocument.h"

class IPTCCartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CartFixture> cart;

    // Writes a preset with the given headline into the fixture's folder, outside every slot, and
    // returns its path; open and write results go unchecked.
    QString preset(const QString& name, const QByteArray& headline = "H")
    {
        QFile file(cart->path(name));
        file.open(QIODevice::WriteOnly);
        file.write(PresetDocument(headline));
        return file.fileName();
    }

    // Reads a whole file; a missing or unreadable file gives an empty array, so the comparison
    // fails rather than the test stopping.
    static QByteArray Content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Writes content to a path and does nothing if the file cannot be opened; the folder must
    // already exist.
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

private slots:
    void init() { cart = std::make_unique<CartFixture>(); }

    void aFreshAccount()
    {
        IPTCCartTable rows;
        QCOMPARE(IPTCCart().createExportTableSource(rows), 0);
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
        QDir().mkpath(IPTCCart().slotFolder(3)); // an empty folder
        cart->putInSlot(7, "one.xmp", "1");
        cart->putInSlot(7, "two.xmp", "2");
        IPTCCartTable rows;
        // Slots 2, 3 and 7 have folders, slot 3's empty, and the count is 3; rows are zero-based,
        // so slot 2 is rows[1], its time shown to the minute.
        QCOMPARE(IPTCCart().createExportTableSource(rows), 3);
        QCOMPARE(rows[1].fileName, QString("a.xmp"));
        QCOMPARE(rows[1].timeStamp, QString("2024/03/05 14:07"));
        QCOMPARE(rows[2].fileName, QString());
        // Slot 7 has two files; the row names one of them in no promised order, and slotEntries
        // still finds both.
        QVERIFY(rows[6].fileName == "one.xmp" || rows[6].fileName == "two.xmp");
        QCOMPARE(IPTCCart::slotEntries(IPTCCart().slotFolder(7)).size(), 2);
    }

    void stagingAndCommitting()
    {
        const QString editor = preset("new.XMP");
        cart->putInSlot(1, "old.xmp", "old");
        cart->putInSlot(3, "gone.xmp", "gone");
        IPTCCartTable rows;
        IPTCCart().createExportTableSource(rows);

        QVERIFY(!IPTCCart::stageRemoval(rows, 4)); // empty row: nothing staged
        QCOMPARE(rows[4].editFlag, QString());
        IPTCCart::stageCopy(rows, 0, editor); // replaces old.xmp
        IPTCCart::stageCopy(rows, 1, editor); // the same preset twice
        QCOMPARE(rows[1].fileName, QString("new.XMP"));
        QCOMPARE(rows[1].editFlag, QString("*"));
        QCOMPARE(rows[1].timeStamp, IPTCCart::getTimestampFromFilePath(editor));
        IPTCCart::stageCopy(rows, 2, editor);
        QVERIFY(IPTCCart::stageRemoval(rows, 2)); // copy, then remove, on slot 3
        // Success is read through ok() on the returned result.
        QVERIFY(IPTCCart().commit(rows, editor).ok());

        QCOMPARE(cart->slotNames(1), QStringList{"new.XMP"});
        QCOMPARE(cart->slotNames(2), QStringList{"new.XMP"});
        // Row 2's removal, staged after its copy, wins, so slot 3's folder goes; slot 5 was never
        // staged and gets no folder.
        QVERIFY(!QFileInfo::exists(IPTCCart().slotFolder(3)));
        QVERIFY(!QFileInfo::exists(IPTCCart().slotFolder(5)));
        QFile copied(IPTCCart().slotFolder(2) + "new.XMP");
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), PresetDocument("H"));
    }

    void stagedRowsAreForgottenByARebuild()
    {
        const QString editor = preset("p.xmp");
        IPTCCartTable rows;
        IPTCCart().createExportTableSource(rows);
        IPTCCart::stageCopy(rows, 4, editor);
        IPTCCart().createExportTableSource(rows); // as Cancel and reopening do
        QCOMPARE(rows[4].fileName, QString());
        QCOMPARE(rows[4].editFlag, QString());
        QCOMPARE(cart->slotNames(5), QStringList());
    }

    // A commit that fails changes no slot, and says why.
    void theEditorsFileVanishesBeforeOK()
    {
        const QString editor = preset("p.xmp");
        cart->putInSlot(1, "first.xmp", PresetDocument("1"));
        cart->putInSlot(2, "kept.xmp", PresetDocument("k"));
        IPTCCartTable rows;
        IPTCCart().createExportTableSource(rows);
        // Slot 1 holds first.xmp here, so this removal is staged, and the failed commit must leave
        // it undone as well.
        IPTCCart::stageRemoval(rows, 0);
        IPTCCart::stageCopy(rows, 1, editor);
        IPTCCart::stageCopy(rows, 3, editor);
        QFile::remove(editor);
        const IPTCResult result = IPTCCart().commit(rows, editor);
        QVERIFY(!result.ok());
        QCOMPARE(result.message(), QString("Unable to copy the preset file. The original file is not found."));
        // cause carries the system's reason, kept apart from the message meant for the dialog.
        QCOMPARE(result.cause, QString("No such file or directory."));
        QCOMPARE(cart->slotNames(1), QStringList{"first.xmp"});
        QCOMPARE(cart->slotNames(2), QStringList{"kept.xmp"});
        QVERIFY(!QFileInfo::exists(IPTCCart().slotFolder(4)));
        // The staging folder sits beside the slot folders under the cart root and is empty after
        // the failure.
        QCOMPARE(QDir(cart->root() + ".staging").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // The source is read before anything it lives in changes: a slot's own
    // preset may be put back into its slot, or moved to another.
    void aSlotsOwnPresetSurvivesItsCommit()
    {
        const QString own = cart->putInSlot(1, "studio.xmp", PresetDocument("Studio"));
        IPTCCartTable rows;
        IPTCCart().createExportTableSource(rows);
        // Source and destination are the same file; the checks below require it to survive with
        // its bytes unchanged.
        IPTCCart::stageCopy(rows, 0, own);
        QVERIFY(IPTCCart().commit(rows, own).ok());
        QCOMPARE(cart->slotNames(1), QStringList{"studio.xmp"});
        QCOMPARE(Content(own), PresetDocument("Studio"));

        IPTCCart().createExportTableSource(rows);
        IPTCCart::stageCopy(rows, 1, own);
        // Slot 2's copy reads the file inside slot 1 while the same commit removes slot 1; slot 2
        // still ends with the full content.
        IPTCCart::stageRemoval(rows, 0);
        QVERIFY(IPTCCart().commit(rows, own).ok());
        QVERIFY(!QFileInfo::exists(IPTCCart().slotFolder(1)));
        QCOMPARE(cart->slotNames(2), QStringList{"studio.xmp"});
        QCOMPARE(Content(IPTCCart().slotFolder(2) + "studio.xmp"), PresetDocument("Studio"));
    }

    // Only a preset that loads enters the cart.
    void onlyPresetsEnter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("cause");
        QTest::newRow("photo") << "photo.jpg" << QByteArray("\xFF\xD8\xFF\xD9")
                               << "Its name does not end in .xmp or .XMP.";
        // The name test is exact: p.Xmp is refused though its content is a valid preset, while
        // notes.xmp passes the name test and fails as XMP.
        QTest::newRow("other spelling") << "p.Xmp" << PresetDocument("x") << "Its name does not end in .xmp or .XMP.";
        QTest::newRow("not XMP") << "notes.xmp" << QByteArray("hello") << "It is not an XMP document.";
    }

    void onlyPresetsEnter()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, cause);
        cart->putInSlot(2, "old.xmp", PresetDocument("old"));
        QFile file(cart->path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        IPTCCartTable rows;
        IPTCCart().createExportTableSource(rows);
        // Nothing about the file is checked when it is staged; commit refuses it and slot 2 keeps
        // old.xmp.
        IPTCCart::stageCopy(rows, 1, file.fileName());
        const IPTCResult result = IPTCCart().commit(rows, file.fileName());
        QVERIFY(!result.ok());
        QCOMPARE(
            result.message(),
            QString(
                "Unable to copy the preset file. Only presets (files named .xmp or .XMP) can be put into the cart."));
        QCOMPARE(result.cause, cause);
        QCOMPARE(cart->slotNames(2), QStringList{"old.xmp"});
    }

    // The cart shows when the preset was made, not when it was copied.
    void theCopyKeepsTheSourcesDate()
    {
        const QString editor = preset("dated.xmp");
        QFile file(editor);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime made(QDate(2024, 3, 5), QTime(14, 7, 30));
        QVERIFY(file.setFileTime(made, QFileDevice::FileModificationTime));
        file.close();
        IPTCCartTable rows;
        IPTCCart().createExportTableSource(rows);
        IPTCCart::stageCopy(rows, 4, editor);
        // The staged row already shows the source's modification time, seconds dropped.
        QCOMPARE(rows[4].timeStamp, QString("2024/03/05 14:07"));
        QVERIFY(IPTCCart().commit(rows, editor).ok());
        IPTCCart().createExportTableSource(rows);
        // Re-read from disk, the committed slot shows the same minute, so the copy carries the
        // source's modification time rather than the time of copying.
        QCOMPARE(rows[4].timeStamp, QString("2024/03/05 14:07"));
    }

    // What each interruption of a commit leaves, and what reading the cart
    // makes of it: every slot holds its old preset or its new one.
    void recoveryBeforeTheCartIsRead()
    {
        // Staging entries are named by three-digit slot number, with a .old suffix for a slot's
        // previous folder and .gone for a removed one.
        const QString staging = cart->root() + ".staging/";
        // Killed before the swap: the new folder never arrived.
        cart->putInSlot(3, "old3.xmp", PresetDocument("old"));
        // Slot 3 keeps its live folder with old3.xmp; the stray new folder in staging must be
        // discarded.
        QDir().mkpath(staging + "003");
        // Killed between the two renames where the file system cannot swap.
        QDir().mkpath(staging + "004.old");
        // Slot 4 has no live folder, only its old and new folders in staging; reading puts the old
        // one back.
        Write(staging + "004.old/old4.xmp", PresetDocument("old"));
        QDir().mkpath(staging + "004");
        Write(staging + "004/new4.xmp", PresetDocument("new"));
        // Killed after a removal or a swap, before the old folder was deleted.
        QDir().mkpath(staging + "005.gone");
        cart->putInSlot(6, "new6.xmp", PresetDocument("new"));
        QDir().mkpath(staging + "006");
        // Slot 6 already holds its new preset and staging keeps the displaced old folder, which
        // reading deletes.
        Write(staging + "006/old6.xmp", PresetDocument("old"));

        IPTCCartTable rows;
        IPTCCart().createExportTableSource(rows);
        QCOMPARE(rows[2].fileName, QString("old3.xmp"));
        QCOMPARE(rows[3].fileName, QString("old4.xmp"));
        QCOMPARE(rows[4].fileName, QString());
        QCOMPARE(rows[5].fileName, QString("new6.xmp"));
        // Building the table settles every leftover, so nothing stays in staging.
        QCOMPARE(QDir(staging).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // Saving into the cart is refused whatever way the path leads there.
    void theCartGuardFollowsLinks()
    {
        QDir().mkpath(IPTCCart().slotFolder(1));
        const QString link = cart->path("link");
        // A symbolic link outside the cart that points at slot 1's folder.
        QVERIFY(QFile::link(IPTCCart().slotFolder(1), link));
        QVERIFY(IPTCCart().contains(link + "/ok.xmp"));
        // Paths below the link that do not exist yet still count as inside.
        QVERIFY(IPTCCart().contains(link + "/new/deeper/ok.xmp"));
        QVERIFY(IPTCCart().contains(IPTCCart().slotFolder(1) + "x.xmp"));
        // The cart root itself, written without its trailing separator, is inside.
        QVERIFY(IPTCCart().contains(cart->root().chopped(1)));
        QVERIFY(!IPTCCart().contains(cart->path("ok.xmp")));
        // A sibling folder whose path text begins with the root's is still outside.
        QVERIFY(!IPTCCart().contains(cart->root().chopped(1) + "Other/ok.xmp"));
    }
};

QTEST_GUILESS_MAIN(IPTCCartTest)
#include "IPTCCartTest.moc"
