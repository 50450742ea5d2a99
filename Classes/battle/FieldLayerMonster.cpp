/*
 * Holds its own reference to one layer, detaching it before giving that up.
 */
#include "battle/FieldLayerMonster.h"

#include "engine/scene/Layer.h"

using namespace engine;

FieldLayerMonster::FieldLayerMonster() : layer(Layer::create())
{
    layer->retain();
}

FieldLayerMonster::~FieldLayerMonster()
{
    layer->removeFromParentAndCleanup(true);
    layer->release();
}
