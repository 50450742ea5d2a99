// The save-file reader on arbitrary bytes.
#include "core/CharacterData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto profile = CharacterData::createDetached();
    profile->readProfileBuffer(reinterpret_cast<const char*>(data), size);
    // Nothing is checked after the read, so buildProfile also runs on whatever a bad input left
    // behind.
    profile->buildProfile();
    return 0;
}
