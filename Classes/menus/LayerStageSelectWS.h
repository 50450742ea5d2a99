#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <vector>

/// The world carousel of the stage select: one picture per world, stepped left and right.
class LayerStageSelectWS : public engine::Layer {
public:
    static constexpr int kWorldCount = 3;
    static constexpr int kGlowActionTag = 5250105;
    static constexpr float kMoveTime = 0.1f;

    ENGINE_CREATE_FUNC(LayerStageSelectWS)
    bool init() override;

    void showWorld(int n);
    /// To the next world (wrapping) or the previous one; ignored while a step is moving.
    void moveWorld(bool next);
    void movedWorld(int n);
    /// True shows the current picture; false fades it out, then hides it.
    void hideBg(bool visible);
    /// The current picture, or null for an index out of range.
    engine::Sprite* getWorldSprite() const;
    int getWorldIndex() const { return worldIndex; }
    bool isMoving() const { return moving; }

private:
    LayerStageSelectWS() = default;
    std::vector<engine::RefPtr<engine::Sprite>> worlds;
    int worldIndex = 0;
    bool moving = false;
};
