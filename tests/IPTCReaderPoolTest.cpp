// The reader helpers under real faults: a helper killed or stopped while it
// reads, a memory limit the parser runs into, a helper that is missing.
// Each costs one photo's answer; every other photo is read.
#include <QtTest>

#include <signal.h>

#include <memory>
#include <string>

#include "IPTCFieldId.h"
#include "IPTCMessages.h"
#include "IPTCReaderMessage.h"
#include "IPTCReaderPool.h"
#include "MetadataFiles.h"

namespace {

// Returns the full path of the written file, or an empty QString if it could not be opened for
// writing; callers append the result to their path lists without checking it.
QString Write(const QTemporaryDir& dir, const QString& name, const std::string& content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content.data(), qint64(content.size()));
    return file.fileName();
}

// Each photo's only field is its headline, so reading IPTCFieldId::kHeadline back shows which
// photo's answer ended up at which index.
std::string Photo(const std::string& headline)
{
    return JpegWithXmp(XmpDocument("<photoshop:Headline>" + headline + "</photoshop:Headline>"));
}

// 110,000 array items in a 2 MiB packet: about 90 MB for the parser.
std::string HungryPhoto()
{
    // Each item "<rdf:li>v</rdf:li>" is 18 bytes, so 110,000 of them make 1,980,000 bytes of bag,
    // which is where the packet's size comes from.
    std::string items;
    for (int i = 0; i < 110000; ++i)
        items += "<rdf:li>v</rdf:li>";
    // The bag goes into a TIFF-built packet; the test writes these bytes under a .dng name.
    return TiffBuilder::WithPacket(XmpDocument("<dc:subject><rdf:Bag>" + items + "</rdf:Bag></dc:subject>")).Build();
}

// Holds the answers in the order the callback delivered them: order[k] is the path index of the
// k-th answer and data[k] is its result. This lets a test check the count, the order and the
// content separately.
struct Answers {
    QList<qsizetype> order;
    QList<IPTCPhotoData> data;
};

// The tests read answers.data right after this returns, so they expect run to deliver every answer
// before it returns; the callback captures answers by reference for that reason.
Answers Run(IPTCReaderPool::Options options, const QStringList& paths)
{
    Answers answers;
    IPTCReaderPool pool(std::move(options));
    pool.run(paths, nullptr, [&](qsizetype index, const IPTCPhotoData& data) {
        answers.order << index;
        answers.data << data;
    });
    return answers;
}

} // namespace

