#pragma once

#include <QByteArray>
#include <QList>

#include "IPTCPhotoData.h"
#include "IPTCPhotoWriter.h"

// The messages between Tagwell and its reader helper. Each is a frame: a
// 32-bit little-endian length, then that many bytes. A request names one
// file (and the fields wanted); the answer carries its IPTCPhotoData.
// Everything is bounded and checked, as the answer comes from a process
// that reads hostile files.
class IPTCReaderMessage {
public:
    static constexpr quint32 kMaxFrameBytes = 4 << 20;

    struct Request {
        QByteArray path; // the file name's bytes
        bool allFields = true;
        QList<int> only; // when not allFields
        // A file Tagwell has read already (a card's preset): its bytes,
        // parsed as the file named path would be.
        bool inMemory = false;
        QByteArray content;
    };

    static QByteArray encodeRequest(const Request& request);
    static bool decodeRequest(const QByteArray& payload, Request& request);
    static QByteArray encodeAnswer(const IPTCPhotoData& data);
    static bool decodeAnswer(const QByteArray& payload, IPTCPhotoData& data);

    // Writing a preset into one photo (IPTCPhotoWriter), and its outcome.
    static bool isApply(const QByteArray& payload);
    static QByteArray encodeApply(const QByteArray& path, const IPTCPhotoWriter::Request& request);
    static bool decodeApply(const QByteArray& payload, QByteArray& path, IPTCPhotoWriter::Request& request);
    static QByteArray encodeOutcome(const IPTCPhotoWriter::Outcome& outcome);
    static bool decodeOutcome(const QByteArray& payload, IPTCPhotoWriter::Outcome& outcome);

    // The payload of the first whole frame in buffer, removed from it.
    // Returns 1 when one was taken, 0 when more bytes are needed, -1 when
    // the buffer cannot hold a valid frame.
    static int takeFrame(QByteArray& buffer, QByteArray& payload);
};
