// The cart under real faults, driven through tagwell-cli in child
// processes: a file size limit, a folder the user may not write, kill -9 at
// random moments, and several writers at once.
#include <QtTest>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PresetDocument.h"

namespace {

struct Run {
    int exitCode = -1;
    QByteArray err;
};

class CartWorld {
public:
    CartWorld()
    {
        // Open to the other user of the read-only test.
        QFile::setPermissions(m_home.path(), QFileDevice::Permissions(0x7755));
        m_presets[0] = write("a.xmp", PresetDocument("A"));
        m_presets[1] = write("b.xmp", PresetDocument("B"));
    }

    QString home() const { return m_home.path(); }
    QString root() const { return m_home.path() + "/Vexa/TagwellData/"; }
    QString preset(int i) const { return m_presets[i]; }

    QString write(const QString& name, const QByteArray& content) const
    {
        QFile file(m_home.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        file.close();
        QFile::setPermissions(file.fileName(), QFileDevice::Permissions(0x6444));
        return file.fileName();
    }

    // prefix: shell commands run first (limits); wrapper: a command that
    // runs tagwell-cli (another user).
    QProcess* start(const QStringList& arguments, const QString& prefix = QString(),
                    const QStringList& wrapper = QStringList()) const
    {
        auto* process = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", m_home.path());
        environment.insert("HOME", m_home.path());
        process->setProcessEnvironment(environment);
        if (!wrapper.isEmpty()) {
            process->start(wrapper.first(), wrapper.mid(1) + QStringList{TAGWELL_CLI} + arguments);
        } else if (prefix.isEmpty()) {
            process->start(TAGWELL_CLI, arguments);
        } else {
            process->start("sh", QStringList{"-c", prefix + " exec \"$0\" \"$@\"", TAGWELL_CLI} + arguments);
        }
        process->waitForStarted();
        return process;
    }

    Run run(const QStringList& arguments, const QString& prefix = QString(),
            const QStringList& wrapper = QStringList()) const
    {
        std::unique_ptr<QProcess> process(start(arguments, prefix, wrapper));
        process->waitForFinished(60000);
        return {process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
                process->readAllStandardError()};
    }

    // The files of slot n, hidden ones included.
    QStringList slot(int n) const
    {
        return QDir(root() + QString::asprintf("%03d", n))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QByteArray slotContent(int n) const
    {
        const QStringList files = slot(n);
        QFile file(root() + QString::asprintf("%03d/", n) + files.value(0));
        return files.size() == 1 && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_home;
    QString m_presets[2];
};

// A card folder holding the given presets as IPTC_nnn.xmp.
void makeCard(const QTemporaryDir& card, const QList<int>& numbers, const QString& headline = "Card")
{
    const QString folder = card.path() + "/PRIVATE/VEXA/CAM_META/";
    QDir().mkpath(folder);
    for (int number : numbers) {
        QFile file(folder + QString::asprintf("IPTC_%03d.xmp", number));
        file.open(QIODevice::WriteOnly);
        file.write(PresetDocument(headline));
    }
}

} // namespace

class IPTCCartFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // A copy that cannot be written (the file size limit) changes nothing
    // and says why.
    void aFailedWriteKeepsTheSlot()
    {
        CartWorld world;
        QCOMPARE(world.run({"cart", "put", "1", world.preset(0)}).exitCode, 0);
        const Run failed = world.run({"cart", "put", "1", world.preset(1)}, "trap '' XFSZ; ulimit -f 0;");
        QCOMPARE(failed.exitCode, 1);
        QCOMPARE(failed.err, QByteArray("Unable to copy the preset file. File too large.\n"));
        QCOMPARE(world.slot(1), QStringList{"a.xmp"});
        QCOMPARE(world.slotContent(1), PresetDocument("A"));
    }

    // Another user, whose cart folder is not writable: refused, unchanged.
    void aReadOnlyCartKeepsTheSlot()
    {
        if (geteuid() != 0)
            QSKIP("needs root to act as another user");
        CartWorld world;
        QCOMPARE(world.run({"cart", "put", "1", world.preset(0)}).exitCode, 0);
        // The lock file stays usable; the folders do not.
        QFile::setPermissions(world.root() + ".lock", QFileDevice::Permissions(0x6666));
        const Run failed = world.run({"cart", "put", "1", world.preset(1)}, QString(),
                                     {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        QCOMPARE(failed.exitCode, 1);
        QCOMPARE(failed.err, QByteArray("Unable to copy the preset file. Permission denied.\n"));
        QCOMPARE(world.slotContent(1), PresetDocument("A"));
    }

    // kill -9 at any moment of a put: afterwards, once the cart is read,
    // every slot holds its old preset or its new one: never none, never two.
    void killedAtRandomMoments()
    {
        CartWorld world;
        for (int slot = 1; slot <= 3; ++slot)
            QCOMPARE(world.run({"cart", "put", QString::number(slot), world.preset(0)}).exitCode, 0);
        QRandomGenerator random(20261213);
        for (int round = 0; round < 150; ++round) {
            const int slot = 1 + round % 3;
            std::unique_ptr<QProcess> put(world.start({"cart", "put", QString::number(slot), world.preset(round % 2)}));
            QThread::usleep(random.bounded(40000));
            ::kill(pid_t(put->processId()), SIGKILL);
            put->waitForFinished();
            // Reading the cart recovers first.
            QCOMPARE(world.run({"cart"}).exitCode, 0);
            for (int s = 1; s <= 3; ++s) {
                const QStringList files = world.slot(s);
                QVERIFY2(files.size() == 1,
                         qPrintable(QString("round %1, slot %2: %3").arg(round).arg(s).arg(files.join(","))));
                const QByteArray content = world.slotContent(s);
                QVERIFY2(content == PresetDocument("A") || content == PresetDocument("B"),
                         qPrintable(QString::number(round)));
            }
        }
    }

    // Writers at once take turns: no slot ends with two files, each one
    // either did its work or said it could not.
    void concurrentWritersTakeTurns()
    {
        CartWorld world;
        for (int round = 0; round < 40; ++round) {
            std::vector<std::unique_ptr<QProcess>> writers;
            writers.emplace_back(world.start({"cart", "put", "1", world.preset(0)}));
            writers.emplace_back(world.start({"cart", "put", "1", world.preset(1)}));
            const QStringList third = round % 2 ? QStringList{"cart", "clear", "1"}
                                                : QStringList{"cart", "put", "1", world.preset(1)};
            writers.emplace_back(world.start(third));
            for (auto& writer : writers) {
                QVERIFY(writer->waitForFinished(30000));
                QCOMPARE(writer->exitCode(), 0);
            }
            QVERIFY2(world.slot(1).size() <= 1, qPrintable(world.slot(1).join(",")));
        }
    }

    // An export while a slot is being replaced writes that slot's old
    // preset or its new one, never none.
    void anExportDuringAPutMissesNothing()
    {
        CartWorld world;
        QTemporaryDir card;
        QCOMPARE(world.run({"cart", "put", "1", world.preset(0)}).exitCode, 0);
        QCOMPARE(world.run({"cart", "put", "2", world.preset(0)}).exitCode, 0);
        const QString written = card.path() + "/PRIVATE/VEXA/CAM_META/";
        for (int round = 0; round < 30; ++round) {
            std::unique_ptr<QProcess> put(world.start({"cart", "put", "2", world.preset(round % 2)}));
            std::unique_ptr<QProcess> exporter(world.start({"export", "--to-folder", card.path()}));
            QVERIFY(put->waitForFinished(30000) && exporter->waitForFinished(30000));
            QCOMPARE(put->exitCode(), 0);
            QCOMPARE(exporter->exitCode(), 0);
            QCOMPARE(QDir(written).entryList(QDir::Files), QStringList({"IPTC_001.xmp", "IPTC_002.xmp"}));
            QFile second(written + "IPTC_002.xmp");
            QVERIFY(second.open(QIODevice::ReadOnly));
            const QByteArray content = second.readAll();
            QVERIFY(content == PresetDocument("A") || content == PresetDocument("B"));
        }
    }

    // An import and a put into the same empty slot, the put committed
    // while the import waits: whatever the order, the slot ends with the
    // put's preset, as an import never replaces a slot filled before it
    // planned. The test holds the cart lock to line both up.
    void anImportNeverOverwritesASlotFilledBeforeIt()
    {
        for (int round = 0; round < 8; ++round) {
            CartWorld world;
            QTemporaryDir card;
            makeCard(card, {5});
            QDir().mkpath(world.root());
            QFile lockFile(world.root() + ".lock");
            QVERIFY(lockFile.open(QIODevice::ReadWrite));
            QCOMPARE(::flock(lockFile.handle(), LOCK_EX), 0);
            std::unique_ptr<QProcess> importer(world.start({"card", "import", card.path()}));
            QThread::msleep(300);
            std::unique_ptr<QProcess> put(world.start({"cart", "put", "5", world.preset(0)}));
            QThread::msleep(300);
            ::flock(lockFile.handle(), LOCK_UN);
            QVERIFY(importer->waitForFinished(30000) && put->waitForFinished(30000));
            QCOMPARE(put->exitCode(), 0);
            QCOMPARE(world.slotContent(5), PresetDocument("A"));
        }
    }

    // A link inside the cart never leads an operation elsewhere: the
    // command names it and changes nothing, here or there.
    void linksInTheCartAreRefused_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("folder");
        QTest::newRow("staging folder") << ".staging" << true;
        QTest::newRow("a slot folder") << "003" << true;
        QTest::newRow("a slot's file") << "004/p.xmp" << false;
        QTest::newRow("the lock") << ".lock" << false;
        QTest::newRow("a staged slot") << ".staging/007.old" << true;
    }

    void linksInTheCartAreRefused()
    {
        QFETCH(QString, link);
        QFETCH(bool, folder);
        CartWorld world;
        QTemporaryDir elsewhere;
        QDir().mkpath(elsewhere.filePath("inside"));
        QFile precious(elsewhere.filePath("inside/precious"));
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write("keep me");
        precious.close();
        QDir().mkpath(world.root() + QFileInfo(link).path());
        const QString target = folder ? elsewhere.filePath("inside") : elsewhere.filePath("inside/precious");
        QVERIFY(QFile::link(target, world.root() + link));
        QTemporaryDir card;
        makeCard(card, {1});
        for (const QStringList& command :
             {QStringList{"cart", "put", "1", world.preset(0)}, QStringList{"card", "import", "--replace", card.path()},
              QStringList{"export", "--to-folder", card.path()}}) {
            const Run run = world.run(command);
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains("The cart folder holds a link: " + link.toUtf8() + "."), run.err.constData());
        }
        QVERIFY(QFileInfo(world.root() + link).isSymLink());
        QCOMPARE(QDir(elsewhere.filePath("inside")).entryList(QDir::Files), QStringList{"precious"});
        QVERIFY(world.slot(1).isEmpty());
    }

    // A kill between the two renames (where the file system cannot swap in
    // one step) leaves slot 003 moved aside; the next import puts it back
    // first and keeps it, as the filled slot it is.
    void aRestoredSlotIsNotImportedOver()
    {
        CartWorld world;
        QCOMPARE(world.run({"cart", "put", "3", world.preset(1)}).exitCode, 0);
        QDir().mkpath(world.root() + ".staging");
        QVERIFY(QDir().rename(world.root() + "003", world.root() + ".staging/003.old"));
        QTemporaryDir card;
        makeCard(card, {3});
        const Run run = world.run({"card", "import", card.path()});
        QCOMPARE(run.exitCode, 1); // not every card preset is in its slot
        QCOMPARE(world.slotContent(3), PresetDocument("B"));
    }

    // A commit of several slots changes all of them or none: when the
    // second swap is refused (slot 002 belongs to another user, so its
    // folder cannot move), slot 001, swapped already, is put back.
    void aFailedCommitLeavesEverySlotAsItWas()
    {
        CartWorld world;
        QCOMPARE(world.run({"cart", "put", "1", world.preset(0)}).exitCode, 0);
        QCOMPARE(world.run({"cart", "put", "2", world.preset(0)}).exitCode, 0);
        QTemporaryDir card;
        makeCard(card, {1, 2});
        const QString root = world.root();
        QVERIFY(QDir().mkpath(root + ".staging"));
        QCOMPARE(QProcess::execute("chown", {"-R", "65534:65534", root}), 0);
        QCOMPARE(QProcess::execute("chown", {"0:0", root + "002"}), 0);
        QCOMPARE(QProcess::execute("chmod", {"-R", "a+rX", card.path()}), 0);
        const Run run = world.run({"card", "import", "--replace", card.path()}, QString(),
                                  {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(world.slotContent(1), PresetDocument("A"));
        QCOMPARE(world.slotContent(2), PresetDocument("A"));
        QCOMPARE(QDir(root + ".staging").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A card whose presets are being written is not read: the set may be
    // half old, half new.
    void anImportRefusesACardMidExport()
    {
        CartWorld world;
        QTemporaryDir card;
        makeCard(card, {1, 2});
        for (const char* leftover : {"CAM_META.new", "CAM_META.old"}) {
            QVERIFY(QDir().mkpath(card.filePath(QString("PRIVATE/VEXA/") + leftover)));
            const Run run = world.run({"card", "import", card.path()});
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains("being written"), run.err.constData());
            QVERIFY(world.slot(1).isEmpty());
            QVERIFY(QDir().rmdir(card.filePath(QString("PRIVATE/VEXA/") + leftover)));
        }
        QCOMPARE(world.run({"card", "import", card.path()}).exitCode, 0);
        QCOMPARE(world.slotContent(2), PresetDocument("Card"));
    }

    // Cart, card and cart again: every preset keeps the date it was made,
    // with the two-rename path of file systems that cannot swap in one
    // step (renameat2 refused by a preloaded library) as with the swap.
    void aCardRoundTripKeepsTheDates()
    {
        QTemporaryDir shim;
        const QString source = shim.filePath("norename2.c");
        QFile code(source);
        QVERIFY(code.open(QIODevice::WriteOnly));
        code.write("#include <errno.h>\nint renameat2(int a, const char* b, int c, const char* d, unsigned e)\n"
                   "{ (void)a; (void)b; (void)c; (void)d; (void)e; errno = EINVAL; return -1; }\n");
        code.close();
        const QString library = shim.filePath("norename2.so");
        QCOMPARE(QProcess::execute("cc", {"-shared", "-fPIC", "-o", library, source}), 0);
        // (AddressSanitizer wants to come first among preloaded libraries.)
        const QString preload = "LD_PRELOAD=" + library +
                                " ASAN_OPTIONS=verify_asan_link_order=0 export LD_PRELOAD "
                                "ASAN_OPTIONS;";
        for (const QString& prefix : {QString(), preload}) {
            CartWorld world;
            const QString preset = world.preset(0);
            QVERIFY(QProcess::execute("touch", {"-d", "2001-02-03 04:05:06", preset}) == 0);
            QCOMPARE(world.run({"cart", "put", "1", preset}, prefix).exitCode, 0);
            QTemporaryDir card;
            QCOMPARE(world.run({"export", "--to-folder", card.path()}, prefix).exitCode, 0);
            // A second export replaces the card's set (swap or two renames).
            const Run again = world.run({"export", "--to-folder", card.path()}, prefix);
            QVERIFY2(again.exitCode == 0, again.err.constData());
            const QFileInfo onCard(card.filePath("PRIVATE/VEXA/CAM_META/IPTC_001.xmp"));
            QCOMPARE(onCard.lastModified(), QFileInfo(preset).lastModified());
            QCOMPARE(QDir(card.filePath("PRIVATE/VEXA")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                     QStringList{"CAM_META"});
            QCOMPARE(world.run({"cart", "clear", "1"}, prefix).exitCode, 0);
            QCOMPARE(world.run({"card", "import", card.path()}, prefix).exitCode, 0);
            const QFileInfo inCart(world.root() + "001/" + world.slot(1).value(0));
            QCOMPARE(inCart.lastModified(), QFileInfo(preset).lastModified());
        }
    }

    // The card's file names are matched whole, and its size limit holds
    // before a card file is read.
    void cardFileNamesAndSizes()
    {
        CartWorld world;
        QTemporaryDir card;
        makeCard(card, {1});
        const QString folder = card.filePath("PRIVATE/VEXA/CAM_META/");
        QFile forged(folder + "IPTC_002.xmp\n");
        QVERIFY(forged.open(QIODevice::WriteOnly));
        forged.write(PresetDocument("Forged"));
        forged.close();
        QFile huge(folder + "IPTC_003.xmp");
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(10) << 30));
        huge.close();
        const Run listed = world.run({"card", "list", card.path()});
        QCOMPARE(listed.exitCode, 0);
        std::unique_ptr<QProcess> list(world.start({"card", "list", card.path()}));
        QVERIFY(list->waitForFinished(30000));
        const QString out = QString::fromUtf8(list->readAllStandardOutput());
        QCOMPARE(out, QString("01\t\tIPTC_001.xmp\n03\t\tIPTC_003.xmp\n"));
        const Run imported = world.run({"card", "import", card.path()});
        QCOMPARE(imported.exitCode, 1);
        QCOMPARE(world.slotContent(1), PresetDocument("Card"));
        QVERIFY(world.slot(2).isEmpty());
        QVERIFY(world.slot(3).isEmpty());
    }

    // XDG_DATA_HOME as the base-directory rules have it: a relative one is
    // ignored, one that names a file is said to be no folder, and without
    // HOME the home comes from the password database.
    void whereTheCartLives()
    {
        CartWorld world;
        QTemporaryDir home;
        std::unique_ptr<QProcess> relative(world.start({"cart", "put", "1", world.preset(0)}));
        relative->waitForFinished(30000);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", "relative/share");
        environment.insert("HOME", home.path());
        process.setProcessEnvironment(environment);
        process.start(TAGWELL_CLI, {"cart", "put", "1", world.preset(0)});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(QFileInfo::exists(home.filePath(".local/share/Vexa/TagwellData/001/a.xmp")));

        environment.insert("XDG_DATA_HOME", world.preset(1));
        process.setProcessEnvironment(environment);
        process.start(TAGWELL_CLI, {"cart", "put", "1", world.preset(0)});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains(world.preset(1).toUtf8() + " is not a folder."));

        // nobody's home in the password database is /nonexistent.
        process.setProcessEnvironment(QProcessEnvironment());
        process.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", TAGWELL_CLI, "cart", "put", "1",
                                  world.preset(0)});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("/nonexistent/.local/share/Vexa/TagwellData"));
    }
};

QTEST_GUILESS_MAIN(IPTCCartFaultsTest)
#include "IPTCCartFaultsTest.moc"
