// libFuzzer target: the settings-file reader.
#include "fuzztargets.h"

// libFuzzer calls this once before any input, so the shared setup runs a single time.
extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    brimvale::fuzz::Initialize((*argv)[0]);
    return 0;
}

// Each input goes whole to the settings reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return brimvale::fuzz::SettingsText(data, size);
}
