/*
 * Keeps the TTF label referenced for as long as the holder exists.
 */
#include "Framework/SpriteLayerTTF.h"

#include "engine/text/LabelTTF.h"

SpriteLayerTTF::SpriteLayerTTF(engine::LabelTTF* node) : node_(node)
{
    if (node_) node_->retain();
}

SpriteLayerTTF::~SpriteLayerTTF() { engine::safeRelease(node_); }
