#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

/// Times `ours` and `reference` alternately in each iteration and reports ours/reference as
/// the counter `ratio`: both see the same machine state, so the figure holds across machines.
template <class Ours, class Reference>
void measureAgainstReference(benchmark::State& state, Ours&& ours, Reference&& reference)
{
    using clock = std::chrono::steady_clock;
    double oursSeconds = 0, referenceSeconds = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        ours();
        auto t1 = clock::now();
        reference();
        auto t2 = clock::now();
        double o = std::chrono::duration<double>(t1 - t0).count();
        oursSeconds += o;
        referenceSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(o);
    }
    state.counters["ratio"] = referenceSeconds > 0 ? oursSeconds / referenceSeconds : 0;
}

/// Share of the 60 Hz frame budget that one iteration takes, as the counter `frame_share`.
inline void reportFrameShare(benchmark::State& state, double secondsPerIteration)
{
    state.counters["frame_share"] = secondsPerIteration / (1.0 / 60.0);
}
