/*
 * Builds a node around an off-screen texture: the factory paints a sprite frame into it once, and
 * the mask calls later draw the object sprite over it with alpha-only blending. The node holds its
 * own references to both the texture and the object. Masking is a separate step after creation;
 * the factory leaves the picture unmasked.
 */
#include "Framework/MaskNode.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using namespace engine;

MaskNode* MaskNode::createMaskForObject(SpriteFrame* frame, Sprite* sprite)
{
    if (!frame || !sprite) return nullptr;
    const Size size = frame->getRect().size;
    RenderTexture* rt = RenderTexture::create(int(size.width), int(size.height));
    if (!rt) return nullptr;
    auto* node = new MaskNode();
    node->object_ = sprite;
    sprite->retain();
    node->setMasked(rt);
    rt->clear(0, 0, 0, 0);
    Sprite* picture = Sprite::createWithSpriteFrame(frame);
    picture->setPosition(Point(size.width / 2, size.height / 2));
    rt->drawNode(picture);
    node->addChild(rt);
    node->autorelease();
    return node;
}

MaskNode::~MaskNode()
{
    safeRelease(object_);
    safeRelease(masked_);
}

void MaskNode::setMasked(RenderTexture* texture)
{
    // The new texture is retained before the old one is released, so setting the same texture
    // again can't free it in between.
    if (texture) texture->retain();
    safeRelease(masked_);
    masked_ = texture;
}

// Only the alpha channel is written: the texture keeps its picture and takes the object's shape.
void MaskNode::maskWithoutClear()
{
    if (!masked_ || !object_) return;
    BlendMode own = object_->getBlendMode();
    object_->setBlendMode(BlendMode::AlphaOnly);
    masked_->drawNode(object_);
    object_->setBlendMode(own);
}

void MaskNode::maskWithClear(float r, float g, float b, float a)
{
    if (!masked_) return;
    // Clearing wipes the picture as well, so the alpha-only draw lands on the flat colour.
    masked_->clear(r, g, b, a);
    maskWithoutClear();
}
