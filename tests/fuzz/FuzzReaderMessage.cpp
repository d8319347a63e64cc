// libFuzzer target: any bytes as what a reader helper sends back, and as
// a request, through the frame reader and both decoders.
#include <cstdint>

#include "IPTCReaderMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray stream(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray payload;
    while (IPTCReaderMessage::takeFrame(stream, payload) == 1) {
        IPTCPhotoData answer;
        if (IPTCReaderMessage::decodeAnswer(payload, answer)) {
            // What decodes must encode to the same bytes' meaning again.
            QByteArray again = IPTCReaderMessage::encodeAnswer(answer);
            QByteArray back;
            IPTCPhotoData reread;
            if (IPTCReaderMessage::takeFrame(again, back) != 1 || !IPTCReaderMessage::decodeAnswer(back, reread) ||
                reread.xmp != answer.xmp || reread.iim != answer.iim || reread.exif != answer.exif ||
                reread.hasIim != answer.hasIim || reread.iimStale != answer.iimStale ||
                reread.error.code != answer.error.code || reread.error.value != answer.error.value ||
                reread.error.detail != answer.error.detail)
                __builtin_trap();
        }
        IPTCReaderMessage::Request request;
        IPTCReaderMessage::decodeRequest(payload, request);
    }
    return 0;
}
