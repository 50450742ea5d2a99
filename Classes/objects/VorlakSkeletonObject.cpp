/*
 * Keeps one reference to a skeleton node and answers the field's geometry questions from that
 * node's whole box. loadSkeleton builds or replaces the node; the flip, skin and scale setters
 * write straight to it and do nothing while none is held. Sizes are read from the node at each
 * call, so edges, sky line and centre follow its current box.
 */
#include "objects/VorlakSkeletonObject.h"

#include "Framework/DeviceConfig.h"

#include "skeleton/SkeletonNode.h"

VorlakSkeletonObject::VorlakSkeletonObject()
{
    alive = true;
}

VorlakSkeletonObject::~VorlakSkeletonObject()
{
    engine::safeRelease(skeleton);
}

engine::Node* VorlakSkeletonObject::getBodyNode()
{
    return skeleton;
}

engine::Rect VorlakSkeletonObject::getBoundingBox()
{
    return skeleton ? skeleton->getWholeBox() : engine::Rect();
}

bool VorlakSkeletonObject::isNodeFlipX()
{
    return isFlipX();
}

void VorlakSkeletonObject::flipX(bool flip)
{
    if (skeleton)
        skeleton->setFlipX(flip);
}

float VorlakSkeletonObject::getBaseY()
{
    return DeviceConfig::relativePixel(160);
}

float VorlakSkeletonObject::getSkyY()
{
    return DeviceConfig::relativePixel(500) - getBoundingBox().size.height;
}

engine::Point VorlakSkeletonObject::getCenterPosition()
{
    engine::Point p = getPosition();
    // The position is taken as the bottom of the body: at y 160 with a box 120 high the centre is
    // at y 220.
    p.y += getBoundingBox().size.height / 2;
    return p;
}

float VorlakSkeletonObject::getLeftEdge()
{
    return getBoundingBox().size.width / 2;
}

float VorlakSkeletonObject::getRightEdge()
{
    return DeviceConfig::rightEdge - getBoundingBox().size.width / 2;
}

void VorlakSkeletonObject::setSpawnPositionX_forSpecial(const engine::Point&) {}

bool VorlakSkeletonObject::loadSkeleton(const std::string& json, const std::string& atlas)
{
    // Must be read before the old node is dropped, as the pointer no longer tells a reload from a
    // first load afterwards.
    const bool first = skeleton == nullptr;
    if (skeleton) {
        skeleton->stopAllActions();
        skeleton->removeFromParentAndCleanup(true);
        engine::safeRelease(skeleton);
    }
    skeleton::SkeletonNode* node = skeleton::SkeletonNode::createWithFile(json, atlas, 1.0f);
    if (!node)
        return false;
    // This reference is the one the destructor or the next load releases. Skin, scale and flip
    // live on the node, so a reload does not carry them over.
    node->retain();
    skeleton = node;
    skeleton->setAnchorPoint(engine::Point(0, 0));
    skeleton->setAnimation("run", true, 0);
    skeleton->setTimeScale(1.0f);
    skeleton->setDebugBones(false);
    return first;
}

bool VorlakSkeletonObject::isFlipX()
{
    return skeleton && skeleton->getFlipX();
}

void VorlakSkeletonObject::setSkin(const std::string& skinName)
{
    if (skeleton)
        skeleton->setSkin(skinName);
}

void VorlakSkeletonObject::setScale(float s)
{
    if (skeleton)
        skeleton->setScale(s);
}

engine::Rect VorlakSkeletonObject::getBoundingBox(const std::string& slotName)
{
    return skeleton ? skeleton->getSlotBox(slotName) : engine::Rect();
}
