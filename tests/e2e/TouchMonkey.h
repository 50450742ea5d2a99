#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <random>
#include <string>

/// Random fingers from a seed: presses, drags, releases and cancels of up to four fingers, some
/// of them at once, half of the presses on a button the screen shows; random keys while a text
/// field has the keyboard. The same seed gives the same events on the same screens.
class TouchMonkey {
public:
    explicit TouchMonkey(uint32_t seed) : rng_(seed) {}
    /// One event; returns how many frames to step before the next.
    int act();
    /// Presses and moves land inside `area` only (a list to scroll); buttons are left alone.
    void focus(const engine::Rect& area) { focus_ = area; focused_ = true; }
    /// Cancels every finger still down.
    void liftAll();
    int events() const { return events_; }

private:
    static constexpr int kFingers = 4;
    engine::Point anywhere();
    /// The centre of a random visible button on stage, or anywhere when none shows.
    engine::Point onAButton();
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    void typeSomething();

    std::mt19937 rng_;
    bool down_[kFingers] = {};
    engine::Point at_[kFingers];
    int events_ = 0;
    engine::Rect focus_;
    bool focused_ = false;
};
