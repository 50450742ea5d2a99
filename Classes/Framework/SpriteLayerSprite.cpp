/*
 * Retains the sprite on construction and releases it when the holder is destroyed.
 */
#include "Framework/SpriteLayerSprite.h"

#include "engine/scene/Sprite.h"

SpriteLayerSprite::SpriteLayerSprite(engine::Sprite* node) : node_(node)
{
    if (node_) node_->retain();
}

SpriteLayerSprite::~SpriteLayerSprite() { engine::safeRelease(node_); }
