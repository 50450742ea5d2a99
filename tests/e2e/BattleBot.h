#pragma once

#include "engine/base/Geometry.h"

class LayerGameVorlakField;

/// A player's thumbs in a battle, through the touch dispatcher only: faces the nearest monster,
/// walks on when the field is empty, fires the skill when the points are full, and in the
/// merchant's shop buys the meat once and leaves.
class BattleBot {
public:
    /// One look at the field; call every frame.
    void play(LayerGameVorlakField& field, int frame);
    int shopVisits() const { return shopVisits_; }

private:
    void tap(const engine::Point& at, int finger);
    void steer(LayerGameVorlakField& field, int frame);
    void shop(int frame);

    int shopVisits_ = 0;
    int shopStep_ = 0;
    bool inShop_ = false;
};
