// libFuzzer target: any bytes as the IIM records of a photo, decoded into
// form texts.
#include <cstdint>
#include <string>

#include "IPTCIimReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    IPTCFieldTexts texts;
    IPTCIimReader::decode(std::string(reinterpret_cast<const char*>(data), size), texts);
    return 0;
}
