#include <QtTest>

#include <QProcess>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <thread>

#include "CliInProcess.h"
#include "ExternalTool.h"
#include "IPTCPhotoWriter.h"
#include "IPTCPresetFile.h"
#include "IPTCReaderPool.h"
#include "PhotoBuilder.h"
#include "XpError.h"
#include "XpJpegLayout.h"

namespace {

const QString kFixtures = TAGWELL_SHARED_FIXTURES;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Tag(const QString& path, const char* tag)
{
    return QString::fromStdString(
               RunCommand("exiftool -s3 -sep '|' -use MWG -" + std::string(tag) + " " + ShellQuote(path.toStdString())))
        .trimmed();
}

// Every tag exiftool reads, one "[group] name: value" per line, but the
// file's own facts and the tags that applying may change.
QStringList OtherTags(const QString& path, const QStringList& changed)
{
    const QString dump = QString::fromStdString(RunCommand("exiftool -a -G1 -s -n " + ShellQuote(path.toStdString())));
    QStringList kept;
    for (const QString& line : dump.split('\n', Qt::SkipEmptyParts)) {
        const QString group = line.section(']', 0, 0) + "]";
        const QString name = line.section(']', 1).section(':', 0, 0).trimmed();
        if (group == "[System]" || group == "[File]" || group == "[ExifTool]" || group == "[Composite]" ||
            group.startsWith("[XMP") || group.startsWith("[IPTC") || group == "[Photoshop]" || changed.contains(name))
            continue;
        kept << line;
    }
    return kept;
}

// The bytes from the start of scan: the picture itself.
QByteArray ImageData(const QByteArray& jpeg)
{
    std::vector<XpJpegSegment> segments;
    size_t image = 0;
    XpError error;
    if (!XpJpegLayout::Parse(reinterpret_cast<const unsigned char*>(jpeg.constData()), size_t(jpeg.size()), segments,
                             image, error))
        return QByteArray();
    return jpeg.mid(qsizetype(image));
}

// exiftool's warnings and errors about a file.
QStringList Problems(const QString& path)
{
    const QString report = QString::fromStdString(
        RunCommand("exiftool -validate -warning -error -a -s " + ShellQuote(path.toStdString())));
    QStringList problems;
    for (const QString& line : report.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("Warning") || line.startsWith("Error"))
            problems << line.section(':', 1).trimmed();
    }
    return problems;
}

