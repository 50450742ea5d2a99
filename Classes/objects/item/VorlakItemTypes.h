#pragma once

/// Item kind ids as the stage tables, the drops and the spawners name them.
namespace ITEM_TYPE {
enum VALUES : int {
    COIN_1 = 10000,
    COIN_2 = 10001,
    COIN_3 = 10002,
    /// The big coin: a drop every fiftieth combo and the stage's clear coin.
    COIN_10 = 10003,
    HP_1 = 10006,
    HP_2 = 10007,
    SP_1 = 10008,
    SP_2 = 10009,
    /// Pooled coins the fever monster throws.
    FEVER_COIN = 10020,
    CARD = 10030,
};
}
