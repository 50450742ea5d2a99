#pragma once

#include <cstddef>
#include <vector>

class VorlakItem;
class VorlakObjectManager;

/// The fever coins of one battle: made once when the battle starts, handed out and taken back
/// instead of being created and destroyed.
class FeverCoinPool {
public:
    static constexpr int COIN_COUNT = 50;

    /// Value and sprite of a coin by a draw of 0-99: about 70 %, 25 %, 3 % and 2 % are worth 1, 2, 3 and 10.
    struct COIN_KIND {
        int coin;
        const char* sprite;
    };
    static COIN_KIND kindForDraw(int draw);

    FeverCoinPool() = default;
    ~FeverCoinPool();
    FeverCoinPool(const FeverCoinPool&) = delete;
    FeverCoinPool& operator=(const FeverCoinPool&) = delete;

    /// Drops an earlier battle's coins, then makes COIN_COUNT new ones, each with a drawn value
    /// and a new entity; coins without a body are not kept.
    void fill(VorlakObjectManager* manager);
    /// The last coin given back (or made), made eatable; null when none is ready.
    VorlakItem* pop();
    /// Takes a handed-out coin back: not eatable, body stopped and detached. False for a coin
    /// that is not one of ours or is already in.
    bool push(VorlakItem* coin);
    /// Removes every coin made for the battle, out or in.
    void clear();
    /// A coin removed by someone else (its removal released our reference): forget it.
    void forget(unsigned entityId);

    size_t readyCount() const { return ready.size(); }
    size_t madeCount() const { return made.size(); }
    bool isOurs(const VorlakItem* coin) const;
    bool isReady(const VorlakItem* coin) const;

private:
    struct Slot {
        VorlakItem* coin;  // retained by the pool
        unsigned entityId;
    };
    std::vector<Slot> made;
    std::vector<VorlakItem*> ready;  // a stack over made's coins
    VorlakObjectManager* manager = nullptr;  // not owned
};
