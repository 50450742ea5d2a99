#pragma once

#include "battle/sheets/EntityAction.h"

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Sprite;
}

/// An animation together with the sprite that shows it: one playing effect.
class EntityActionSprite : public EntityAction {
public:
    EntityActionSprite() = default;
    ~EntityActionSprite() override;

    /// The sprite of that frame of the sprite-frame cache, retained; null (one log line) when the
    /// frame is not there.
    void loadStartSprite(const std::string& frameName);

    engine::Sprite* sprite = nullptr;  // retained
    bool inUse = false;
    /// The effect follows a field object.
    bool chasing = false;
    /// The stop-request code the effect holds while it freezes the world; 0 for none.
    unsigned int pauseKey = 0;
    /// From the followed object's position.
    engine::Point offset;
    int effectNumber = 0;
};
