#pragma once

#include "objects/VorlakFieldObject.h"

#include <string>

namespace skeleton {
class SkeletonNode;
}

/// A field object whose body is a skeleton node: the hero, monsters, bosses, obstacles, special monsters.
class VorlakSkeletonObject : public VorlakFieldObject {
public:
    ~VorlakSkeletonObject() override;

    engine::Node* getBodyNode() override;
    /// The whole box of the skeleton.
    engine::Rect getBoundingBox() override;
    bool isNodeFlipX() override;
    void flipX(bool flip) override;
    /// 160 dp for every skeleton object.
    float getBaseY() override;
    /// 500 dp minus the height of the whole box.
    float getSkyY() override;
    /// (x, y + half the whole box's height).
    engine::Point getCenterPosition() override;

    /// Half the whole box's width: the smallest x the object may take.
    virtual float getLeftEdge();
    /// The right edge of the device minus half the whole box's width.
    virtual float getRightEdge();
    /// Edge-entering kinds place themselves from the spawn point; nothing here.
    virtual void setSpawnPositionX_forSpecial(const engine::Point& p);

    /// Builds a new node from the pair of files (dropping and detaching any held one), anchored at
    /// (0, 0), "run" looping. True when no node was held before; false on a reload or when the
    /// files could not be read (then no node is held: see loadedSkeletonNode).
    bool loadSkeleton(const std::string& json, const std::string& atlas);
    bool isFlipX();
    void setSkin(const std::string& skinName);
    void setScale(float s);
    /// The named slot's box in field coordinates; empty for a missing slot or hidden attachment.
    engine::Rect getBoundingBox(const std::string& slotName);
    bool loadedSkeletonNode() const { return skeleton != nullptr; }
    skeleton::SkeletonNode* getSkeletonNode() const { return skeleton; }

protected:
    VorlakSkeletonObject();

    skeleton::SkeletonNode* skeleton = nullptr;  // retained
};
