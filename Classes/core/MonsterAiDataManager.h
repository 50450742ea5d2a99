#pragma once

#include "core/MonsterAiData.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

/// The monster-AI table "scripts/monsterAi.xml": action rows grouped by AI name, in file order.
class MonsterAiDataManager {
public:
    /// Loads the table unless it is already filled; true when this call loaded it.
    static bool loadData();
    static bool loadBuffer(const char* data, size_t size);
    static void destroyData();
    /// The rows of an AI, or null; never adds a group.
    static const std::vector<MonsterAiData>* find(const std::string& name);

    static std::map<std::string, std::vector<MonsterAiData>> monsterAi;
};
