// The hero table loader on arbitrary bytes.
#include "core/VorlakGameDataPlayer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VorlakGameDataPlayer::loadScriptBuffer(reinterpret_cast<const char*>(data), size);
    VorlakGameDataPlayer::_playerStatsUniq.clear();
    return 0;
}
