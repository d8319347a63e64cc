// tagwell-reader: reads files for Tagwell in a process of its own, and
// writes presets into photos there. It takes
// one request at a time on standard input and answers on standard output
// (IPTCReaderMessage); Tagwell limits its memory and its time, so that a
// file that crashes or stalls a parser costs only this process.
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "IPTCFileName.h"
#include "IPTCMessages.h"
#include "IPTCPhotoReader.h"
#include "IPTCPhotoWriter.h"
#include "IPTCReaderMessage.h"
#include "XpDescriptor.h"

namespace {

// CPU time for one file, counted from now: a backstop for a parser that
// spins while Tagwell's own clock is not looking.
void LimitCpuForOneFile()
{
    constexpr rlim_t kSecondsPerFile = 6;
    rusage usage{};
    rlimit limit{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0 || ::getrlimit(RLIMIT_CPU, &limit) != 0)
        return;
    const rlim_t used = rlim_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1;
    limit.rlim_cur = used + kSecondsPerFile;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_cur > limit.rlim_max)
        limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_CPU, &limit);
}

} // namespace

int main()
{
    QByteArray input;
    char chunk[4096];
    for (;;) {
        QByteArray payload;
        const int taken = IPTCReaderMessage::takeFrame(input, payload);
        if (taken < 0)
            return 2;
        if (taken == 0) {
            const ssize_t got = ::read(0, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return 0;
            input.append(chunk, got);
            continue;
        }
        if (IPTCReaderMessage::isApply(payload)) {
            QByteArray path;
            IPTCPhotoWriter::Request apply;
            if (!IPTCReaderMessage::decodeApply(payload, path, apply))
                return 2;
            LimitCpuForOneFile();
            IPTCPhotoWriter::Outcome outcome;
            try {
                outcome = IPTCPhotoWriter::apply(IPTCFileName::decode(path), apply);
            } catch (const std::bad_alloc&) {
                // The photo is as it was: nothing is swapped in before the end.
                outcome.status = IPTCPhotoWriter::Status::Skipped;
                outcome.cause = IPTCMessages::cause(XpError(XpErrorCode::ReaderNoMemory));
            }
            const QByteArray answer = IPTCReaderMessage::encodeOutcome(outcome);
            if (!XpWriteAll(1, answer.constData(), size_t(answer.size())))
                return 1;
            continue;
        }
        IPTCReaderMessage::Request request;
        if (!IPTCReaderMessage::decodeRequest(payload, request))
            return 2;
        LimitCpuForOneFile();
        IPTCPhotoData data;
        try {
            const QList<int>* only = request.allFields ? nullptr : &request.only;
            const QString name = IPTCFileName::decode(request.path);
            data = request.inMemory ? IPTCPhotoReader::readBytes(name, request.content, only)
                                    : IPTCPhotoReader::read(name, only);
        } catch (const std::bad_alloc&) {
            data = IPTCPhotoData::failure(XpError(XpErrorCode::ReaderNoMemory));
        }
        const QByteArray answer = IPTCReaderMessage::encodeAnswer(data);
        if (!XpWriteAll(1, answer.constData(), size_t(answer.size())))
            return 1;
    }
}
