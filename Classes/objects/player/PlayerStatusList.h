#pragma once

#include <functional>
#include <vector>

/// The hero's timed statuses.
namespace PLAYER_STATUS {
enum VALUES : int {
    PLAYER_HIT_STOP = 1,          // a weapon hit just landed: no new automatic attack
    PLAYER_HURT = 2,              // just hurt: contact damage ignored, body tinted red
    PLAYER_RUSH = 3,              // the zin's rush curve and rush strikes
    PLAYER_SPECIAL_PROTECT = 4,   // untouchable; the weapon hits without an attack animation
    PLAYER_TONADO = 7,            // the midol's tornado: untouchable, whole body is the weapon
    PLAYER_TONADO_SPEED = 8,      // speed x2 during the tornado's first half
    PLAYER_TONADO_AFTER = 9,      // the action button rests after a tornado
    PLAYER_SHADOW_READY = 10,     // the shaq gathers its shadows: no movement, no collisions
    PLAYER_SHADOW_ATTACK = 11,    // the shadows strike: no movement, no collisions
    PLAYER_DASH = 12,             // a dash runs: no new dash
    PLAYER_FROZEN = 13,           // movement does nothing
    PLAYER_TUTORIAL = 100,        // hits take no HP
};

/// Whether the status counts down; the others stay until removed.
bool isAged(int status);
} // namespace PLAYER_STATUS

/// One timed status; `extra` carries nothing.
struct PLAYER_STATUS_INFO {
    PLAYER_STATUS_INFO(PLAYER_STATUS::VALUES s, float seconds) : status(s), remainTime(seconds) {}
    PLAYER_STATUS::VALUES status;
    float remainTime;
    int extra = 0;
};

/// The hero's statuses in order of addition. Duplicates are kept; an entry added while the list is
/// aged (by an expiry action) is reached in the same walk, and actions may add or remove entries.
class PlayerStatusList {
public:
    void add(PLAYER_STATUS::VALUES status, float seconds);
    bool contains(int status) const;
    /// Removes every entry of that value.
    void remove(int status);
    void clear() { entries.clear(); }
    /// Ages the aged statuses by dt; each entry that drops below 0 is erased, then `expired` runs for it.
    void age(float dt, const std::function<void(PLAYER_STATUS::VALUES)>& expired);

    size_t size() const { return entries.size(); }
    /// The entries in order of addition.
    std::vector<PLAYER_STATUS_INFO> snapshot() const;

private:
    struct Entry {
        PLAYER_STATUS_INFO info;
        unsigned serial;
    };
    std::vector<Entry> entries;
    unsigned nextSerial = 1;
};
