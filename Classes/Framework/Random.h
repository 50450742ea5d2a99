#pragma once

/// The game's linear-congruential generator: one process-wide seed and per-object generators.
class Random {
public:
    /// Seeded with the time when the library is loaded.
    static int seedGlobal;
    /// Advances the global seed once; a number in 0..n (n itself only when the seed is at its top).
    static int randGlobal(long long n);

    Random();
    /// Seeds with the current time in seconds.
    void init();
    /// Advances this generator once; a number in a..b.
    int range(int a, int b);

    long long getSeed() const { return seed; }
    void setSeed(long long s) { seed = s; }

private:
    long long seed = 0;
};
