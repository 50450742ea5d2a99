#pragma once

#include <string>

/// One good shown in a slot of the in-battle shop.
struct PLAYSHOP_ITEM {
    PLAYSHOP_ITEM() { clear(); }
    void clear() { price = 0; }

    int id = 0;
    /// Coins; worked out wide so a long run's meat never wraps to a cheap or negative price.
    int price = 0;
    /// The level the purchase would reach; 0 for a sold-out slot.
    int level = 0;
    std::string name;
    std::string desc;
    std::string buy;
};
