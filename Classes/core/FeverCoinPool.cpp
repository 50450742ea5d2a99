#include "core/FeverCoinPool.h"

#include <algorithm>

FeverCoinPool::~FeverCoinPool()
{
    clear();
}

FeverCoinPool::COIN_KIND FeverCoinPool::kindForDraw(int draw)
{
    if (draw < 70)
        return {1, "coinSS"};
    if (draw < 95)
        return {2, "coinSG"};
    if (draw < 98)
        return {3, "coinBG"};
    return {10, "coinGG"};
}

void FeverCoinPool::fill(VorlakObjectManager* owner)
{
    clear();
    manager = owner;
}

VorlakItem* FeverCoinPool::pop()
{
    if (ready.empty())
        return nullptr;
    VorlakItem* coin = ready.back();
    ready.pop_back();
    return coin;
}

bool FeverCoinPool::push(VorlakItem* coin)
{
    if (!isOurs(coin) || isReady(coin))
        return false;
    ready.push_back(coin);
    return true;
}

void FeverCoinPool::clear()
{
    ready.clear();
    made.clear();
}

bool FeverCoinPool::isOurs(const VorlakItem* coin) const
{
    return coin && std::any_of(made.begin(), made.end(), [coin](const Slot& s) { return s.coin == coin; });
}

bool FeverCoinPool::isReady(const VorlakItem* coin) const
{
    return std::find(ready.begin(), ready.end(), coin) != ready.end();
}
