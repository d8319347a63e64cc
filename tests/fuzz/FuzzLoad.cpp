// libFuzzer target: any bytes, saved under one file extension, go through
// XMPMetaFile::Load and every value getter. Built once per kind of file.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "XMPMetaFile.h"

namespace {

const std::string& InputPath()
{
    static const std::string path = [] {
        char folder[] = "/tmp/tagwell-fuzz-XXXXXX";
        if (!mkdtemp(folder))
            abort();
        static const std::string created(folder);
        atexit([] { std::filesystem::remove_all(created); });
        return created + "/input" TAGWELL_FUZZ_EXTENSION;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(InputPath().c_str(), "wb");
    if (!file)
        abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    static XMPMetaFile meta;
    if (meta.Load(InputPath().c_str()).ok()) {
        XpString value;
        int number = 0;
        for (int type = 0; type <= 58; ++type) {
            meta.GetValue(type, value);
            meta.GetIntValue(type, number);
        }
        meta.Clear();
    }
    return 0;
}
