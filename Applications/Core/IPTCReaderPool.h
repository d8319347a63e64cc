#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

#include "IPTCPhotoData.h"
#include "IPTCPhotoWriter.h"

// Reads files in helper processes (tagwell-reader), one per core, each
// under a memory limit and a time limit per file; writes presets into
// photos there too. A helper that crashes,
// hangs or runs out of memory costs the file it was reading one
// "unreadable" answer and is replaced; the caller's process, its window
// and its report go on.
class IPTCReaderPool {
public:
    struct Options {
        int jobs = 0; // helpers at once; 0: one per core
        quint64 memoryBytes = quint64(256) << 20;
        int seconds = 5; // for one file
        // Files handed to a helper ahead of its answers, so that it never
        // waits for the next; the first one handed over is the one it reads.
        int queue = 4;
        QByteArray program; // empty: the helper installed with Tagwell
        // Called as each file is handed to a helper (for tests that
        // stop or kill it at a known point).
        std::function<void(pid_t helper, qsizetype index)> onHandOver;
    };

    // Called once per path, in the order of the paths, as answers arrive.
    using Done = std::function<void(qsizetype index, const IPTCPhotoData& data)>;

    IPTCReaderPool();
    explicit IPTCReaderPool(Options options);
    ~IPTCReaderPool();
    IPTCReaderPool(const IPTCReaderPool&) = delete;
    IPTCReaderPool& operator=(const IPTCReaderPool&) = delete;

    // Reads every path; with only, just those fields of XMP. False when
    // cancel was set before the end (the answers so far were given).
    bool run(const QStringList& paths, const QList<int>* only, const Done& done,
             const std::atomic<bool>* cancel = nullptr);
    // The same for files read already: contents[i] holds the bytes of the
    // file named paths[i], and the helpers never open a file.
    bool runContents(const QStringList& paths, const QList<QByteArray>& contents, const QList<int>* only,
                     const Done& done);

    // Writes a preset into every photo (IPTCPhotoWriter::apply), one photo
    // at a time in each helper, under the same limits; a helper that dies
    // leaves its photo as it was and the photo is skipped with the cause.
    using Applied = std::function<void(qsizetype index, const IPTCPhotoWriter::Outcome& outcome)>;
    bool apply(const QStringList& paths, const IPTCPhotoWriter::Request& request, const Applied& done,
               const std::atomic<bool>* cancel = nullptr);

    // The limits of helpers that write: a whole photo in memory, and time
    // for a slow card.
    static Options writerOptions();

    // One file, in one helper.
    static IPTCPhotoData readOne(const QString& path, const QList<int>* only = nullptr);
    // The helper installed beside the running program.
    static QByteArray helperProgram();

private:
    bool runItems(const QStringList& paths, const QList<QByteArray>* contents, const QList<int>* only, const Done& done,
                  const std::atomic<bool>* cancel);

    Options m_options;
};
