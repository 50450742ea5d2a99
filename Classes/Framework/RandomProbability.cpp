/*
 * Picks an index by integer weight: add() grows a running total, and random() draws up to it and
 * walks the cumulative sums.
 */
#include "Framework/RandomProbability.h"

#include <climits>
#include <cstdio>

int RandomProbability::add(int weight)
{
    // A negative weight would shrink the draw range below entries already added.
    if (weight < 0)
        weight = 0;
    total = (total > INT_MAX - weight) ? INT_MAX : total + weight;
    weights.push_back(weight);
    ++count;
    return count - 1;
}

unsigned RandomProbability::random()
{
    int r = rand.range(0, total);
    unsigned pick = static_cast<unsigned>(count);
    long long sum = 0;
    for (unsigned i = 0; i < weights.size(); ++i) {
        // Both ends are inclusive, so a shared boundary goes to the earlier entry: with weights 3
        // and 5, r = 3 gives index 0 and r = 4 gives index 1.
        if (sum <= r && r <= sum + weights[i]) {
            pick = i;
            break;
        }
        sum += weights[i];
    }
    std::printf("%d\n", r);
    return pick;
}
