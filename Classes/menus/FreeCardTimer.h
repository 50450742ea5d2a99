#pragma once

#include <cstdint>
#include <functional>

class CharacterData;

/// The one owner of the free card's 50-minute timer, kept in the profile as a due time in
/// calendar seconds (`timeBonus`) and a ready flag (`readyBonus`). Every screen that shows the
/// timer asks it; asking twice in a frame changes nothing.
class FreeCardTimer {
public:
    static constexpr int64_t kPeriodSeconds = 50 * 60;

    /// Starts the timer when the card is neither ready nor waiting.
    static void start(CharacterData& profile);
    /// Turns the card ready once its due time has come; a due time further away than one period
    /// (the clock was set back) is brought back to one period from now. True while ready.
    static bool refresh(CharacterData& profile);
    /// Takes the ready card and starts the next period at once.
    static void restart(CharacterData& profile);
    /// Seconds until the card is ready; 0 when it is.
    static int64_t remaining(const CharacterData& profile);

    static int64_t now();
    /// Tests replace the calendar clock; an empty function restores it.
    static void setClock(std::function<int64_t()> clock);
};
