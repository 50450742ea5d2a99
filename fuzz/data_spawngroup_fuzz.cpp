// The spawn-group loader on arbitrary bytes.
#include "core/VorlakGameDataMonster.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VorlakGameDataMonster::loadSpawnGroupBuffer(reinterpret_cast<const char*>(data), size);
    // Clears what the static loader kept, so one input's groups do not carry over into the next.
    VorlakGameDataMonster::clearTables();
    return 0;
}
