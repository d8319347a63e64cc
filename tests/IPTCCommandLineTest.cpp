/*
 * Checks the command-line preset tool from outside. Each test runs the built executable, or for
 * usage errors the same commands in-process on buffers, and compares exit code, standard output
 * and standard error with exact expected texts. Exit code 0 means success, 1 a refused or failed
 * operation and 2 a malformed command line. Files are made in temporary folders. exiftool both
 * checks what save writes and writes inputs that show must read. The cart test points
 * XDG_DATA_HOME at a temporary folder so its slots are made there.
 */
#include <QtTest>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "CliInProcess.h"

namespace {

// Outcome of one run; exitCode keeps -1 when the process did not exit normally, so a crash never
// compares equal to 0, 1 or 2.
struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the tool as a child process, feeds it input on standard input and collects both output
// streams as UTF-8. When dataHome is given, only XDG_DATA_HOME is changed, in a copy of the system
// environment.
Result RunCli(const QStringList& arguments, const QByteArray& input = QByteArray(), const QString& dataHome = QString())
{
    QProcess process;
    if (!dataHome.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", dataHome);
        process.setProcessEnvironment(environment);
    }
    process.start(TAGWELL_CLI, arguments);
    // qFatal ends the whole test run, not just the current test, when the executable cannot be
    // started.
    if (!process.waitForStarted())
        qFatal("cannot start tagwell-cli");
    // Closing the write channel gives the child end-of-file, so a command reading "--json -" stops
    // waiting; with empty input it sees end-of-file at once.
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    Result result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The same commands in this process, on buffers.
Result RunInProcess(const QStringList& arguments)
{
    // The in-process result carries the same three values, copied in order into a Result.
    const CliResult in = RunCliInProcess(arguments);
    return {in.exitCode, in.out, in.err};
}

// Runs "show --json" and parses its output. On failure it only warns; the empty output parses to
// no document and object() then gives an empty object, so the caller's comparisons fail instead.
QJsonObject ShowJson(const QString& path)
{
    const Result shown = RunCli({"show", "--json", path});
    if (shown.exitCode != 0)
        qWarning("show failed for %s: %s", qPrintable(path), qPrintable(shown.err));
    return QJsonDocument::fromJson(shown.out.toUtf8()).object();
}

// Runs exiftool quietly and lets it change files in place without keeping backup copies; the value
// is the exit code QProcess::execute reports.
int RunExiftool(const QStringList& arguments)
{
    return QProcess::execute("exiftool", QStringList{"-q", "-overwrite_original"} + arguments);
}

// Reads one tag with exiftool: -s3 prints the bare value and -sep "|" joins list items, so a
// two-item list reads as "a|b". The exit code is not checked; an error leaves the output empty.
QString Exiftool(const QString& path, const QString& tag)
{
    QProcess process;
    process.start("exiftool", {"-s3", "-sep", "|", "-" + tag, path});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Builds a path under the shared fixtures folder; the tests using it skip when that folder's
// README.md is absent.
QString Fixture(const QString& name)
{
    return QString(TAGWELL_SHARED_FIXTURES) + "/" + name;
}

} // namespace

// QtTest runs each private slot as one test; a slot with a _data partner runs once per row of that
// table.
class IPTCCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Several tests run exiftool, so its absence stops the run here instead of failing test by
    // test.
    void initTestCase() { QVERIFY2(!QStandardPaths::findExecutable("exiftool").isEmpty(), "exiftool is missing"); }

    // Each row is a command line the tool must reject as malformed: an unknown command or option,
    // a wrong count of operands, a field ID outside 2000 to 2049, a --set without "=", or an
    // option given twice.
    void wrongCommandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"list"};
        QTest::newRow("show without file") << QStringList{"show"};
        QTest::newRow("show two files") << QStringList{"show", "a.xmp", "b.xmp"};
        QTest::newRow("show unknown option") << QStringList{"show", "--xml", "a.xmp"};
        QTest::newRow("save without output") << QStringList{"save", "--set", "2000=x"};
        QTest::newRow("save unknown field") << QStringList{"save", "--set", "1999=x", "out.xmp"};
        QTest::newRow("save set without text") << QStringList{"save", "--set", "2000", "out.xmp"};
        QTest::newRow("save json twice") << QStringList{"save", "--json", "a", "--json", "b", "out.xmp"};
        QTest::newRow("show json twice") << QStringList{"show", "--json", "--json", "a.xmp"};
        QTest::newRow("cart json with a put") << QStringList{"cart", "--json", "put", "1", "a.xmp"};
        QTest::newRow("cart put without file") << QStringList{"cart", "put", "1"};
        QTest::newRow("volumes with a word") << QStringList{"volumes", "x"};
        QTest::newRow("export two folders") << QStringList{"export", "a", "b"};
        QTest::newRow("export unknown option") << QStringList{"export", "--fast", "a"};
    }

    void wrongCommandLines()
    {
        QFETCH(QStringList, arguments);
        const Result result = RunInProcess(arguments);
        // Exit code 2 is kept for usage errors, apart from 1 for refused operations; the usage
        // text goes to standard error and standard output stays empty.
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains("Usage: tagwell-cli"), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
    }

    void helpAndVersion()
    {
        const Result version = RunCli({"--version"});
        QCOMPARE(version.exitCode, 0);
        // The version output must be exactly one line: the tool name, a three-part number and a
        // newline.
        QVERIFY(QRegularExpression("^tagwell-cli \\d+\\.\\d+\\.\\d+\n$").match(version.out).hasMatch());
        const Result help = RunCli({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains("show [--json] FILE"));
    }

    void saveThenShow()
    {
        QTemporaryDir dir;
        // The output name ends in ".XMP", and the keywords "b, a,,b" hold an empty item and a
        // repeated one.
        const Result saved = RunCli({"save", "--set", "2049=Studio", "--set", "2003=b, a,,b", "--set", "2020=jpn",
                                     "--set", "2000=Line one\nLine two", dir.filePath("Studio.XMP")});
        QCOMPARE(saved.err, QString());
        QCOMPARE(saved.exitCode, 0);
        // save prints the path it wrote, with the extension in lower case.
        QCOMPARE(saved.out, dir.filePath("Studio.xmp") + "\n");

        const Result shown = RunCli({"show", dir.filePath("Studio.xmp")});
        QCOMPARE(shown.exitCode, 0);
        // Plain show lists only filled fields, Preset Name first. The caption's newline is printed
        // as the two characters \n. The keywords keep first-seen order with the empty item and the
        // second "b" dropped, and "jpn" is upper-cased.
        QCOMPARE(shown.out, QString("Preset Name: Studio\nCaption/Description: Line one\\nLine two\n"
                                    "Keywords: b, a\nISO Country Code: JPN\n"));

        const QJsonObject json = ShowJson(dir.filePath("Studio.xmp"));
        // JSON show holds every field ID from 2000 to 2049, 50 in all, empty ones as "", and
        // nothing outside that range.
        QCOMPARE(json.size(), 50);
        QCOMPARE(json.value("2049").toString(), QString("Studio"));
        QCOMPARE(json.value("2048").toString(), QString(""));
        QVERIFY(json.contains("2000") && !json.contains("1999") && !json.contains("2050"));
    }

    void saveFromJsonThenSet()
    {
        QTemporaryDir dir;
        QJsonObject input;
        input.insert("2002", "From JSON");
        input.insert("2016", QString::fromUtf8("M\u00fcnchen"));
        input.insert("2049", "Replaced below");
        // "--json -" reads field texts from standard input and the later --set overrides the same
        // field, so 2049 ends as "Final"; the bare name "j" gets ".xmp" appended.
        const Result saved = RunCli({"save", "--json", "-", "--set", "2049=Final", dir.filePath("j")},
                                    QJsonDocument(input).toJson());
        QCOMPARE(saved.exitCode, 0);
        QCOMPARE(saved.out, dir.filePath("j.xmp") + "\n");
        const QJsonObject json = ShowJson(dir.filePath("j.xmp"));
        QCOMPARE(json.value("2002").toString(), QString("From JSON"));
        QCOMPARE(json.value("2016").toString(), QString::fromUtf8("M\u00fcnchen"));
        QCOMPARE(json.value("2049").toString(), QString("Final"));

        // What show prints is what save takes back.
        const QByteArray again = RunCli({"show", "--json", dir.filePath("j.xmp")}).out.toUtf8();
        QCOMPARE(RunCli({"save", "--json", "-", dir.filePath("k.xmp")}, again).exitCode, 0);
        // Comparing whole objects checks that the round trip through a second file adds, drops and
        // changes no field.
        QCOMPARE(ShowJson(dir.filePath("k.xmp")), json);
    }

    // Each row is a save that must fail with exit code 1 and a message at the end of standard
    // error. Rows whose arguments carry no output path get one in refusals().
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        // 374 units as typed; joined with ", " when read back, 448.
        const QString tooMany = [] {
            QStringList items;
            for (int i = 0; i < 75; ++i)
                items << QString::asprintf("kw%02d", i);
            return items.join(",");
        }();
        // The path lies in slot 003 of this process's data location; RunCli passes no data home
        // here, so the child runs with this process's environment.
        const QString cart = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             "/Vexa/TagwellData/003/p.xmp";
        // 501 characters is one past the 500 the message names.
        QTest::newRow("caption too long")
            << QStringList{"--set", "2000=" + QString(501, 'c')} << QByteArray()
            << "Caption/Description (2000) holds at most 500 characters; the text has 501.";
        QTest::newRow("code with a digit") << QStringList{"--set", "2020=J1"} << QByteArray()
                                           << "ISO Country Code (2020) takes up to three letters A to Z.";
        QTest::newRow("code of four letters") << QStringList{"--set", "2027=ABCD"} << QByteArray()
                                              << "Country ISO - Code (2027) takes up to three letters A to Z.";
        QTest::newRow("accented preset name") << QStringList{"--set", QString::fromUtf8("2049=Caf\u00e9")}
                                              << QByteArray() << "Only US-ASCII characters are allowed in Preset Name.";
        QTest::newRow("tab in preset name") << QStringList{"--set", "2049=a\tb"} << QByteArray()
                                            << "Only US-ASCII characters are allowed in Preset Name.";
        QTest::newRow("keywords too long") << QStringList{"--set", "2003=" + tooMany} << QByteArray()
                                           << "[Keywords]Unable to save the file. Cut off the text.";
        QTest::newRow("inside the cart") << QStringList{"--set", "2049=x", cart} << QByteArray()
                                         << "Unable to save the file. Saving in this location is not allowed.";
        // A path in a folder that does not exist fails at write time with the system's reason.
        QTest::newRow("missing folder") << QStringList{"--set", "2049=x", "/nonexistent/folder/p.xmp"} << QByteArray()
                                        << "Unable to save the file. No such file or directory.";
        // Characters XML forbids could never be saved as typed: refused, not dropped.
        QTest::newRow("NUL in json") << QStringList{"--json", "-"} << QByteArray("{\"2002\": \"a\\u0000b\"}")
                                     << "Headline (2002) holds a character that XML does not allow.";
        QTest::newRow("U+FFFE in json") << QStringList{"--json", "-"} << QByteArray("{\"2000\": \"a\\ufffe\"}")
                                        << "Caption/Description (2000) holds a character that XML does not allow.";
        QTest::newRow("U+FFFF set") << QStringList{"--set", QString("2002=a") + QChar(0xFFFF)} << QByteArray()
                                    << "Headline (2002) holds a character that XML does not allow.";
        QTest::newRow("control set") << QStringList{"--set", "2002=a\x01"} << QByteArray()
                                     << "Headline (2002) holds a character that XML does not allow.";
        QTest::newRow("lone surrogate in json") << QStringList{"--json", "-"} << QByteArray("{\"2002\": \"\\ud800\"}")
                                                << "Headline (2002) holds a character that XML does not allow.";
        // The last three rows check the JSON reader: the top level must be an object, keys must be
        // field IDs and values must be strings; the "-:" prefix names standard input as the
        // source.
        QTest::newRow("json array") << QStringList{"--json", "-"} << QByteArray("[]")
                                    << "-: not a JSON object of field texts (not an object)";
        QTest::newRow("json unknown field") << QStringList{"--json", "-"} << QByteArray("{\"3000\": \"x\"}")
                                            << "-: '3000' is not a field ID (2000 to 2049)";
        QTest::newRow("json number") << QStringList{"--json", "-"} << QByteArray("{\"2000\": 5}")
                                     << "-: the value of 2000 is not a text";
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        // Rows that already name an output path, the cart and missing-folder rows, are told apart
        // by a '/' in their last argument; the others get "refused.xmp" in the temporary folder.
        if (!arguments.last().contains('/'))
            arguments << dir.filePath("refused.xmp");
        QFETCH(QByteArray, input);
        const Result result = RunCli(QStringList{"save"} + arguments, input);
        QCOMPARE(result.exitCode, 1);
        QFETCH(QString, message);
        QVERIFY2(result.err.endsWith(message + "\n"), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
        // A refused save writes nothing, not even an empty or partial file.
        QVERIFY(!QFile::exists(dir.filePath("refused.xmp")));
    }

    // Each row names a file show must fail to read, the bytes it holds and the reason expected
    // after the fixed "Cannot read" prefix.
    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("cause");
        // With empty content and an ordinary name, unreadableFiles creates no file at all.
        QTest::newRow("missing") << "missing.xmp" << QByteArray() << "No such file or directory.";
        QTest::newRow("not xmp") << "text.xmp" << QByteArray("hello") << "It is not an XMP document.";
        // 53,249 spaces is one byte over the stated limit.
        QTest::newRow("too large") << "big.xmp" << QByteArray(53249, ' ')
                                   << "A preset file holds at most 53,248 bytes; this one has 53,249.";
        QTest::newRow("photo without xmp") << "plain.jpg" << QByteArray() << "It holds no XMP metadata.";
        // A named pipe under each of these names must be refused as not a regular file, whatever
        // reader its extension would pick.
        for (const char* pipe : {"pipe.xmp", "pipe.dng", "pipe.nef", "pipe.pef", "pipe.jpg"})
            QTest::newRow(pipe) << pipe << QByteArray() << "It is not a regular file.";
    }

    void unreadableFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The file is made by kind: a copied blank JPEG, a FIFO from mkfifo, or the row's bytes
        // written out.
        if (name == "plain.jpg")
            QFile::copy(TAGWELL_TEST_DATA "/blank.jpg", path);
        else if (name.startsWith("pipe"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QFETCH(QString, cause);
        const Result result = RunCli({"show", path});
        QCOMPARE(result.exitCode, 1);
        // The message quotes the path with the period inside the quotes, then gives the cause, on
        // one line.
        QCOMPARE(result.err, "Cannot read '" + path + ".' " + cause + "\n");
    }

    // No file, however made, may take the reader past 256 MiB of address
    // space or 2 s of processor time: it is refused first.
    void hostileFilesStayWithinBounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("10 MB of control characters in a raw packet") << "controls.pef";
        QTest::newRow("10 MB of dense markup in a TIFF") << "markup.tif";
        QTest::newRow("sparse 2 GB sidecar of another spelling") << "big.Xmp";
        QTest::newRow("raw claiming a 2 GB packet") << "claim.dng";
        QTest::newRow("10 MB wrapped packet the toolkit scans for") << "scanned.gif";
        QTest::newRow("a clip named as a photo") << "IMG_0001.JPG";
        QTest::newRow("sparse 1 GiB TIFF named .jpg claiming a 1 GiB packet") << "big.jpg";
        QTest::newRow("sparse 4 GB of zeros named .jpg") << "zero.jpg";
        QTest::newRow("4 MiB of packet markers in a .jpg") << "markers.jpg";
        QTest::newRow("110,000 distinct properties in a raw packet") << "properties.dng";
        QTest::newRow("10,000 namespaces in a raw packet") << "namespaces.dng";
        QTest::newRow("42 structures of 2,990 fields in a raw packet") << "structures.dng";
    }

    void hostileFilesStayWithinBounds()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QByteArray head = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/"
                                "02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/"
                                "elements/1.1/\"><dc:title>";
        const QByteArray tail = "</dc:title></rdf:Description></rdf:RDF></x:xmpmeta>";
        // Builds the TIFF-style container the row names mention: a 10-byte header, one 12-byte
        // directory entry whose count field is claimed, and 4 zero bytes, then the packet. The
        // entry's last word, 8 + 2 + 12 + 4 = 26, equals those 10 + 12 + 4 bytes, so it points at
        // the packet's first byte. claim.dng and big.jpg pass a count far larger than the packet
        // that follows.
        const auto tiff = [](const QByteArray& packet, quint32 claimed) {
            QByteArray out("II*\0\x08\0\0\0\x01\0", 10);
            const quint32 entry[] = {700u | (7u << 16), claimed, 8 + 2 + 12 + 4};
            out.append(reinterpret_cast<const char*>(entry), sizeof entry);
            out.append(QByteArray(4, '\0'));
            return out + packet;
        };
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (name == "controls.pef") {
            // 10 << 20 is 10 MiB of one control byte inside the title; the count given is the true
            // packet size.
            const QByteArray packet = head + QByteArray(10 << 20, '\x01') + tail;
            file.write(tiff(packet, quint32(packet.size())));
        } else if (name == "markup.tif") {
            QByteArray packet = head;
            // Repeats an empty element until the packet passes 10 MiB, so the packet is nearly all
            // markup.
            while (packet.size() < (10 << 20))
                packet += "<dc:x/>";
            packet += tail;
            file.write(tiff(packet, quint32(packet.size())));
        } else if (name == "big.Xmp") {
            file.write(head);
            // Only the head is written; resize() extends the file to 2 GiB with zeros, so the
            // packet never closes.
            file.resize(qint64(2) << 30);
        } else if (name == "claim.dng") {
            file.write(tiff(head + tail, 0x7FFFFFFF));
            // The count claims 0x7FFFFFFF bytes while only head and tail follow, and resize()
            // makes the file 2 GiB, about as large as the claim.
            file.resize(qint64(2) << 30);
        } else if (name == "IMG_0001.JPG") {
            file.write(QByteArray("\0\0\0\x18"
                                  "ftypqt  \0\0\0\0qt  ",
                                  20) +
                       QByteArray(300, '\xFF'));
        } else if (name == "big.jpg") {
            // Claims a 1 GiB packet in a file resized to 1 GiB.
            file.write(tiff(head + tail, 1u << 30));
            file.resize(qint64(1) << 30);
        } else if (name == "zero.jpg") {
            // Nothing is written: the file is 4 GiB of zeros.
            file.resize(qint64(4) << 30);
        } else if (name == "markers.jpg") {
            // (4 << 20) / 16 = 262,144 copies of the 16-byte marker text make 4 MiB of packet
            // starts with no packet end.
            for (int i = 0; i < (4 << 20) / 16; ++i)
                file.write("<?xpacket begin ");
        } else if (name == "structures.dng") {
            // The body closes the head's title first and opens a new one before the tail, so the
            // packet stays well nested while holding 42 items of 2,990 empty fields each, 125,580
            // in all.
            QByteArray body = "</dc:title><dc:s><rdf:Bag>";
            for (int item = 0; item < 42; ++item) {
                body += "<rdf:li rdf:parseType=\"Resource\">";
                for (int field = 0; field < 2990; ++field)
                    body += "<dc:f" + QByteArray::number(field) + "/>";
                body += "</rdf:li>";
            }
            const QByteArray packet = head + body + "</rdf:Bag></dc:s><dc:title>" + tail;
            file.write(tiff(packet, quint32(packet.size())));
        } else if (name == "properties.dng" || name == "namespaces.dng") {
            // The title is closed and reopened the same way; properties.dng adds 110,000 distinct
            // empty properties in one namespace, namespaces.dng 10,000 elements that each declare
            // their own prefix and URI.
            QByteArray body;
            for (int i = 0; i < (name == "properties.dng" ? 110000 : 10000); ++i)
                body += name == "properties.dng"
                            ? QByteArray("<dc:p%1/>").replace("%1", QByteArray::number(i))
                            : QByteArray("<n%1:p xmlns:n%1=\"u:%1\"/>").replace("%1", QByteArray::number(i));
            const QByteArray packet = head + "</dc:title>" + body + "<dc:title>" + tail;
            file.write(tiff(packet, quint32(packet.size())));
        } else {
            // The remaining row, scanned.gif: a GIF signature, an application extension labelled
            // for XMP, and an xpacket-wrapped packet with 10 MiB of control bytes.
            file.write("GIF89a" + QByteArray(7, '\0') +
                       "\x21\xFF\x0BXMP DataXMP<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>" + head +
                       QByteArray(10 << 20, '\x01') + tail + "<?xpacket end=\"w\"?>");
        }
        file.close();
        QProcess process;
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer reserves terabytes of address space for itself:
        // only the time is bounded in that build.
        const QString limits = "ulimit -t 2;";
