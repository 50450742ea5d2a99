/*
 * Reads the phases of one stage from the stage table into a static map keyed by phase number. Each
 * load clears the map, walks all rows and keeps those whose stage number matches, so the map holds
 * one stage at a time. getStageData loads and then copies the map, which lets the caller's stage
 * outlive the next load.
 */
#include "core/VorlakGameStage.h"

#include "core/ScriptFile.h"
#include "core/VorlakGameDataMonster.h"

#include <pugixml.hpp>

namespace {

const char* const kStageTable = "scripts/stage.xml";

// A missing or blank attribute gives 0, the value readPhases takes as an empty slot.
uint16_t monsterAttribute(const pugi::xml_node& row, const char* name)
{
    const char* text = row.attribute(name).as_string();
    if (!*text)
        return 0;
    return static_cast<uint16_t>(VorlakGameDataMonster::monsterID(text));
}

void readPhases(const pugi::xml_document& doc, int stageIndex)
{
    // The table counts stages from 1, so index 0 selects rows with div1 of 1. The wider type keeps
    // the addition from overflowing.
    const long long stageNumber = static_cast<long long>(stageIndex) + 1;
    for (pugi::xml_node row : doc.child("dataroot").children()) {
        if (row.type() != pugi::node_element)
            continue;
        if (ScriptFile::toInt(row.attribute("div1").value()) != stageNumber)
            continue;
        STAGE_PHASE p;
        p.boss = row.attribute("boss").as_int() == 1;
        p.clear = static_cast<int16_t>(row.attribute("clear").as_int());
        p.store1 = row.attribute("store1").as_int() == 1;
        p.store2 = row.attribute("store2").as_int() == 1;
        // The caps and weights are narrowed to 8 bits: 300 in the table would be stored as 44.
        p.mobmax = static_cast<uint8_t>(row.attribute("mobmax").as_int());
        p.mobland = static_cast<uint8_t>(row.attribute("mobland").as_int());
        p.mobfly = static_cast<uint8_t>(row.attribute("mobfly").as_int());
        p.per = static_cast<uint16_t>(row.attribute("per").as_int());
        p.tr1 = monsterAttribute(row, "tr1");
        p.tr2 = monsterAttribute(row, "tr2");
        // The first empty slot ends the list, whatever follows it.
        uint16_t* mobs[] = {&p.m1, &p.m2, &p.m3, &p.m4, &p.m5, &p.m6};
        uint8_t* rates[] = {&p.r1, &p.r2, &p.r3, &p.r4, &p.r5, &p.r6};
        static const char* const mobNames[] = {"m1", "m2", "m3", "m4", "m5", "m6"};
        static const char* const rateNames[] = {"r1", "r2", "r3", "r4", "r5", "r6"};
        for (int k = 0; k < 6; ++k) {
            *mobs[k] = monsterAttribute(row, mobNames[k]);
            // Later slots keep their default id and weight of 0: with m3 blank, a filled m4 is
            // never read.
            if (*mobs[k] == 0)
                break;
            *rates[k] = static_cast<uint8_t>(row.attribute(rateNames[k]).as_int());
        }
        // The row's div2 becomes the map key, so play order follows that number and not the order
        // of rows in the file.
        VorlakGameStage::insertPhase(row.attribute("div2").as_int(), p);
    }
}

} // namespace

std::map<int, STAGE_PHASE> VorlakGameStage::_phases;

// Slots count from 1, unlike the zero-based loop that fills them.
uint16_t STAGE_PHASE::mob(int k) const
{
    switch (k) {
    case 1: return m1;
    case 2: return m2;
    case 3: return m3;
    case 4: return m4;
    case 5: return m5;
    case 6: return m6;
    default: return 0;
    }
}

uint8_t STAGE_PHASE::rate(int k) const
{
    switch (k) {
    case 1: return r1;
    case 2: return r2;
    case 3: return r3;
    case 4: return r4;
    case 5: return r5;
    case 6: return r6;
    default: return 0;
    }
}

void VorlakGameStage::loadScriptXML(int stageIndex)
{
    // Cleared before the file is opened, so a failed load leaves no phases of the previous stage
    // behind.
    _phases.clear();
    pugi::xml_document doc;
    if (!ScriptFile::loadXml(kStageTable, doc))
        return;
    readPhases(doc, stageIndex);
}

bool VorlakGameStage::loadScriptBuffer(const char* data, size_t size, int stageIndex)
{
    _phases.clear();
    pugi::xml_document doc;
    if (!ScriptFile::parseXml(data, size, doc, kStageTable))
        return false;
    readPhases(doc, stageIndex);
    return true;
}

// An unusable table shows up as empty phases in out, not in the return value, so callers that need
// phases must check the map.
bool VorlakGameStage::getStageData(int stageIndex, VORLAK_STAGE_DATA& out)
{
    loadScriptXML(stageIndex);
    out.phases = _phases;
    out.items.clear();
    return true;
}

void VorlakGameStage::insertPhase(int key, const STAGE_PHASE& phase)
{
    _phases.emplace(key, phase);
}
