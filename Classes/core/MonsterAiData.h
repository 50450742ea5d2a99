#pragma once

#include <string>

/// One action row of a monster AI.
struct MonsterAiData {
    std::string name;
    float probability = 0;
    float speed = 0;
    float action = 0;
    float maxLoopTime = 0;
    float minLoopTime = 0;
};
