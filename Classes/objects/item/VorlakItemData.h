#pragma once

#include <cstdint>

/// What an item gives when the hero picks it up.
struct VorlakItemData {
    int32_t coin = 0;
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
    int32_t hp = 0;
    int32_t sp = 0;
};
