// The monster-AI loader on arbitrary bytes, then a few picks of every AI it read.
#include "core/MonsterAi.h"
#include "core/MonsterAiDataManager.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MonsterAiDataManager::loadBuffer(reinterpret_cast<const char*>(data), size);
    for (const auto& group : MonsterAiDataManager::monsterAi) {
        MonsterAi ai;
        ai.loadAiData(group.first);
        for (int i = 0; i < 4; ++i)
            ai.update();
    }
    MonsterAiDataManager::destroyData();
    return 0;
}
