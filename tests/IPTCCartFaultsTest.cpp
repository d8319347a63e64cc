// The cart under real faults, driven through tagwell-cli in child
// processes: a file size limit, a folder the user may not write, kill -9 at
// random moments, and several writers at once.
#include <QtTest>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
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
        QVERIFY2(failed.err.endsWith("\nUnable to copy the preset file. File too large.\n"), failed.err.constData());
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
        QVERIFY2(failed.err.endsWith("\nUnable to copy the preset file. Permission denied.\n"), failed.err.constData());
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
                QVERIFY2(files.size() == 1, qPrintable(QString("round %1, slot %2: %3").arg(round).arg(s).arg(files.join(","))));
                const QByteArray content = world.slotContent(s);
                QVERIFY2(content == PresetDocument("A") || content == PresetDocument("B"), qPrintable(QString::number(round)));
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
};

QTEST_GUILESS_MAIN(IPTCCartFaultsTest)
#include "IPTCCartFaultsTest.moc"
