// libFuzzer target: any bytes through the kind recogniser and the bounded
// JPEG, TIFF and Photoshop-resource readers, as a file from a card reaches
// them.
#include <cstdint>
#include <string>

#include "XpPhotoReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XpPhotoBlocks blocks;
    XpError error;
    if (XpPhotoReader::ReadMemory(data, size, blocks, error)) {
        if (blocks.xmp.size() > XpPhotoReader::kMaxXmpBytes ||
            blocks.xmpExtended.size() > XpPhotoReader::kMaxXmpBytes ||
            blocks.iim.size() > XpPhotoReader::kMaxIimBytes || blocks.iimFirstBlock > blocks.iim.size())
            __builtin_trap();
    }
    return 0;
}