class IPTCReaderPoolTest : public QObject {
    Q_OBJECT

private slots:
    void aHelperKilledOrStoppedCostsOnePhoto()
    {
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 0; i < 8; ++i)
            paths << Write(dir, QString("IMG_%1.jpg").arg(i), Photo("Shot " + std::to_string(i)));
        IPTCReaderPool::Options options;
        // With two jobs the other helper keeps reading while one is killed or stopped. The
        // one-second limit is the figure the timeout message quotes back.
        options.jobs = 2;
        options.seconds = 1;
        options.queue = 1; // the file handed over is the one being read
        // The hook gets the helper's pid and the path index just handed to it. Because the queue
        // is 1, the signal reaches the helper while it reads that very file, so exactly that index
        // fails.
        options.onHandOver = [](pid_t helper, qsizetype index) {
            // SIGKILL ends the helper at once, which the pool reports as "stopped: killed".
            if (index == 2)
                ::kill(helper, SIGKILL);
            if (index == 5)
                ::kill(helper, SIGSTOP); // never answers
        };
        const Answers answers = Run(options, paths);
        // Both faults happen while two helpers run in parallel, yet answers must still arrive as 0
        // through 7: results are delivered in path order, not in the order they finish.
        QCOMPARE(answers.order, (QList<qsizetype>{0, 1, 2, 3, 4, 5, 6, 7}));
        for (int i = 0; i < 8; ++i) {
            const IPTCPhotoData& data = answers.data[i];
            if (i == 2) {
                QCOMPARE(IPTCMessages::cause(data.error), QString("The reader stopped: killed."));
            } else if (i == 5) {
                QCOMPARE(IPTCMessages::cause(data.error), QString("The reader took longer than 1 s."));
            } else {
                QVERIFY2(data.ok(), qPrintable(IPTCMessages::cause(data.error)));
                QCOMPARE(data.xmp.at(IPTCFieldId::kHeadline), QStringList{QString("Shot %1").arg(i)});
            }
            // Cross-checks ok() for every index: only 2 and 5 fail, so the helpers that replaced
            // them read everything that followed.
            QCOMPARE(data.ok(), i != 2 && i != 5);
        }
    }

    // With files queued in a helper, only the one it was reading is lost;
    // the others go to its successor.
    void queuedFilesSurviveTheirHelper()
    {
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 0; i < 12; ++i)
            paths << Write(dir, QString("IMG_%1.jpg").arg(i), Photo("Shot " + std::to_string(i)));
        IPTCReaderPool::Options options;
        // With one helper holding up to four files, several may be queued in it when index 3 is
        // handed over. Which file it was reading is not fixed, so the test only requires that the
        // lost one is at most 3.
        options.jobs = 1;
        options.queue = 4;
        // The flag sits behind a shared_ptr so that every copy of the lambda, inside options and
        // inside the pool, sees the same flag. Only the first hand-over of index 3 kills; if index
        // 3 is handed to the successor, it is left alone.
        auto killed = std::make_shared<bool>(false);
        options.onHandOver = [killed](pid_t helper, qsizetype index) {
            if (index == 3 && !*killed) {
                *killed = true;
                ::kill(helper, SIGKILL);
            }
        };
        const Answers answers = Run(options, paths);
        QCOMPARE(answers.order.size(), 12);
        int lost = 0;
        for (int i = 0; i < 12; ++i) {
            // Even with a helper replaced partway through, answers must come back as 0 through 11.
            QCOMPARE(answers.order[i], qsizetype(i));
            if (!answers.data[i].ok()) {
                ++lost;
                QVERIFY(i <= 3);
                QCOMPARE(IPTCMessages::cause(answers.data[i].error), QString("The reader stopped: killed."));
            } else {
                QCOMPARE(answers.data[i].xmp.at(IPTCFieldId::kHeadline), QStringList{QString("Shot %1").arg(i)});
            }
        }
        // Exactly one photo is lost; the files still queued in the killed helper were read by its
        // successor.
        QCOMPARE(lost, 1);
    }

    void theMemoryLimitStopsOnlyTheHungryPhoto()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer reserves more address space than any such limit allows");
