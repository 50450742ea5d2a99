/*
 * Groups sprites that draw from one shared texture page. create ends in createWithTexture, which
 * takes a reference on the page, and the destructor gives it back. addChild guards the group by
 * refusing nodes that are not sprites and sprites that belong to a different page.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Macros.h"
#include "engine/cache/TextureCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity)
{
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) {
        ENGINE_LOG("sprite batch \"%s\": image not loaded; drawing placeholders", file.c_str());
        // The batch is then built around a placeholder, for which addChild skips its page check,
        // so a sprite is accepted whatever its texture.
        t = Texture2D::createPlaceholder(file);
    }
    return createWithTexture(t, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned)
{
    if (!texture) return nullptr;
    auto* b = new SpriteBatchNode();
    b->texture_ = texture;
    texture->retain();
    b->autorelease();
    return b;
}

SpriteBatchNode::~SpriteBatchNode()
{
    safeRelease(texture_);
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag)
{
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        ENGINE_LOG("sprite batch: only sprites can be added; child refused");
        return;
    }
    Texture2D* t = sprite->getTexture();
    // A sprite without a texture passes as well.
    if (t != texture_ && t && !t->isPlaceholder() && !texture_->isPlaceholder()) {
        // The same file loaded under another key is still the same page.
        if (!t->getPath().empty() && t->getPath() == texture_->getPath()) {
            // Switching to the batch's own object leaves the group with one texture pointer for
            // the page.
            sprite->setTexture(texture_);
        } else {
            ENGINE_LOG("sprite batch \"%s\": a sprite of \"%s\" does not belong here; child refused",
                       texture_->getPath().c_str(), t->getPath().c_str());
            return;
        }
    }
    Node::addChild(child, zOrder, tag);
}

} // namespace engine
