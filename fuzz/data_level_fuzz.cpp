// The level table loader on arbitrary bytes, then a level-up walk over what it kept.
#include "core/CharacterData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto profile = CharacterData::createDetached();
    profile->loadExpTableBuffer(reinterpret_cast<const char*>(data), size);
    int level = 0, exp = 0, percent = 0;
    profile->addExp(1 << 30, level, exp, percent);
    return 0;
}
