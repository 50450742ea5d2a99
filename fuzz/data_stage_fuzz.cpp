// The stage table loader on arbitrary bytes, for every stage.
#include "core/VorlakGameStage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (int stage = 0; stage < VorlakGameStage::STAGE_COUNT; ++stage)
        VorlakGameStage::loadScriptBuffer(reinterpret_cast<const char*>(data), size, stage);
    VorlakGameStage::_phases.clear();
    return 0;
}
