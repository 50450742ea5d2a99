/*
 * Keeps one retained sprite as the body and derives box, base line and sky line from its texture
 * rectangle. Box and sky line are worked out at each call, while the base line is fixed by the
 * first one.
 */
#include "objects/VorlakSpriteObject.h"

#include "Framework/DeviceConfig.h"

#include "engine/scene/Sprite.h"

VorlakSpriteObject::~VorlakSpriteObject()
{
    engine::safeRelease(sprite);
}

engine::Node* VorlakSpriteObject::getBodyNode()
{
    return sprite;
}

engine::Rect VorlakSpriteObject::getBoundingBox()
{
    if (!sprite)
        return engine::Rect();
    // A 40 by 20 texture at (100, 200) gives the box (80, 190, 40, 20).
    const engine::Size size = sprite->getTextureRect().size;
    const engine::Point p = sprite->getPosition();
    return engine::Rect(p.x - size.width / 2, p.y - size.height / 2, size.width, size.height);
}

bool VorlakSpriteObject::isNodeFlipX()
{
    return sprite && sprite->isFlipX();
}

void VorlakSpriteObject::flipX(bool flip)
{
    if (sprite)
        sprite->setFlipX(flip);
}

float VorlakSpriteObject::getBaseY()
{
    // Asking before a sprite is set would keep the bare ground height, so set the sprite first.
    if (baseY == 0) {
        const float h = sprite ? sprite->getTextureRect().size.height : 0;
        baseY = DeviceConfig::relativePixel(160) + h / 2;
    }
    return baseY;
}

float VorlakSpriteObject::getSkyY()
{
    const float h = sprite ? sprite->getTextureRect().size.height : 0;
    return DeviceConfig::relativePixel(500) - h / 2;
}

engine::Point VorlakSpriteObject::getCenterPosition()
{
    return getPosition();
}

void VorlakSpriteObject::setSprite(engine::Sprite* s)
{
    if (s == sprite)
        return;
    if (s)
        s->retain();
    engine::safeRelease(sprite);
    sprite = s;
}
