/*
 * Checks that a list of timed statuses keeps its order and contents when it is edited from inside
 * its own walk. Entries can be added, erased by status or erased while being visited; the walk
 * then reaches new entries, skips erased ones and keeps its reference to the current entry valid.
 * One table of cases covers the edits, and a separate test covers the remaining time.
 */
#include "objects/monster/MonsterStatusList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using S = MONSTER_STATUS::VALUES;

// The list is taken by non-const reference because a walk hands out entries that can be changed.
std::vector<S> order(MonsterStatusList& list)
{
    std::vector<S> seen;
    list.walk([&](MONSTER_STATUS_INFO& e) { seen.push_back(e.status); });
    return seen;
}

TEST(MonsterStatusList, DuplicatesCountUntilOneEraseTakesAll)
{
    MonsterStatusList list;
    list.add(MONSTER_STATUS::MONSTER_ATTACKED, 0.2f);
    list.add(MONSTER_STATUS::MONSTER_ATTACKED, 0.2f);
    list.add(MONSTER_STATUS::MONSTER_WAIT, 1.0f);
    // Equal statuses are stored side by side and counted singly, so two hits and one wait make 3.
    EXPECT_EQ(3, list.size());
    list.erase(MONSTER_STATUS::MONSTER_ATTACKED);
    EXPECT_FALSE(list.has(MONSTER_STATUS::MONSTER_ATTACKED));
    EXPECT_EQ((std::vector<S>{MONSTER_STATUS::MONSTER_WAIT}), order(list));
}

// What a visit does to the list, and what the same walk and the list afterwards see.
struct WalkCase {
    const char* name;
    std::vector<S> start;
    // Applied when the walk reaches the first entry.
    std::function<void(MonsterStatusList&)> onFirst;
    std::vector<S> visited;
    std::vector<S> after;
};

TEST(MonsterStatusList, EditsDuringAWalkAreSafe)
{
    const S wait = MONSTER_STATUS::MONSTER_WAIT, hit = MONSTER_STATUS::MONSTER_ATTACKED,
            appear = MONSTER_STATUS::MONSTER_APPEAR, action = MONSTER_STATUS::MONSTER_ACTION,
            untouchable = MONSTER_STATUS::MONSTER_UNTOUCHABLE, groggy = MONSTER_STATUS::MONSTER_GROGGY;
    const std::vector<WalkCase> cases = {
        {"added entries are visited by the same walk", {groggy, wait},
         [&](MonsterStatusList& l) { l.add(untouchable, 999); l.add(wait, 4); },
         {groggy, wait, untouchable, wait}, {groggy, wait, untouchable, wait}},
        {"the entry being visited removes itself", {appear, hit},
         [](MonsterStatusList& l) { l.eraseCurrent(); }, {appear, hit}, {hit}},
        {"bulk erase of later entries skips them", {groggy, hit, untouchable, hit, wait},
         [&](MonsterStatusList& l) { l.erase(hit); l.erase(untouchable); }, {groggy, wait}, {groggy, wait}},
        {"erase then add of the same status keeps only the new one", {action, untouchable},
         [&](MonsterStatusList& l) { l.erase(untouchable); l.add(untouchable, 1); }, {action, untouchable},
         {action, untouchable}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterStatusList list;
        for (S s : c.start)
            list.add(s, 1.0f);
        std::vector<S> visited;
        // Only the first visit may edit. In the first case each visited entry would otherwise add
        // two more, and the walk would never end.
        bool first = true;
        list.walk([&](MONSTER_STATUS_INFO& e) {
            visited.push_back(e.status);
            if (first) {
                first = false;
                c.onFirst(list);
            }
        });
        EXPECT_EQ(c.visited, visited);
        EXPECT_EQ(c.after, order(list));
        // The size is checked apart from the order, because a walk could skip erased entries that
        // the size still counted.
        EXPECT_EQ(static_cast<int>(c.after.size()), list.size());
    }
}

TEST(MonsterStatusList, RemainingTimeSurvivesAppendsDuringTheVisit)
{
    MonsterStatusList list;
    list.add(MONSTER_STATUS::MONSTER_WAIT, 1.0f);
    list.walk([&](MONSTER_STATUS_INFO& e) {
        // The appended entries are reached by this same walk; without the early return each of
        // them would append 100 more.
        if (e.status != MONSTER_STATUS::MONSTER_WAIT)
            return;
        // A hundred appends would force a growing array to move its entries, so the subtraction
        // afterwards shows whether the reference survived.
        for (int i = 0; i < 100; ++i)
            list.add(MONSTER_STATUS::MONSTER_ACTION, 1.0f);
        // The reference still names the entry being visited.
        e.remainTime -= 0.25f;
    });
    float wait = 0;
    list.walk([&](MONSTER_STATUS_INFO& e) {
        if (e.status == MONSTER_STATUS::MONSTER_WAIT)
            wait = e.remainTime;
    });
    EXPECT_FLOAT_EQ(0.75f, wait);
    EXPECT_EQ(101, list.size());
}

} // namespace
