/*
 * Pins the ageing rules of PlayerStatusList: which statuses count down, when one is out, and what
 * happens if an expiry callback changes the list during the walk. Tests fill a list with add, call
 * age with a dt and either no callback or one that records expiries in order, then look at what is
 * left.
 */
#include "objects/player/PlayerStatusList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace PLAYER_STATUS;

namespace {
std::vector<int> values(const PlayerStatusList& list)
{
    std::vector<int> out;
    for (const PLAYER_STATUS_INFO& info : list.snapshot())
        out.push_back(info.status);
    return out;
}
} // namespace

TEST(PlayerStatusList, DuplicatesStayUntilBothRunOutAndOneRemovalTakesBoth)
{
    PlayerStatusList list;
    list.add(PLAYER_HURT, 0.5f);
    list.add(PLAYER_HURT, 1.0f);
    // The first entry falls to -0.1 and goes while the second keeps 0.4, so the status still holds
    // until the next step takes that to -0.1.
    list.age(0.6f, nullptr);
    EXPECT_TRUE(list.contains(PLAYER_HURT));
    EXPECT_EQ(list.size(), 1u);
    list.age(0.5f, nullptr);
    EXPECT_FALSE(list.contains(PLAYER_HURT));

    list.add(PLAYER_HIT_STOP, 5.0f);
    list.add(PLAYER_HIT_STOP, 5.0f);
    list.add(PLAYER_RUSH, 5.0f);
    list.remove(PLAYER_HIT_STOP);
    EXPECT_EQ(values(list), std::vector<int>{PLAYER_RUSH});
}

TEST(PlayerStatusList, ZeroSecondsRunOutOnTheNextWalkOnlyForAgedStatuses)
{
    struct Case {
        VALUES status;
        bool aged;
    };
    const Case cases[] = {
        {PLAYER_HIT_STOP, true},      {PLAYER_HURT, true},          {PLAYER_RUSH, true},
        {PLAYER_SPECIAL_PROTECT, true}, {PLAYER_TONADO, true},      {PLAYER_TONADO_SPEED, true},
        {PLAYER_TONADO_AFTER, true},  {PLAYER_SHADOW_READY, true},  {PLAYER_FROZEN, true},
        {PLAYER_SHADOW_ATTACK, false}, {PLAYER_DASH, false},        {PLAYER_TUTORIAL, false},
    };
    for (const Case& c : cases) {
        PlayerStatusList list;
        // An aged status drops to -0.001 on the first walk and is reported once; the last three
        // are neither removed nor reported.
        list.add(c.status, 0);
        std::vector<int> expired;
        list.age(0.001f, [&](VALUES s) { expired.push_back(s); });
        EXPECT_EQ(list.contains(c.status), !c.aged) << "status " << c.status;
        EXPECT_EQ(expired.size(), c.aged ? 1u : 0u) << "status " << c.status;
    }
}

TEST(PlayerStatusList, ExactlyZeroLeftIsNotYetOut)
{
    PlayerStatusList list;
    // 0.25 is exact in binary, so the subtraction leaves a true zero, and only a value below zero
    // counts as out.
    list.add(PLAYER_HIT_STOP, 0.25f);
    list.age(0.25f, nullptr);
    EXPECT_TRUE(list.contains(PLAYER_HIT_STOP));
    list.age(0.0001f, nullptr);
    EXPECT_FALSE(list.contains(PLAYER_HIT_STOP));
}

TEST(PlayerStatusList, AnEntryAddedByAnExpiryIsAgedInTheSameWalk)
{
    PlayerStatusList list;
    list.add(PLAYER_TONADO, 0.1f);
    list.add(PLAYER_HIT_STOP, 0.1f);
    std::vector<int> expired;
    // The callback grows the list while age is still walking it, so the walk must survive the
    // list's storage moving.
    list.age(1.0f, [&](VALUES s) {
        expired.push_back(s);
        if (s == PLAYER_TONADO)
            list.add(PLAYER_TONADO_AFTER, 0.5f);
    });
    // The follow-up is reached after the entries before it and aged by the same dt (0.5 - 1.0 < 0).
    EXPECT_EQ(expired, (std::vector<int>{PLAYER_TONADO, PLAYER_HIT_STOP, PLAYER_TONADO_AFTER}));
    EXPECT_EQ(list.size(), 0u);
}

TEST(PlayerStatusList, AnExpiryMayRemoveOtherEntriesWithoutBreakingTheWalk)
{
    PlayerStatusList list;
    list.add(PLAYER_SHADOW_READY, 0.1f);
    list.add(PLAYER_HURT, 0.1f);
    list.add(PLAYER_RUSH, 5.0f);
    std::vector<int> expired;
    list.age(0.5f, [&](VALUES s) {
        expired.push_back(s);
        if (s == PLAYER_SHADOW_READY)
            list.remove(PLAYER_HURT);
    });
    // PLAYER_HURT was due in this walk too, but it was removed before its turn, so its expiry is
    // never reported. PLAYER_RUSH is still aged exactly once, from 5.0 to 4.5.
    EXPECT_EQ(expired, std::vector<int>{PLAYER_SHADOW_READY});
    EXPECT_EQ(values(list), std::vector<int>{PLAYER_RUSH});
    EXPECT_NEAR(list.snapshot()[0].remainTime, 4.5f, 1e-6);
}
