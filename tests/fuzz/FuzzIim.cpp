// libFuzzer target: any bytes as the IIM records of a photo, decoded into
// field values.
#include <cstdint>
#include <string>

#include "IPTCIimReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    IPTCFieldValues values;
    IPTCIimReader::decode(std::string(reinterpret_cast<const char*>(data), size), values);
    return 0;
}
