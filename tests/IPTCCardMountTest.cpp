// Real cards: ext2 loop images and a size-limited tmpfs, mounted in this
// process's private mount namespace (CTest starts it under unshare -m) and
// gone when it ends. Needs root, as CI has.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <csignal>
#include <unistd.h>

#include "AppHarness.h"
#include "CartFixture.h"
#include "IPTCCardExport.h"
#include "IPTCCardLayout.h"
#include "IPTCCart.h"
#include "IPTCExportWindowController.h"
#include "IPTCVolumeList.h"

namespace {

bool Sh(const QString& command)
{
    return QProcess::execute("sh", {"-c", command}) == 0;
}

QString Quote(const QString& text)
{
    return "'" + QString(text).replace("'", "'\\''") + "'";
}

} // namespace

class IPTCCardMountTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<CartFixture> cart;
    QString media;

    // An ext2 image of the given size in KiB, mounted under the user's
    // removable-media folder as a camera card.
    QString insertCard(const QString& name, int kib = 4096)
    {
        const QString image = work->filePath(name + ".img");
        const QString mountPoint = media + "/" + name;
        if (!QFileInfo::exists(image) &&
            !Sh(QString("truncate -s %1K %2 && mkfs.ext2 -q -F %2").arg(kib).arg(Quote(image))))
            return QString();
        QDir().mkpath(mountPoint);
        return Sh("mount -o loop " + Quote(image) + " " + Quote(mountPoint)) ? mountPoint : QString();
    }

    QStringList onCard(const QString& card) const
    {
        return QDir(IPTCCardLayout::presetFolder(card)).entryList(QDir::Files);
    }

    void fillCart(const QList<int>& numbers, int padding = 0)
    {
        for (int slot : numbers)
            cart->putInSlot(slot, QString("p%1.xmp").arg(slot),
                            PresetDocument(QString("Preset %1 ").arg(slot) + QString(padding, 'x')));
    }

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("mounting cards needs root in a private mount namespace");
        // Mounts made here must stay in this namespace.
        QVERIFY(Sh("mount --make-rprivate / 2>/dev/null || true"));
        media = "/run/media/" + QString::fromUtf8(IPTCVolumeList::currentUser());
        QDir().mkpath("/run/media");
        QVERIFY(Sh("mount -t tmpfs -o size=1m tagwell-media /run/media"));
        QDir().mkpath(media);
    }

    void init()
    {
        work = std::make_unique<QTemporaryDir>();
        cart = std::make_unique<CartFixture>();
    }

    void cleanup()
    {
        Sh("for m in " + media + "/*; do umount -l \"$m\" 2>/dev/null; done; rm -rf " + media + "/*");
        cart.reset();
        work.reset();
    }

    void cleanupTestCase() { Sh("umount -l /run/media 2>/dev/null"); }

    // Done means on the card: unmounted right after the message and mounted
    // again, it holds the presets.
    void presetsAreOnTheCardWhenItSaysDone()
    {
        const QString card = insertCard("EOS_DIGITAL");
        QVERIFY(!card.isEmpty());
        fillCart({1, 4, 20});
        const IPTCResult result = IPTCCardExport::exportTo(IPTCCart(), card);
        QVERIFY2(result.ok(), qPrintable(result.text()));
        QCOMPARE(result.cause, QString("3 presets written to EOS_DIGITAL."));
        QVERIFY(Sh("umount " + Quote(card)));
        QVERIFY(!insertCard("EOS_DIGITAL").isEmpty());
        QCOMPARE(onCard(card), QStringList({"IPTC_001.xmp", "IPTC_004.xmp", "IPTC_020.xmp"}));
    }

    // A card that fills up keeps its earlier presets, with no staging left.
    void aFullCardKeepsItsPresets()
    {
        const QString card = media + "/FULL";
        QDir().mkpath(card);
        QVERIFY(Sh("mount -t tmpfs -o size=48k tagwell-card " + Quote(card)));
        fillCart({1, 2});
        QVERIFY(IPTCCardExport::exportTo(IPTCCart(), card).ok());
        cart = std::make_unique<CartFixture>();
        fillCart({1, 2, 3, 4, 5, 6, 7, 8}, 12000);
        const IPTCResult result = IPTCCardExport::exportTo(IPTCCart(), card);
        QVERIFY(!result.ok());
        QCOMPARE(result.message(), QString("Unable to export."));
        QCOMPARE(result.cause, QString("No space left on the card."));
        QCOMPARE(onCard(card), QStringList({"IPTC_001.xmp", "IPTC_002.xmp"}));
        QCOMPARE(QDir(card + "/PRIVATE/VEXA").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"CAM_META"});
    }

    // Where the card's file system swaps two folders in one step (tmpfs
    // does), the new set takes the old one's place in that step: at no
    // moment does the card lack its presets folder.
    void theCardNeverLacksItsPresetsFolder()
    {
        const QString card = media + "/SWAP";
        QDir().mkpath(card);
        QVERIFY(Sh("mount -t tmpfs -o size=1m tagwell-swap " + Quote(card)));
        fillCart({1, 2});
        QVERIFY(IPTCCardExport::exportTo(IPTCCart(), card).ok());
        const QString trace = work->filePath("renames.log");
        // (LeakSanitizer cannot run under a tracer.)
        QCOMPARE(QProcess::execute("env", {"ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-e",
                                           "trace=rename,renameat,renameat2", "-o", trace, TAGWELL_CLI, "export",
                                           "--to-folder", card}),
                 0);
        QFile log(trace);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray calls = log.readAll();
        const QRegularExpression swap("\"CAM_META\\.new\", \\d+, \"CAM_META\", RENAME_EXCHANGE\\) = 0");
        QVERIFY2(swap.match(QString::fromUtf8(calls)).hasMatch(), calls.constData());
        QVERIFY2(!calls.contains("CAM_META.old"), calls.constData());
        QCOMPARE(onCard(card), QStringList({"IPTC_001.xmp", "IPTC_002.xmp"}));
        QCOMPARE(QDir(card + "/PRIVATE/VEXA").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"CAM_META"});
    }

    void aReadOnlyCardSaysSo()
    {
        const QString card = insertCard("LOCKED");
        QVERIFY(!card.isEmpty());
        QVERIFY(Sh("mount -o remount,ro " + Quote(card)));
        fillCart({1});
        const IPTCResult result = IPTCCardExport::exportTo(IPTCCart(), card);
        QVERIFY(!result.ok());
        QCOMPARE(result.cause, QString("The card is read-only."));
    }

    // Pulled out (lazily unmounted) or killed at a random moment: the
    // export never reports success for presets that are not on the card,
    // and the card always holds a whole set, old or new, that the next
    // export repairs.
    void pulledOrKilledAtRandomMoments()
    {
        const QString card = insertCard("PULLED");
        QVERIFY(!card.isEmpty());
        fillCart({1, 2});
        QVERIFY(IPTCCardExport::exportTo(IPTCCart(), card).ok());
        cart = std::make_unique<CartFixture>();
        fillCart({3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        const QStringList oldSet{"IPTC_001.xmp", "IPTC_002.xmp"};
        QStringList newSet;
        for (int slot = 3; slot <= 12; ++slot)
            newSet << QString::asprintf("IPTC_%03d.xmp", slot);
        QRandomGenerator random(1213);
        int done = 0, beforeStart = 0, stopped = 0;
        for (int round = 0; round < 40; ++round) {
            const bool pull = round % 2 == 0;
            QProcess exporter;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_DATA_HOME", qEnvironmentVariable("XDG_DATA_HOME"));
            exporter.setProcessEnvironment(environment);
            exporter.start(TAGWELL_CLI, {"export", card});
            QVERIFY(exporter.waitForStarted());
            // The whole export takes about as long as the program's start.
            QThread::usleep(random.bounded(14000));
            if (pull)
                Sh("umount -l " + Quote(card));
            else
                ::kill(pid_t(exporter.processId()), SIGKILL);
            exporter.waitForFinished(30000);
            bool reportedDone = exporter.exitStatus() == QProcess::NormalExit && exporter.exitCode() == 0;
            if (pull) {
                // Pulled before the export began: it wrote into the bare
                // folder the card had been mounted on, a folder like any
                // other. Not this test's subject.
                if (QFileInfo::exists(card + "/PRIVATE")) {
                    QVERIFY(reportedDone);
                    QDir(card + "/PRIVATE").removeRecursively();
                    reportedDone = false;
                    ++beforeStart;
                    --stopped;
                }
                QVERIFY(!insertCard("PULLED").isEmpty());
            }
            const QStringList found = onCard(card);
            ++(reportedDone ? done : stopped);
            if (reportedDone)
                QCOMPARE(found, newSet);
            const QStringList aside = QDir(card + "/PRIVATE/VEXA/CAM_META.old").entryList(QDir::Files);
            QVERIFY2(found == oldSet || found == newSet || (found.isEmpty() && aside == oldSet),
                     qPrintable(QString("round %1: %2").arg(round).arg(found.join(","))));
            // The next export starts from a repaired card.
            QVERIFY(IPTCCardExport::exportTo(IPTCCart(), card).ok());
            QCOMPARE(onCard(card), newSet);
            // Back to the old set for the next round.
            QDir(IPTCCardLayout::presetFolder(card)).removeRecursively();
            QDir().mkpath(IPTCCardLayout::presetFolder(card));
            for (const QString& name : oldSet) {
                QFile file(IPTCCardLayout::presetFolder(card) + name);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            Sh("sync");
        }
        qInfo("done %d, stopped mid-way %d, pulled before the start %d", done, stopped, beforeStart);
    }

    // The volume window follows cards inserted and removed while it is up,
    // and tells how many presets each holds.
    void theVolumeWindowFollowsInsertions()
    {
        IPTCExportWindowController window{IPTCVolumeList()};
        QStringList before, after, gone;
        QString noCard;
        QTimer::singleShot(0, &window, [&] {
            for (int i = 0; i < window.comboBox()->count(); ++i)
                before << window.comboBox()->itemText(i);
            const QString card = insertCard("NEWCARD");
            QDir().mkpath(IPTCCardLayout::presetFolder(card));
            for (const char* name : {"IPTC_001.xmp", "IPTC_002.xmp"}) {
                QFile file(IPTCCardLayout::presetFolder(card) + name);
                file.open(QIODevice::WriteOnly);
            }
            QTRY_VERIFY(window.comboBox()->findData(QByteArray("NEWCARD")) >= 0);
            after << window.comboBox()->itemText(window.comboBox()->findData(QByteArray("NEWCARD")));
            Sh("umount " + Quote(card));
            QTRY_VERIFY(window.comboBox()->findData(QByteArray("NEWCARD")) < 0);
            window.reject();
        });
        window.runModel();
        QVERIFY(!before.join("|").contains("NEWCARD"));
        QCOMPARE(after.size(), 1);
        QVERIFY2(QRegularExpression(QString::fromUtf8("^NEWCARD \u2014 \\d+\\.\\d MB, 2 presets$"))
                     .match(after.first())
                     .hasMatch(),
                 qPrintable(after.first()));
    }
};

TAGWELL_TEST_MAIN(IPTCCardMountTest)
#include "IPTCCardMountTest.moc"
