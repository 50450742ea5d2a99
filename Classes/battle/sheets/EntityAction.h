#pragma once

#include <string>

namespace engine {
class Animate;
class Animation;
} // namespace engine

/// A frame animation taken from the animation cache, with an action that plays it once.
class EntityAction {
public:
    EntityAction() = default;
    virtual ~EntityAction();
    EntityAction(const EntityAction&) = delete;
    EntityAction& operator=(const EntityAction&) = delete;

    /// Adds the animations of path + ".plist" to the cache and takes the one named after the path's
    /// last "/". A missing file or name leaves both fields null (the cache logs it).
    void loadAction(const std::string& path);
    void setDelayPerUnit(float seconds);
    float getDelayPerUnit() const;

    engine::Animation* getAnimation() const { return animation; }
    /// Plays the animation once; null when it could not be loaded.
    engine::Animate* getAnimate() const { return animate; }

    engine::Animation* animation = nullptr;  // the cache holds it
    engine::Animate* animate = nullptr;      // retained
};
