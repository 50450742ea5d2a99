#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

/// One phase of a stage: kill quota, boss and merchant flags, caps, six weighted monsters, two traps.
struct STAGE_PHASE {
    int16_t clear = 0;
    bool boss = false;
    bool store1 = false;
    bool store2 = false;
    uint8_t mobmax = 0;
    uint8_t mobland = 0;
    uint8_t mobfly = 0;
    uint16_t m1 = 0, m2 = 0, m3 = 0, m4 = 0, m5 = 0, m6 = 0;
    uint8_t r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, r6 = 0;
    uint16_t tr1 = 0, tr2 = 0;
    uint16_t per = 0;

    /// Monster id of spawn slot k (1-6); 0 outside.
    uint16_t mob(int k) const;
    /// Weight of spawn slot k (1-6); 0 outside.
    uint8_t rate(int k) const;
};

/// A stage as the battle manager plays it: phases in ascending key order.
struct VORLAK_STAGE_DATA {
    std::map<int, STAGE_PHASE> phases;
    std::vector<int> items;
};

/// The stage table "scripts/stage.xml", read again on every load.
class VorlakGameStage {
public:
    static constexpr int STAGE_COUNT = 6;

    /// Loads the phases of one stage (0-based) into `_phases`; empty when the file is unusable.
    static void loadScriptXML(int stageIndex);
    /// The same from a buffer; false when it does not parse.
    static bool loadScriptBuffer(const char* data, size_t size, int stageIndex);
    /// Loads the stage and copies its phases into out. Always true.
    static bool getStageData(int stageIndex, VORLAK_STAGE_DATA& out);
    /// A key that is already present keeps its first phase.
    static void insertPhase(int key, const STAGE_PHASE& phase);

    static std::map<int, STAGE_PHASE> _phases;
};
