#pragma once

#include <cstdint>
#include <string>
#include <utility>

// Why reading or writing a file failed, as every layer passes it up: a code,
// and what it concerns. The sentence for the user is made where it is shown,
// so that no logic ever compares texts and every language gets its own.
enum class XpErrorCode : uint8_t {
    None = 0,
    CannotOpen, // value: errno of opening or reading a file
    System, // value: errno of any other call
    NotRegularFile,
    NotAPhoto,
    NotXmpDocument,
    FileTooLarge, // value: the file's size in bytes
    XmpTooLarge,
    NoXmp,
    XmpCutCharacter,
    XmpNotUtf8,
    XmpForbiddenCharacter,
    XmpMalformed, // value: the toolkit's error number
    XmpTooDeep,
    XmpTooManyProperties,
    XmpTooManyNamespaces,
    XmpDocumentType,
    XmpNoMemory,
    XmpNotSerializable,
    ReaderNoMemory,
    ReaderStopped, // value: the signal, if any; detail: how it stopped ("killed")
    ReaderTimedOut, // value: the limit in seconds
    ReaderFailed, // it broke off its answer
    ReaderMissing, // detail: the reader program's path
    ReaderNotStarted, // value: errno
    Last = ReaderNotStarted,
};

struct XpError {
    XpErrorCode code = XpErrorCode::None;
    int64_t value = 0;
    std::string detail;

    bool ok() const { return code == XpErrorCode::None; }

    XpError() = default;
    XpError(XpErrorCode c, int64_t v = 0, std::string d = std::string()) : code(c), value(v), detail(std::move(d)) { }
};