#endif
        QTemporaryDir dir;
        const QStringList paths{Write(dir, "small.jpg", Photo("Small")), Write(dir, "hungry.dng", HungryPhoto()),
                                Write(dir, "after.jpg", Photo("After"))};
        IPTCReaderPool::Options generous;
        // This control run with default options shows that the hungry file reads fine by itself,
        // so the failure below comes from the tight limit and not from a broken file.
        QVERIFY2(Run(generous, {paths[1]}).data[0].ok(), "the packet must be readable with the usual limit");

        IPTCReaderPool::Options tight;
        // A single job reads the three files in path order, so after.jpg is read only after
        // hungry.dng has failed.
        tight.jobs = 1;
        // 72 shifted left by 20 is 75,497,472 bytes, or 72 MiB. A helper that starts at about 54
        // MiB then has roughly 18 MiB left, far below the roughly 90 MB the hungry packet needs.
        tight.memoryBytes = quint64(72) << 20; // the helper starts in about 54 MiB
        const Answers answers = Run(tight, paths);
        QVERIFY(answers.data[0].ok());
        QVERIFY(!answers.data[1].ok());
        QCOMPARE(IPTCMessages::cause(answers.data[1].error), QString("There was not enough memory to read its XMP."));
        // The photo after the failed one is still read, so the memory failure costs only that
        // photo.
        QCOMPARE(answers.data[2].xmp.at(IPTCFieldId::kHeadline), QStringList{"After"});
    }

    void aMissingHelperIsNamed()
    {
        IPTCReaderPool::Options options;
        // No program exists at this path, so no helper can be started.
        options.program = "/nonexistent/tagwell-reader";
        const Answers answers = Run(options, {"/tmp/a.jpg", "/tmp/b.jpg"});
        // Every path still gets one answer, even though no helper ever ran.
        QCOMPARE(answers.order.size(), 2);
        // The second path carries the same named cause, not just the first one tried.
        QCOMPARE(IPTCMessages::cause(answers.data[1].error),
                 QString("Tagwell's photo reader is missing: /nonexistent/tagwell-reader."));
    }

    // Answers come from a process that reads hostile files: anything but a
    // well-formed answer is refused.
    void messagesAreCheckedToTheByte()
    {
        IPTCPhotoData data;
        data.hasXmp = true;
        // The trailing space and the non-ASCII letter must both survive the round trip unchanged.
        data.xmp[IPTCFieldId::kHeadline] = QStringList{"Zürich "};
        // List items whole, a comma inside one included.
        data.iim[IPTCFieldId::kKeywords] = QStringList{"Washington, D.C.", "USA"};
        data.hasIim = true;
        data.iimStale = true;
        data.exif[IPTCFieldId::kCreator] = QStringList{"Cam"};
        // takeFrame returns 1 when it found a whole frame, removes that frame from the stream and
        // puts its body into payload. An empty stream afterwards shows that encodeAnswer wrote
        // exactly one frame.
        QByteArray stream = IPTCReaderMessage::encodeAnswer(data);
        QByteArray payload;
        QCOMPARE(IPTCReaderMessage::takeFrame(stream, payload), 1);
        QVERIFY(stream.isEmpty());
        IPTCPhotoData back;
        QVERIFY(IPTCReaderMessage::decodeAnswer(payload, back));
        QCOMPARE(back.xmp, data.xmp);
        QCOMPARE(back.iim, data.iim);
        QCOMPARE(back.exif, data.exif);
        // hasIim and iimStale are flags outside the field maps, so they are checked on their own.
        QVERIFY(back.hasIim && back.iimStale);

        // Returns a copy of the valid payload with one byte overwritten, so each broken case
        // differs from a good message in only that byte.
        const auto withByte = [&](qsizetype at, char value) {
            QByteArray changed = payload;
            changed[at] = value;
            return changed;
        };
        const QList<QByteArray> broken{
            QByteArray(),
            payload.left(payload.size() - 1), // cut short
            payload + 'x', // trailing bytes
            withByte(0, 'R'), // a request, not an answer
            withByte(1, char(0xFF)), // no such error code
            withByte(2, 2), // hasXmp is 0 or 1
            withByte(3, 3), // the IIM's state is 0, 1 or 2
            withByte(payload.size() - 7, char(0x7F)), // a text longer than the message
            withByte(payload.size() - 12, 3), // no such source
            withByte(payload.size() - 41, 5), // more items than it holds
        };
        // decodeAnswer must refuse every entry; the failure message prints the offending bytes as
        // hex so the case can be identified.
        for (const QByteArray& bad : broken)
            QVERIFY2(!IPTCReaderMessage::decodeAnswer(bad, back), bad.toHex().constData());

        QByteArray huge("\xFF\xFF\xFF\x7F", 4);
        // A header naming a frame this large is refused outright with -1 instead of waiting for
        // more bytes.
        QCOMPARE(IPTCReaderMessage::takeFrame(huge, payload), -1);
        QByteArray partial = IPTCReaderMessage::encodeAnswer(data).left(10);
        // The first ten bytes of a valid frame give 0: not yet complete. So takeFrame has three
        // results: 1 for a frame taken, 0 to wait for more, -1 to refuse.
        QCOMPARE(IPTCReaderMessage::takeFrame(partial, payload), 0);

        IPTCReaderMessage::Request request;
        request.path = "/photos/caf\xE9.jpg";
        request.allFields = false;
        // With allFields false, only the listed fields are requested, and that list must
        // round-trip too.
        request.only = {IPTCFieldId::kHeadline};
        QByteArray frame = IPTCReaderMessage::encodeRequest(request);
        QCOMPARE(IPTCReaderMessage::takeFrame(frame, payload), 1);
        IPTCReaderMessage::Request decoded;
        QVERIFY(IPTCReaderMessage::decodeRequest(payload, decoded));
        QCOMPARE(decoded.path, request.path);
        QCOMPARE(decoded.only, request.only);
        // As with answers, a single byte after a valid request makes it invalid.
        QVERIFY(!IPTCReaderMessage::decodeRequest(payload + QByteArray(1, '\0'), decoded));
    }
};

QTEST_GUILESS_MAIN(IPTCReaderPoolTest)
#include "IPTCReaderPoolTest.moc"