#else
        // ulimit -v counts KiB, so 262144 is 256 MiB, and -t 2 is two seconds of processor time.
        const QString limits = "ulimit -v 262144; ulimit -t 2;";
#endif
        // sh -c assigns the words after the script to $0 and $1, so neither path is parsed by the
        // shell; exec replaces the shell, so the limits and the exit status are the tool's own.
        process.start("sh", {"-c", limits + " exec \"$0\" show \"$1\"", TAGWELL_CLI, path});
        QVERIFY(process.waitForFinished(60000));
        // A tool stopped for passing a limit ends by signal and fails here. The file must be
        // refused as unreadable, not taken as one that merely holds no XMP.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QByteArray err = process.readAllStandardError();
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(err.contains("Cannot read '"), err.constData());
        QVERIFY2(!err.contains("It holds no XMP metadata."), err.constData());
    }

    // One line per filled field, whatever a value holds.
    void plainShowWritesOneLinePerField()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("forge.xmp");
        // The caption holds a newline followed by text shaped like another field's line, and the
        // headline holds a backslash.
        QCOMPARE(
            RunCli({"save", "--set", "2000=caption\nKeywords: forged", "--set", "2002=back\\slash", path}).exitCode, 0);
        const Result shown = RunCli({"show", path});
        // Newlines are printed as \n and backslashes doubled, so the forged "Keywords:" stays
        // inside the caption's line and "back\slash" prints as back\\slash.
        QCOMPARE(shown.out, QString("Caption/Description: caption\\nKeywords: forged\nHeadline: back\\\\slash\n"));
    }

    void eachCommandHasItsHelp_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command : {"show", "save", "cart", "volumes", "export"})
            QTest::newRow(command) << command;
    }

    void eachCommandHasItsHelp()
    {
        QFETCH(QString, command);
        const Result result = RunCli({command, "--help"});
        QCOMPARE(result.exitCode, 0);
        // Each command's help goes to standard output with exit 0, starts with that command's
        // usage line and holds a line indented by two spaces naming it.
        QVERIFY2(result.out.startsWith("Usage: tagwell-cli " + command), qPrintable(result.out));
        QVERIFY(result.out.contains("\n  " + command));
        QVERIFY(result.err.isEmpty());
    }

    // File names are bytes: names that are not UTF-8 are read and written
    // as they are.
    void fileNamesThatAreNotUtf8()
    {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const QByteArray preset = folder + "/out\xff.xmp";
        const QByteArray json = folder + "/in\xfe.json";
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // set -e stops at the first failing step. The steps save a preset under a name holding
        // byte 0xFF, show it as JSON into a file whose name holds byte 0xFE, save that JSON to
        // copy.xmp and show the copy; the path printed by the first save goes to "written".
        const QString script = "set -e; cli=$0; p=$(printf \"$1\"); j=$(printf \"$2\");"
                               "$cli save --set 2049=Bytes \"$p\" > written; $cli show --json \"$p\" > \"$j\";"
                               "$cli save --json \"$j\" copy.xmp > /dev/null; $cli show copy.xmp";
        // printf makes the raw bytes, so that no decoding touches them on the way.
        process.start("sh", {"-c", script, TAGWELL_CLI, dir.path() + "/out\\377.xmp", dir.path() + "/in\\376.json"});
        QVERIFY(process.waitForFinished(60000));
        // An error from any step, or an early stop under set -e, shows here as non-empty standard
        // error or missing output.
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.readAllStandardOutput(), QByteArray("Preset Name: Bytes\n"));
        struct stat info;
        // stat on the raw bytes shows the preset exists under exactly that name, and "written"
        // must hold those same bytes as the path save printed.
        QCOMPARE(stat(preset.constData(), &info), 0);
        QFile written(dir.filePath("written"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), preset + "\n");
    }

    void exiftoolReadsWhatSaveWrites()
    {
        QTemporaryDir dir;
        // List fields given as "a, b" must be stored as separate items, which exiftool joins with
        // "|", and the country code "fra" must be stored upper-cased.
        const Result saved = RunCli({"save", "--set", "2003=sky, sea", "--set", "2008=B, A", "--set", "2024=Paris",
                                     "--set", "2027=fra", "--set", "2046=Maker", "--set", "2035=second", "--set",
                                     "2029=Title", "--set", "2049=Name", dir.filePath("x.xmp")});
        QCOMPARE(saved.exitCode, 0);
        const QString path = dir.filePath("x.xmp");
        QCOMPARE(Exiftool(path, "XMP-dc:Subject"), QString("sky|sea"));
        QCOMPARE(Exiftool(path, "XMP-dc:Creator"), QString("B|A"));
        QCOMPARE(Exiftool(path, "XMP-iptcExt:LocationCreatedCity"), QString("Paris"));
        QCOMPARE(Exiftool(path, "XMP-iptcExt:LocationCreatedCountryCode"), QString("FRA"));
        QCOMPARE(Exiftool(path, "XMP-plus:ImageCreatorName"), QString("Maker"));
        // The supplemental categories read back as two items, an empty one before "second".
        QCOMPARE(Exiftool(path, "XMP-photoshop:SupplementalCategories"), QString("|second"));
        QCOMPARE(Exiftool(path, "XMP-dc:Title"), QString("Title"));
    }

    void showReadsWhatExiftoolWrites()
    {
        QTemporaryDir dir;
        const QString jpeg = dir.filePath("photo.jpg");
        const QString tiff = dir.filePath("photo.tif");
        QVERIFY(QFile::copy(TAGWELL_TEST_DATA "/blank.jpg", jpeg));
        QVERIFY(QFile::copy(TAGWELL_TEST_DATA "/blank.tif", tiff));
        // An empty value removes SupplementalCategories in exiftool; the same tags go into both
        // the JPEG and the TIFF.
        const QStringList tags = {"-XMP-dc:Description=Written by exiftool",
                                  "-XMP-dc:Subject=one",
                                  "-XMP-dc:Subject=two",
                                  "-XMP-iptcCore:CountryCode=deu",
                                  "-XMP-iptcExt:LocationCreatedCity=Berlin",
                                  "-XMP-iptcCore:CreatorWorkEmail=me@example.com",
                                  "-XMP-photoshop:SupplementalCategories=",
                                  "-XMP-plus:CopyrightOwnerName=Owner"};
        QCOMPARE(RunExiftool(tags + QStringList{jpeg, tiff}), 0);
        // -o copies the JPEG's metadata into a new sidecar file, a third container to read.
        QCOMPARE(QProcess::execute("exiftool", {"-q", "-o", dir.filePath("side.xmp"), jpeg}), 0);

        // All three files must give the same fields: list items joined by ", ", the country code
        // upper-cased, and IPTC Core, Extension and PLUS values under their field IDs.
        for (const QString& path : {jpeg, tiff, dir.filePath("side.xmp")}) {
            const QJsonObject json = ShowJson(path);
            QCOMPARE(json.value("2000").toString(), QString("Written by exiftool"));
            QCOMPARE(json.value("2003").toString(), QString("one, two"));
            QCOMPARE(json.value("2020").toString(), QString("DEU"));
            QCOMPARE(json.value("2024").toString(), QString("Berlin"));
            QCOMPARE(json.value("2042").toString(), QString("me@example.com"));
            QCOMPARE(json.value("2045").toString(), QString("Owner"));
        }
    }

    void sampleFilesFromOtherSoftware()
    {
        if (!QFile::exists(Fixture("README.md")))
            QSKIP("the shared fixtures folder is absent");
        const QJsonObject utf16 = ShowJson(Fixture("exiftool-XMP.jpg")); // a UTF-16 packet
        // Its Exif ImageDescription counts before the XMP caption, as the
        // reconciliation rule says (exiftool -use MWG agrees).
        QCOMPARE(utf16.value("2000").toString(), QString("A witty caption"));
        QCOMPARE(utf16.value("2003").toString(), QString("ExifTool, Test, XMP"));
        QCOMPARE(utf16.value("2034").toString(), QString("amazing"));
        QCOMPARE(utf16.value("2036").toString(), QString("utilities"));
        QCOMPARE(utf16.value("2013").toString(), QString("https://exiftool.org/"));

        const QJsonObject plus = ShowJson(Fixture("exiftool-PLUS.xmp"));
        QCOMPARE(plus.value("2045").toString(), QString("Phil Harvey"));
        QCOMPARE(plus.value("2046").toString(), QString("Phil Harvey"));
        QCOMPARE(plus.value("2010").toString(), QString::fromUtf8("Copyright \u00a9 2016 Phil Harvey"));

        // This sidecar only has to be read without error; its values are not checked.
        QCOMPARE(RunCli({"show", Fixture("exiftool-XMP.xmp")}).exitCode, 0);
        // Photos without XMP show their IIM and Exif, as exiftool -use MWG reads them.
        const QJsonObject iim = ShowJson(Fixture("exiftool-IPTC.jpg"));
        QCOMPARE(iim.value("2000").toString(), QString("A witty caption"));
        QCOMPARE(iim.value("2003").toString(), QString("ExifTool, Test, IPTC"));
        QCOMPARE(iim.value("2008").toString(), QString("Phil Harvey"));
        QCOMPARE(iim.value("2016").toString(), QString("Kingston"));
        QCOMPARE(iim.value("2018").toString(), QString("Ont"));
        const QJsonObject exif = ShowJson(Fixture("exiftool-ExifTool.tif"));
        QCOMPARE(exif.value("2000").toString(), QString("The picture caption"));
        QCOMPARE(exif.value("2008").toString(), QString("I'm the author"));
        QCOMPARE(exif.value("2010").toString(), QString("Copyright notice"));
    }

    void cartAndExport()
    {
        QTemporaryDir home, card;
        const QString preset = home.filePath("p.xmp");
        // The preset is saved without the data home; only cli() calls pass it.
        QCOMPARE(RunCli({"save", "--set", "2049=P", preset}).exitCode, 0);
        const auto cli = [&home](const QStringList& arguments) { return RunCli(arguments, {}, home.path()); };

        // Slots 1, 20 and 4 are filled and 4 is cleared again; clearing empty slot 5 still
        // succeeds. With the refusals and the clear of slot 3 below, only slots 1 and 20 stay
        // filled, which the listing and export checks rely on.
        QCOMPARE(cli({"cart", "put", "1", preset}).exitCode, 0);
        QCOMPARE(cli({"cart", "put", "20", preset}).exitCode, 0);
        QCOMPARE(cli({"cart", "put", "4", preset}).exitCode, 0);
        QCOMPARE(cli({"cart", "clear", "4"}).exitCode, 0);
        QCOMPARE(cli({"cart", "clear", "5"}).exitCode, 0); // already empty
        const Result missing = cli({"cart", "put", "2", home.filePath("none.xmp")});
        QCOMPARE(missing.exitCode, 1);
        // Only the message: diagnostics go to the system log, not the terminal.
        QCOMPARE(missing.err, QString("Unable to copy the preset file. The original file is not found. No such file or "
                                      "directory.\n"));
        // A photo is not a preset: refused, and the slot stays empty.
        QFile::copy(TAGWELL_TEST_DATA "/blank.jpg", home.filePath("photo.jpg"));
        const Result photo = cli({"cart", "put", "2", home.filePath("photo.jpg")});
        QCOMPARE(photo.exitCode, 1);
        QVERIFY2(photo.err.contains("Only presets (files named .xmp or .XMP) can be put into the cart."),
                 qPrintable(photo.err));
        // A refused put leaves no slot folder behind; slot folders are named by three-digit number
        // under the data home.
        QVERIFY(!QFileInfo::exists(home.filePath("Vexa/TagwellData/002")));
        // A name with a line break is listed on one line.
        const QString odd = home.filePath("two\nlines.xmp");
        QVERIFY(QFile::copy(preset, odd));
        QCOMPARE(cli({"cart", "put", "3", odd}).exitCode, 0);
        // The line break in the name is listed as \n, and two spaces separate the name from the
        // date.
        QVERIFY(cli({"cart"}).out.contains("\n03: two\\nlines.xmp  "));
        QCOMPARE(cli({"cart", "clear", "3"}).exitCode, 0);
        for (const QStringList& wrong :
             {QStringList{"cart", "put", "21", preset}, QStringList{"cart", "put", "0", preset},
              QStringList{"cart", "clear"}, QStringList{"cart", "list"}})
            QCOMPARE(cli(wrong).exitCode, 2);

        const Result listed = cli({"cart"});
        QCOMPARE(listed.exitCode, 0);
        const QStringList lines = listed.out.split('\n', Qt::SkipEmptyParts);
        // The listing has 20 lines, one per slot: a filled slot shows number, name, date and time,
        // an empty one only its number.
        QCOMPARE(lines.size(), 20);
        QVERIFY(QRegularExpression("^01: p\\.xmp  \\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$").match(lines[0]).hasMatch());
        QCOMPARE(lines[3], QString("04:"));
        // The JSON listing also has 20 rows, numbered from 1, so the last row is slot 20.
        const QJsonArray rows = QJsonDocument::fromJson(cli({"cart", "--json"}).out.toUtf8()).array();
        QCOMPARE(rows.size(), 20);
        QCOMPARE(rows[19].toObject().value("fileName").toString(), QString("p.xmp"));
        QCOMPARE(rows[19].toObject().value("number").toInt(), 20);

        // A folder that is no card is refused unless asked for as a folder.
        const Result refused = cli({"export", card.path()});
        // card is an ordinary folder, so plain export refuses it and creates nothing in it.
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.startsWith(card.path() + " is not a memory card: "), qPrintable(refused.err));
        QVERIFY(!QFileInfo::exists(card.filePath("PRIVATE")));
        const Result exported = cli({"export", "--to-folder", card.path()});
        // With --to-folder the two filled slots are written, and the message names the folder by
        // its last path part.
        QCOMPARE(exported.out, QString("Exporting completed. 2 presets written to %1. (Into an ordinary folder, not a "
                                       "memory card.)\n")
                                   .arg(QFileInfo(card.path()).fileName()));
        QCOMPARE(exported.exitCode, 0);
        // Exported files are named by three-digit slot number in the card's metadata folder.
        QCOMPARE(QDir(card.filePath("PRIVATE/VEXA/CAM_META")).entryList(QDir::Files),
                 QStringList({"IPTC_001.xmp", "IPTC_020.xmp"}));

        // An extra file in slot 20's folder makes that slot count as corrupted, and the export
        // fails naming slot 20.
        QFile junk(home.filePath("Vexa/TagwellData/020/junk"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.close();
        const Result corrupted = cli({"export", "--to-folder", card.path()});
        QCOMPARE(corrupted.exitCode, 1);
        QVERIFY(corrupted.err.contains("\" No: [20] \" is corrupted"));
        // A target folder that does not exist fails with code 1, even with --to-folder.
        QCOMPARE(cli({"export", "--to-folder", home.filePath("no-such-card")}).exitCode, 1);

        // Each listed volume is one line of exactly two tab-separated columns; an empty list
        // passes.
        const Result volumes = cli({"volumes"});
        QCOMPARE(volumes.exitCode, 0);
        for (const QString& line : volumes.out.split('\n', Qt::SkipEmptyParts))
            QCOMPARE(line.count('\t'), 1);
    }

    void referenceImage()
    {
        if (!QFile::exists(Fixture("IPTC-PhotometadataRef-Std2022.1.jpg")))
            QSKIP("the shared fixtures folder is absent");
        const QJsonObject photo = ShowJson(Fixture("IPTC-PhotometadataRef-Std2022.1.jpg"));
        QCOMPARE(photo.value("2000").toString(), QString("The description aka caption (ref2022.1)"));
        QCOMPARE(photo.value("2002").toString(), QString("The Headline (ref2022.1)"));
        QCOMPARE(photo.value("2003").toString(), QString("Keyword1ref2022.1, Keyword2ref2022.1, Keyword3ref2022.1"));
        QCOMPARE(photo.value("2004").toString(), QString("Person Shown 1 (ref2022.1), Person Shown 2 (ref2022.1)"));
        QCOMPARE(photo.value("2008").toString(), QString("Creator1 (ref2022.1)"));
        QCOMPARE(photo.value("2009").toString(), QString("Creator's Job Title  (ref2022.1)"));
        QCOMPARE(photo.value("2015").toString(), QString("Event Name (ref2022.1)"));
        QCOMPARE(photo.value("2020").toString(), QString("")); // "R22" is no country code
        QCOMPARE(photo.value("2024").toString(), QString("City (Location created1) (ref2022.1)"));
        QCOMPARE(photo.value("2029").toString(), QString("The Title (ref2022.1)"));
        QCOMPARE(photo.value("2038").toString(), QString("Creator's CI: City (ref2022.1)"));
        QCOMPARE(photo.value("2045").toString(), QString("Copyright Owner Name 1 (ref2022.1)"));
        // Several values are joined with ", " in one field.
        QCOMPARE(photo.value("2048").toString(), QString("25, 27, 30"));

        // The dump of the same metadata, read as a sidecar, gives the same form.
        QTemporaryDir dir;
        QVERIFY(QFile::copy(Fixture("IPTC-PhotometadataRef-Std2022.1.xml"), dir.filePath("dump.xmp")));
        // Comparing whole objects makes every field, filled or empty, match between the photo and
        // its XML dump.
        QCOMPARE(ShowJson(dir.filePath("dump.xmp")), photo);
    }
};

// QTEST_GUILESS_MAIN runs the tests with a core application and no GUI; the .moc include supplies
// the meta-object code for the class declared in this .cpp file.
QTEST_GUILESS_MAIN(IPTCCommandLineTest)
#include "IPTCCommandLineTest.moc"
