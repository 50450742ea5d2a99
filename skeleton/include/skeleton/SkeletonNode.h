#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

class SkeletonData;
struct RegionAttachment;

/// An engine node that plays a skeleton: while on stage a node timer advances its one animation state
/// every frame, so pausing the node's scheduler freezes the animation. Draws region attachments as
/// textured quads tinted by the node's colour and opacity; children draw relative to it.
class SkeletonNode : public engine::Node {
public:
    /// Through the search paths; the parsed pair is cached. Null (logged) on a missing or broken file.
    static SkeletonNode* createWithFile(const std::string& jsonPath, const std::string& atlasPath, float scale = 1.0f);
    /// From data already parsed (its atlas pages resolved to files, else drawn as placeholders).
    static SkeletonNode* createWithData(std::shared_ptr<const SkeletonData> data);
    ~SkeletonNode() override;

    // Animation (state index 0 is the only state).
    bool setAnimation(const std::string& name, bool loop, int stateIndex = 0);
    bool addAnimation(const std::string& name, bool loop, float delay = 0, int stateIndex = 0);
    /// The state at `index`: 0 gives the node's state, any other index null.
    AnimationState* getAnimationState(int index = 0);
    void setTimeScale(float s) { state_->setTimeScale(s); }
    float getTimeScale() const { return state_->getTimeScale(); }
    /// Moves the animation on by dt x time scale and applies the pose; 0 applies it without moving time.
    void advance(float dt);
    /// Same as advance; the node's own timer already calls it every frame.
    void update(float dt) override { advance(dt); }

    // Skins and slots.
    /// Switches at once; slots the skin lacks show the default skin. False (kept) when unknown.
    bool setSkin(const std::string& name);
    Slot* findSlot(const std::string& name) { return skeleton_->findSlot(name); }
    /// The slot's current attachment; null for a missing slot or a hidden attachment.
    const RegionAttachment* getAttachment(const std::string& slotName) const;
    Skeleton& getSkeleton() { return *skeleton_; }
    const Skeleton& getSkeleton() const { return *skeleton_; }

    // Mirror and debug drawing.
    void setFlipX(bool f);
    bool getFlipX() const { return skeleton_->getFlipX(); }
    void setDebugBones(bool on) { debugBones_ = on; }
    bool getDebugBones() const { return debugBones_; }

    // Boxes in the parent's coordinates, by the node's position and scale (rotation ignored).
    /// Union of every shown region, or the empty box at the position when none is shown.
    engine::Rect getWholeBox() const;
    /// The named slot's region; (0, 0, 0, 0) for a missing slot, no attachment or a non-region one.
    engine::Rect getSlotBox(const std::string& slotName) const;
    /// The engine's bounding box of this node is its whole box.
    engine::Rect boundingBox() const override { return getWholeBox(); }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& world) override;
    void onEnter() override;
    void onExit() override;

protected:
    SkeletonNode() = default;
    bool initWithData(std::shared_ptr<const SkeletonData> data);
    void tick(float dt);

private:
    void drawBones(engine::Renderer& renderer, const engine::AffineTransform& world);

    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<engine::RefPtr<engine::Texture2D>> pageTextures_;  // retained, by atlas page
    std::vector<engine::Quad> quads_;                               // scratch for one page run
    mutable std::vector<engine::Point> boxCorners_;                 // scratch for the whole box
    bool debugBones_ = false;
};

} // namespace skeleton
