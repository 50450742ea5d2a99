/*
 * Loads sprite sheets on first request and makes sprites from frames in the engine's shared cache.
 * A sheet's frame list goes into that cache, while its batch node is held in the map under the
 * key.
 */
#include "battle/sheets/SheetRegistry.h"

#include "engine/base/Macros.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

engine::SpriteBatchNode* SheetRegistry::getBatchNode(const std::string& key, bool& created)
{
    created = false;
    auto it = sheets.find(key);
    if (it != sheets.end())
        return it->second.get();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(prefix + key + ".plist");
    engine::SpriteBatchNode* batchNode = engine::SpriteBatchNode::create(prefix + key + ".png");
    ENGINE_ASSERT(batchNode, "sheet image");
    sheets[key] = batchNode;
    created = true;
    return batchNode;
}

// Unlike getBatchNode this never loads, so asking for an unknown key leaves the registry
// unchanged.
engine::SpriteBatchNode* SheetRegistry::findBatchNode(const std::string& key) const
{
    auto it = sheets.find(key);
    return it == sheets.end() ? nullptr : it->second.get();
}

engine::Sprite* SheetRegistry::retainedSprite(const std::string& frameName)
{
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        ENGINE_LOG("sprite frame %s not found", frameName.c_str());
        return nullptr;
    }
    // The reference added below belongs to the caller, who must release it.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
    if (sprite)
        sprite->retain();
    return sprite;
}
