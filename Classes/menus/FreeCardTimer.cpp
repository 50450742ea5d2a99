/*
 * Turns the profile's due time and ready flag into a countdown against a clock that can be
 * replaced. A period ends only when refresh runs: remaining may reach 0 earlier, but it never sets
 * the flag.
 */
#include "menus/FreeCardTimer.h"

#include "core/CharacterData.h"

#include <algorithm>
#include <ctime>

namespace {
std::function<int64_t()>& calendarClock()
{
    static std::function<int64_t()> c;
    return c;
}
} // namespace

int64_t FreeCardTimer::now()
{
    if (calendarClock()) return calendarClock()();
    return static_cast<int64_t>(std::time(nullptr));
}

void FreeCardTimer::setClock(std::function<int64_t()> c)
{
    calendarClock() = std::move(c);
}

void FreeCardTimer::start(CharacterData& profile)
{
    // A due time of 0 means no period is running; a waiting card keeps the time it has.
    if (profile.readyBonus || profile.timeBonus != 0) return;
    profile.timeBonus = now() + kPeriodSeconds;
}

bool FreeCardTimer::refresh(CharacterData& profile)
{
    if (profile.readyBonus) return true;
    const int64_t t = now();
    if (profile.timeBonus == 0) {
        start(profile);
        return false;
    }
    // With a due time of 10000 and the clock set back to 1000, 9000 seconds would remain, so the
    // due time becomes 4000.
    if (profile.timeBonus - t > kPeriodSeconds) profile.timeBonus = t + kPeriodSeconds;
    if (profile.timeBonus - t > 0) return false;
    profile.readyBonus = true;
    profile.timeBonus = 0;
    return true;
}

void FreeCardTimer::restart(CharacterData& profile)
{
    profile.readyBonus = false;
    profile.timeBonus = now() + kPeriodSeconds;
}

int64_t FreeCardTimer::remaining(const CharacterData& profile)
{
    if (profile.readyBonus) return 0;
    return std::clamp<int64_t>(profile.timeBonus - now(), 0, kPeriodSeconds);
}
