#pragma once

#include "Framework/Random.h"

#include <vector>

/// A weighted choice over integer weights, drawn from its own generator.
class RandomProbability {
public:
    /// Appends a weight (negative ones count as 0) and returns its index.
    int add(int weight);
    /// Draws r in 0..total and returns the first index whose span [sum, sum + w] holds r;
    /// the number of weights when none does (only with no weights).
    unsigned random();

    int getTotal() const { return total; }
    int getCount() const { return count; }
    Random& getRandom() { return rand; }

private:
    int total = 0;
    int count = 0;
    Random rand;
    std::vector<int> weights;
};
