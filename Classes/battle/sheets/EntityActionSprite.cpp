/*
 * Releases the effect's old sprite before taking a new one, which is null when the frame is
 * missing.
 */
#include "battle/sheets/EntityActionSprite.h"

#include "battle/sheets/SheetRegistry.h"

#include "engine/scene/Sprite.h"

EntityActionSprite::~EntityActionSprite()
{
    engine::safeRelease(sprite);
}

void EntityActionSprite::loadStartSprite(const std::string& frameName)
{
    engine::safeRelease(sprite);
    sprite = SheetRegistry::retainedSprite(frameName);
}
