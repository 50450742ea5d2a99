#pragma once

#include "Framework/RandomProbability.h"
#include "core/MonsterAiData.h"

#include <string>
#include <vector>

/// A monster's weighted choice of its next action, with how long and how fast to do it.
class MonsterAi {
public:
    /// Copies the named AI's rows and their weights; true when it has no actions afterwards.
    bool loadAiData(const std::string& name);
    /// Picks the next action; 0 (nothing changed) without actions.
    int update();

    int getLoopFrames() const { return loopFrames; }
    float getSpeed() const { return speed; }
    const std::vector<MonsterAiData>& getActions() const { return actions; }
    RandomProbability& getProbability() { return probability; }

private:
    RandomProbability probability;
    int loopFrames = 0;
    float speed = 0;
    std::vector<MonsterAiData> actions;
};
