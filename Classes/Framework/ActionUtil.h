#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// Ready-made actions of the menus: a press bounce, the idle pulse, a rotating glow and a blink.
class ActionUtil {
public:
    /// Bounces the sprite (1.1 then 1.0, 0.05 s each), then calls `callback` on `target`.
    static void selectedAction0(engine::Sprite* sprite, engine::Ref* target, engine::SEL_CallFunc callback);
    /// The same bounce; the callback receives a boxed integer holding n (kept by the action).
    static void selectedAction1(engine::Sprite* sprite, engine::Ref* target, engine::SEL_CallFuncO callback, int n);
    /// Forever: scale to 1.1 in 0.5 s, wait 0.1 s, scale back to 1.0 in 0.5 s.
    static void buwangbuwang(engine::Node* sprite);
    /// Forever: turn 100 degrees while fading in, then turn 100 more while fading out.
    static void rotatingWithFading(engine::Node* sprite);
    /// Forever: fade in over 0.5 s, fade out over 0.5 s.
    static void fading(engine::Node* sprite);
};