QString PixelSignature(const QString& path)
{
    return QString::fromStdString(RunCommand("identify -format %# " + ShellQuote(path.toStdString()))).trimmed();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

struct Run {
    int exitCode = -1;
    QString out, err;
};

// The real program, optionally as another user or under shell limits.
Run RunCli(const QStringList& arguments, const QString& prefix = QString())
{
    QProcess process;
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << QString::fromStdString(ShellQuote(argument.toStdString()));
    process.start("sh", {"-c", prefix + " " + QString(TAGWELL_CLI) + " " + quoted.join(' ')});
    process.waitForFinished(120000);
    Run run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class IPTCPhotoApplyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString preset;
    // Photos made here by ImageMagick and exiftool, as a camera writes them:
    // a picture of a few megabytes, Exif with a thumbnail, XMP and IIM.
    QTemporaryDir made;
    QString camera, cameraTiff, sidecar;

    // The camera photo as applying the preset makes it.
    QByteArray updatedCamera()
    {
        const QString reference = copy(camera, "reference.jpg");
        if (RunCliInProcess({"apply", preset, reference}).exitCode != 0)
            qFatal("cannot apply the preset to the camera photo");
        const QByteArray updated = ReadAll(reference);
        QFile::remove(reference);
        return updated;
    }

    QString copy(const QString& from, const QString& name)
    {
        const QString to = dir->filePath(name);
        QFile::remove(to);
        if (!QFile::copy(from, to))
            qFatal("cannot copy %s", qPrintable(from));
        QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                 QFileDevice::ReadOther);
        return to;
    }

private slots:
    void initTestCase()
    {
        camera = made.filePath("camera.jpg");
        cameraTiff = made.filePath("camera.tif");
        sidecar = made.filePath("sidecar.xmp");
        const QString thumbnail = made.filePath("thumbnail.jpg");
        QCOMPARE(QProcess::execute("convert",
                                   {"-size", "2400x1600", "-seed", "7", "plasma:fractal", "-quality", "92", camera}),
                 0);
        QCOMPARE(QProcess::execute("convert", {"-size", "160x107", "plasma:fractal", thumbnail}), 0);
        QCOMPARE(QProcess::execute("convert", {"-size", "320x200", "-seed", "7", "plasma:fractal", cameraTiff}), 0);
        QStringList tags{"-q",
                         "-overwrite_original",
                         "-Make=Vexa",
                         "-Model=V-1",
                         "-Artist=Camera Owner",
                         "-Copyright=Camera Owner",
                         "-DateTimeOriginal=2026:12:13 10:00:00",
                         "-XMP-dc:Subject=raw",
                         "-XMP-dc:Title=Unsorted",
                         "-XMP-photoshop:City=Bern",
                         "-IPTC:Keywords=raw",
                         "-IPTC:City=Bern"};
        QCOMPARE(QProcess::execute("exiftool", tags + QStringList{"-ThumbnailImage<=" + thumbnail, camera}), 0);
        QCOMPARE(QProcess::execute("exiftool", tags + QStringList{cameraTiff}), 0);
        QCOMPARE(QProcess::execute("exiftool", {"-q", "-o", sidecar, "-XMP-dc:Title=Unsorted",
                                                "-XMP-exif:DateTimeOriginal=2026:12:13 10:00:00"}),
                 0);
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        preset = dir->filePath("Wedding.xmp");
        const CliResult saved = RunCliInProcess({"save", "--set", "2049=Wedding", "--set", "2016=Zürich", "--set",
                                                 "2003=wedding, Zürich, 2026", "--set", "2008=Jane Doe", "--set",
                                                 "2010=© 2026 Jane Doe", "--set", "2000=The couple at the lake",
                                                 "--set", "2002=Wedding at the lake", preset});
        QCOMPARE(saved.exitCode, 0);
    }

    // Real photos from other software: the values reach every reader that
    // follows the Metadata Working Group, and nothing else changes.
    void aPresetReachesRealPhotos_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("prepare"); // exiftool's arguments, before
        QTest::newRow("camera JPEG: Exif, thumbnail, XMP, IIM") << camera << "";
        QTest::newRow("camera TIFF") << cameraTiff << "";
        QTest::newRow("TIFF with Photoshop resources") << cameraTiff << "-IPTCDigest=new";
        QTest::newRow("no metadata") << TAGWELL_TEST_DATA "/blank.jpg"
                                     << "";
        QTest::newRow("camera Artist and Copyright") << TAGWELL_TEST_DATA "/blank.jpg"
                                                     << "-Artist=Camera Owner -Copyright=Camera Owner -Make=Vexa";
        // Files from other software, where the shared fixtures are at hand.
        QTest::newRow("XMP, Exif, ICC, thumbnail") << kFixtures + "/exiftool-XMP.jpg"
                                                   << "";
        QTest::newRow("IIM only, stale digest") << kFixtures + "/exiftool-IPTC.jpg"
                                                << "";
        QTest::newRow("every IPTC field") << kFixtures + "/IPTC-PhotometadataRef-Std2022.1.jpg"
                                          << "";
        QTest::newRow("TIFF from other software") << kFixtures + "/exiftool-ExifTool.tif"
                                                  << "";
    }

    void aPresetReachesRealPhotos()
    {
        QFETCH(QString, source);
        QFETCH(QString, prepare);
        if (!QFileInfo::exists(source))
            QSKIP("the shared fixtures folder is absent");
        const QString name = "photo." + QFileInfo(source).suffix();
        const QString photo = copy(source, name);
        if (!prepare.isEmpty())
            RunCommand("exiftool -q -overwrite_original " + prepare.toStdString() + " " +
                       ShellQuote(photo.toStdString()));
        const QByteArray before = ReadAll(photo);
        // The three Exif texts may change, and where Exif is laid out anew the
        // offsets that say where its parts are; the parts themselves not.
        const QStringList changed{"Artist", "Copyright", "ImageDescription", "ThumbnailOffset", "StripOffsets"};
        const std::string thumbnail = RunCommand("exiftool -b -ThumbnailImage " + ShellQuote(photo.toStdString()));
        const QStringList otherBefore = OtherTags(photo, changed);
        const QStringList problemsBefore = Problems(photo);

        const Run run = RunCli({"apply", preset, photo});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, photo + ": updated\n");

        QCOMPARE(Tag(photo, "XMP-photoshop:City"), QString("Zürich"));
        QCOMPARE(Tag(photo, "Keywords"), QString("wedding|Zürich|2026"));
        QCOMPARE(Tag(photo, "Creator"), QString("Jane Doe"));
        QCOMPARE(Tag(photo, "Copyright"), QString("© 2026 Jane Doe"));
        QCOMPARE(Tag(photo, "Description"), QString("The couple at the lake"));
        QCOMPARE(Tag(photo, "IPTC:Headline"), QString("Wedding at the lake"));
        QCOMPARE(Tag(photo, "IPTC:CodedCharacterSet"), QString("UTF8"));
        // XMP and IIM agree and the digest says so.
        QCOMPARE(Tag(photo, "IPTC:City"), QString("Zürich"));
        // (A TIFF without Photoshop resources has no digest to keep.)
        const QString digest = Tag(photo, "Photoshop:IPTCDigest");
        if (name.endsWith(".jpg") || !digest.isEmpty())
            QCOMPARE(digest, Tag(photo, "File:CurrentIPTCDigest"));
        // exiftool's validation finds nothing that was not there before. (A
        // TIFF's Photoshop resources get a copy of the IIM from exiv2, which
        // exiftool calls non-standard: in a TIFF its place is tag 33723.)
        for (const QString& problem : Problems(photo)) {
            if (problem != "[minor] Non-standard IPTC at TIFF-IFD0-Photoshop-IPTC")
                QVERIFY2(problemsBefore.contains(problem), qPrintable(problem));
        }

        const QByteArray after = ReadAll(photo);
        if (name.endsWith(".jpg"))
            QCOMPARE(ImageData(after), ImageData(before));
        QCOMPARE(PixelSignature(photo), PixelSignature(source));
        if (prepare.contains("-Artist") || source == camera)
            QCOMPARE(Tag(photo, "EXIF:Artist"), QString("Jane Doe"));
        QCOMPARE(OtherTags(photo, changed), otherBefore);
        QCOMPARE(RunCommand("exiftool -b -ThumbnailImage " + ShellQuote(photo.toStdString())), thumbnail);
        QCOMPARE(RunCli({"check", preset, photo}).out, photo + ": OK\n");
        // Nothing is left beside it.
        QCOMPARE(Entries(dir->path()), (QStringList{"Wedding.xmp", name}));

        // Once there, the values are not written again.
        struct stat first, second;
        ::stat(photo.toUtf8().constData(), &first);
        QCOMPARE(RunCli({"apply", preset, photo}).out, photo + ": unchanged\n");
        ::stat(photo.toUtf8().constData(), &second);
        QCOMPARE(second.st_ino, first.st_ino);
    }

    // A longer Artist makes exiv2 lay the Exif block out anew: the maker
    // notes still hold the camera's bytes, and every other tag its value.
    void makerNotesStayAsTheyWere()
    {
        std::string note("VEXA\0\1", 6);
        for (int i = 0; i < 58; ++i)
            note += char(i);
        const QByteArray blank = ReadAll(TAGWELL_TEST_DATA "/blank.jpg");
        const QString photo = dir->filePath("camera.jpg");
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(blank.left(2) +
                   QByteArray::fromStdString(
                       PhotoBuilder::Segment('\xE1', PhotoBuilder::ExifWithMakerNote("Vexa", "Cam", note))) +
                   blank.mid(2));
        file.close();
        const std::string quoted = ShellQuote(photo.toStdString());
        const std::string noteBefore = RunCommand("exiftool -b -MakerNoteUnknown " + quoted);
        QCOMPARE(noteBefore, note);
        QCOMPARE(RunCli({"apply", preset, photo}).exitCode, 0);
        QCOMPARE(Tag(photo, "EXIF:Artist"), QString("Jane Doe"));
        QCOMPARE(Tag(photo, "EXIF:Make"), QString("Vexa"));
        QCOMPARE(RunCommand("exiftool -b -MakerNoteUnknown " + quoted), noteBefore);
        QCOMPARE(RunCli({"check", preset, photo}).out, photo + ": OK\n");
    }

    // A dry run says what would change, field by field, and writes nothing.
    void aDryRunWritesNothing()
    {
        const QString photo = copy(camera, "photo.jpg");
        const QByteArray before = ReadAll(photo);
        const CliResult run = RunCliInProcess({"apply", "--dry-run", "--fields", "2016,2003", preset, photo});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), photo + ": would be updated");
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].startsWith("    Keywords: \""));
        QVERIFY(lines[2].startsWith("    City: \"") && lines[2].endsWith("-> \"Zürich\""));
        QCOMPARE(ReadAll(photo), before);
        QCOMPARE(Entries(dir->path()), (QStringList{"Wedding.xmp", "photo.jpg"}));
    }

    // Lists replace the photo's by default; merge keeps its items.
    void listsReplaceOrMerge()
    {
        const QString photo = copy(TAGWELL_TEST_DATA "/blank.jpg", "photo.jpg");
        QCOMPARE(
            RunCommand("exiftool -q -overwrite_original -XMP-dc:Subject=old -XMP-dc:Subject=2026 -IPTC:Keywords=old "
                       "-IPTC:Keywords=2026 " +
                       ShellQuote(photo.toStdString())),
            std::string());
        QCOMPARE(RunCliInProcess({"apply", "--lists", "merge", "--fields", "2003", preset, photo}).exitCode, 0);
        QCOMPARE(Tag(photo, "Keywords"), QString("old|2026|wedding|Zürich"));
        QCOMPARE(RunCliInProcess({"apply", "--fields", "2003", preset, photo}).exitCode, 0);
        QCOMPARE(Tag(photo, "Keywords"), QString("wedding|Zürich|2026"));
        QCOMPARE(Tag(photo, "City"), QString()); // not among --fields
    }

    // The new file takes the old one's mode, owner, group and extended
    // attributes; --keep-date its modification time.
    void theFileKeepsWhatItWas()
    {
        const QString photo = copy(TAGWELL_TEST_DATA "/blank.jpg", "photo.jpg");
        const QByteArray path = photo.toUtf8();
        QCOMPARE(::chmod(path.constData(), 0640), 0);
        QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
        if (::setxattr(path.constData(), "user.rating", "5", 1, 0) != 0)
            QSKIP("this file system keeps no user attributes");
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, path.constData(), old, 0), 0);
        QCOMPARE(RunCli({"apply", "--keep-date", preset, photo}).exitCode, 0);
        struct stat info;
        QCOMPARE(::stat(path.constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QCOMPARE(info.st_uid, uid_t(65534));
        QCOMPARE(info.st_gid, gid_t(65534));
        QCOMPARE(info.st_mtim.tv_sec, time_t(1000000000));
        char value[8] = {};
        QCOMPARE(::getxattr(path.constData(), "user.rating", value, sizeof value), ssize_t(1));
        QCOMPARE(value[0], '5');
        QCOMPARE(Tag(photo, "City"), QString("Zürich"));
    }

    // What cannot be written safely is skipped with its cause and left
    // exactly as it was.
    void skippedAndUntouched_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("cause");
        const QString other = "setpriv --reuid=65534 --regid=65534 --clear-groups";
        QTest::newRow("read-only photo") << "chmod 444 photo.jpg; chown 65534 photo.jpg; chmod 777 ." << other
                                         << "It is read-only.";
        QTest::newRow("read-only folder")
            << "chown 65534 photo.jpg; chmod 755 ." << other << "Its folder is read-only.";
        QTest::newRow("a link") << "mv photo.jpg real.jpg; ln -s real.jpg photo.jpg"
                                << ""
                                << "It is a link";
        QTest::newRow("not a photo") << "printf 'not a photo' > photo.jpg"
                                     << ""
                                     << "It is not a photo Tagwell can read.";
    }

    void skippedAndUntouched()
    {
        QFETCH(QString, setup);
        QFETCH(QString, prefix);
        QFETCH(QString, cause);
        const QString photo = copy(camera, "photo.jpg");
        QFile::copy(preset, "/tmp/" + QFileInfo(dir->path()).fileName() + ".xmp");
        const QString shared = "/tmp/" + QFileInfo(dir->path()).fileName() + ".xmp";
        QCOMPARE(RunCommand("cd " + ShellQuote(dir->path().toStdString()) + " && " + setup.toStdString()),
                 std::string());
        const QByteArray before = ReadAll(photo);
        const QStringList entries = Entries(dir->path());
        const Run run = RunCli({"apply", shared, photo}, prefix);
        QFile::remove(shared);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.startsWith(photo + ": skipped (" + cause), qPrintable(run.out + run.err));
        QCOMPARE(ReadAll(photo), before);
        QCOMPARE(Entries(dir->path()), entries);
    }

    // A card mounted read-only, and a file system too full for the new
    // file: each photo is skipped with the cause and stays as it was. The
    // mounts live in a private mount namespace and end with the shell.
    void readOnlyCardAndFullDisk_data()
    {
        QTest::addColumn<QString>("mount");
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only card") << "mount --bind $D $D && mount -o remount,bind,ro $D"
                                        << "It is on a read-only volume.";
        QTest::newRow("full file system") << "mount -t tmpfs -o size=4m tmpfs $D && cp $S $D/photo.jpg && (dd "
                                             "if=/dev/zero of=$D/fill bs=64k 2>/dev/null "
                                             "|| true)"
                                          << "There is not enough free space beside it for the new file.";
    }

    void readOnlyCardAndFullDisk()
    {
        QFETCH(QString, mount);
        QFETCH(QString, cause);
        if (::geteuid() != 0 || QProcess::execute("unshare", {"-m", "--propagation", "private", "true"}) != 0)
            QSKIP("mounting needs root and mount namespaces");
        const QString source = copy(camera, "source.jpg");
        const QString card = dir->filePath("card");
        QDir().mkpath(card);
        QFile::copy(source, card + "/photo.jpg");
        // Inside the namespace: mount, apply, and report what the photo and
        // its folder hold afterwards.
        const QString script = "D=" + card + " S=" + source + "; " + mount + " && " + TAGWELL_CLI + " apply " + preset +
                               " $D/photo.jpg; echo \"exit $?\"; cmp -s $D/photo.jpg $S && echo unchanged; ls -A $D";
        QProcess process;
        process.start("unshare", {"-m", "--propagation", "private", "sh", "-c", script});
        QVERIFY(process.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|') + process.readAllStandardError()));
        QCOMPARE(lines[0], card + "/photo.jpg: skipped (" + cause + ")");
        QCOMPARE(lines[1], QString("exit 1"));
        QCOMPARE(lines[2], QString("unchanged"));
        QVERIFY2(!lines.join(' ').contains(".tagwell-"), qPrintable(lines.join(' ')));
    }

    // A file size limit stops the writing half-way: the photo stays as it
    // was and no part of the new file is left.
    void aWriteCutShortLeavesThePhoto()
    {
        const QString photo = copy(camera, "photo.jpg");
        const QByteArray before = ReadAll(photo);
        const Run run = RunCli({"apply", preset, photo}, "trap '' XFSZ; ulimit -f 64;");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.startsWith(photo + ": skipped ("), qPrintable(run.out));
        QCOMPARE(ReadAll(photo), before);
        QCOMPARE(Entries(dir->path()), (QStringList{"Wedding.xmp", "photo.jpg"}));
    }

    // Killed at any moment, the photo is the old one or the new one whole,
    // and nothing else lies beside it.
    void aKillAtAnyMomentLeavesOneWholePhoto()
    {
        const QByteArray original = ReadAll(camera);
        const QByteArray updated = updatedCamera();
        int oldSeen = 0, newSeen = 0, leftovers = 0;
        for (int round = 0; round < 30; ++round) {
            const QString photo = copy(camera, "photo.jpg");
            QProcess process;
            process.start(TAGWELL_CLI, {"apply", preset, photo});
            QVERIFY(process.waitForStarted());
            QThread::usleep(QRandomGenerator::global()->bounded(40000));
            ::kill(pid_t(process.processId()), SIGKILL);
            process.waitForFinished();
            const QByteArray now = ReadAll(photo);
            QVERIFY2(now == original || now == updated, qPrintable(QString("round %1").arg(round)));
            (now == original ? oldSeen : newSeen)++;
            // A kill between naming the new file and swapping it in leaves it
            // under a hidden name; the next run on the photo removes it.
            QStringList entries = Entries(dir->path());
            if (entries.size() == 3) {
                QVERIFY2(entries.first().startsWith(".photo.jpg.tagwell-"), qPrintable(entries.join(' ')));
                ++leftovers;
                QVERIFY(RunCliInProcess({"apply", preset, photo}).exitCode == 0);
                entries = Entries(dir->path());
            }
            QCOMPARE(entries, (QStringList{"Wedding.xmp", "photo.jpg"}));
        }
        qInfo("killed before the swap %d times, after it %d times, between naming and swapping %d times", oldSeen,
              newSeen, leftovers);
    }

    // The helper that writes a photo is killed at a random moment: the
    // photo is skipped with the cause, whole as it was (or written whole,
    // when the helper was done), and nothing lies beside it.
    void aWriterThatDiesLeavesThePhoto()
    {
        const QByteArray original = ReadAll(camera);
        const QByteArray updated = updatedCamera();
        IPTCPhotoWriter::Request request;
        QVERIFY(IPTCPresetFile::open(preset, request.preset).ok());
        request.fields = IPTCPhotoWriter::appliedFields(request.preset);
        for (int round = 0; round < 10; ++round) {
            const QString photo = copy(camera, "photo.jpg");
            IPTCReaderPool::Options options;
            options.jobs = 1;
            std::vector<std::thread> killers;
            options.onHandOver = [&killers](pid_t helper, qsizetype) {
                const unsigned delay = QRandomGenerator::global()->bounded(30000u);
                killers.emplace_back([helper, delay] {
                    QThread::usleep(delay);
                    ::kill(helper, SIGKILL);
                });
            };
            IPTCPhotoWriter::Outcome outcome;
            IPTCReaderPool(options).apply(
                {photo}, request, [&outcome](qsizetype, const IPTCPhotoWriter::Outcome& done) { outcome = done; });
            for (std::thread& killer : killers)
                killer.join();
            const QByteArray now = ReadAll(photo);
            if (outcome.status == IPTCPhotoWriter::Status::Skipped) {
                QVERIFY2(outcome.cause.startsWith("The reader stopped"), qPrintable(outcome.cause));
                QVERIFY(now == original || now == updated);
            } else {
                QCOMPARE(now, updated);
            }
            QCOMPARE(Entries(dir->path()), (QStringList{"Wedding.xmp", "photo.jpg"}));
        }
    }

    // What a writer killed half-way left under a hidden name goes; the
    // photo and every other file stay.
    void leftoversAreRemoved()
    {
        const QString photo = copy(TAGWELL_TEST_DATA "/blank.jpg", "photo.jpg");
        const QByteArray before = ReadAll(photo);
        for (const char* name :
             {".photo.jpg.tagwell-1f2e", ".photo.jpg.tagwell-", ".other.jpg.tagwell-1", "x.tagwell-2"})
            QVERIFY(QFile(dir->filePath(name)).open(QIODevice::WriteOnly));
        IPTCPhotoWriter::removeLeftovers(photo);
        QCOMPARE(Entries(dir->path()),
                 (QStringList{".other.jpg.tagwell-1", "Wedding.xmp", "photo.jpg", "x.tagwell-2"}));
        QCOMPARE(ReadAll(photo), before);
    }

    // A raw file is never rewritten: its values go into NAME.xmp, merged
    // with a sidecar that is there already.
    void rawFilesGetASidecar()
    {
        const QString raw = copy(cameraTiff, "DSC_0001.NEF");
        const QByteArray before = ReadAll(raw);
        Run run = RunCli({"apply", preset, raw});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, raw + ": updated (" + dir->filePath("DSC_0001.xmp") + ")\n");
        QCOMPARE(ReadAll(raw), before);
        QCOMPARE(Tag(dir->filePath("DSC_0001.xmp"), "XMP:City"), QString("Zürich"));

        const QString second = copy(cameraTiff, "DSC_0002.NEF");
        const QString existing = copy(sidecar, "DSC_0002.xmp");
        const QString kept = Tag(existing, "XMP-exif:DateTimeOriginal");
        QVERIFY(!kept.isEmpty());
        QCOMPARE(RunCli({"apply", preset, second}).exitCode, 0);
        QCOMPARE(Tag(existing, "XMP:City"), QString("Zürich"));
        QCOMPARE(Tag(existing, "XMP-exif:DateTimeOriginal"), kept);
        QCOMPARE(Tag(existing, "XMP-dc:Title"), QString("Unsorted"));
    }
};

QTEST_MAIN(IPTCPhotoApplyTest)
#include "IPTCPhotoApplyTest.moc"
