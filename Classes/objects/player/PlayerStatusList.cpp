/*
 * Keeps the hero's statuses in order of addition and counts down those that expire. add gives each
 * entry a rising serial, and age uses the serials to find its place again after an expiry action
 * has changed the list.
 */
#include "objects/player/PlayerStatusList.h"

#include <algorithm>

namespace PLAYER_STATUS {
bool isAged(int status)
{
    switch (status) {
    case PLAYER_HIT_STOP:
    case PLAYER_HURT:
    case PLAYER_RUSH:
    case PLAYER_SPECIAL_PROTECT:
    case PLAYER_TONADO:
    case PLAYER_TONADO_SPEED:
    case PLAYER_TONADO_AFTER:
    case PLAYER_SHADOW_READY:
    case PLAYER_FROZEN:
        return true;
    // PLAYER_SHADOW_ATTACK, PLAYER_DASH and PLAYER_TUTORIAL end up here; their remainTime is never
    // lowered.
    default:
        return false;
    }
}
} // namespace PLAYER_STATUS

void PlayerStatusList::add(PLAYER_STATUS::VALUES status, float seconds)
{
    // Appending with a growing serial keeps the entries sorted by serial, which the search in age
    // relies on.
    entries.push_back({PLAYER_STATUS_INFO(status, seconds), nextSerial++});
}

bool PlayerStatusList::contains(int status) const
{
    return std::any_of(entries.begin(), entries.end(), [status](const Entry& e) { return e.info.status == status; });
}

void PlayerStatusList::remove(int status)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [status](const Entry& e) { return e.info.status == status; }),
                  entries.end());
}

void PlayerStatusList::age(float dt, const std::function<void(PLAYER_STATUS::VALUES)>& expired)
{
    // Walk by serial rather than by iterator: an expiry action may add or remove entries, and the
    // entry after the last one visited is always the first with a larger serial.
    unsigned last = 0;
    for (;;) {
        auto it = std::find_if(entries.begin(), entries.end(), [last](const Entry& e) { return e.serial > last; });
        if (it == entries.end())
            return;
        last = it->serial;
        if (!PLAYER_STATUS::isAged(it->info.status))
            continue;
        it->info.remainTime -= dt;
        // An entry at exactly 0 stays. With 0.5 s and a dt of 0.25 it goes on the third call, not
        // the second.
        if (it->info.remainTime >= 0)
            continue;
        // Copied before the erase, which invalidates the iterator. The action runs with the entry
        // already gone, so it can add the same status again.
        const PLAYER_STATUS::VALUES status = it->info.status;
        entries.erase(it);
        if (expired)
            expired(status);
    }
}

std::vector<PLAYER_STATUS_INFO> PlayerStatusList::snapshot() const
{
    std::vector<PLAYER_STATUS_INFO> out;
    out.reserve(entries.size());
    for (const Entry& e : entries)
        out.push_back(e.info);
    return out;
}
