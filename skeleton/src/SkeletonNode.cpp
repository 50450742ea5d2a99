/*
 * Puts an animated skeleton into the scene graph. The loaded data is handed to both a Skeleton,
 * which holds the pose, and an AnimationState, which changes it. While the node is on stage, a
 * scheduled tick advances the state, applies it and recomputes the bones' world transforms.
 * Drawing and the box queries then read those bones and change nothing in the pose, so they show
 * whatever the last transform update left.
 */
#include "skeleton/SkeletonNode.h"

#include "engine/cache/TextureCache.h"
#include "skeleton/BoxFold.h"
#include "skeleton/SkeletonCache.h"
#include "skeleton/SkeletonData.h"

#include <algorithm>

namespace skeleton {

namespace {

// Clamps before scaling, so a product outside 0..1 cannot wrap in the cast; the added 0.5 rounds
// to nearest. 0.5 gives 127.5 + 0.5 = 128, and 1.2 gives 255.
uint8_t toByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

engine::Vertex vertex(const engine::Point& p, const engine::Color4B& c, const engine::Point& uv)
{
    return engine::Vertex{p.x, p.y, c, uv.x, uv.y};
}

} // namespace

SkeletonNode* SkeletonNode::createWithFile(const std::string& jsonPath, const std::string& atlasPath, float scale)
{
    std::shared_ptr<const SkeletonData> data = SkeletonCache::getInstance()->getSkeletonData(jsonPath, atlasPath, scale);
    if (!data) return nullptr;
    return createWithData(std::move(data));
}

// Returns null for null data or a failed init. Otherwise the node comes back autoreleased, so the
// caller does not delete it.
SkeletonNode* SkeletonNode::createWithData(std::shared_ptr<const SkeletonData> data)
{
    if (!data) return nullptr;
    auto* node = new SkeletonNode();
    if (!node->initWithData(std::move(data))) {
        // Deleted directly, because the node has not been handed to autorelease yet.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

SkeletonNode::~SkeletonNode() = default;

bool SkeletonNode::initWithData(std::shared_ptr<const SkeletonData> data)
{
    if (!init()) return false;
    // The pointer is not moved into either object, because the second constructor and the atlas
    // loop below still need it.
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    if (data->atlas) {
        // Adds exactly one texture per page, in page order: draw() uses an attachment's page
        // number as the index into pageTextures_, so skipping a page here would shift the pages
        // after it.
        for (const AtlasPage& page : data->atlas->getPages()) {
            engine::Texture2D* tex =
                page.fullPath.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(page.fullPath);
            // A missing page shows as the engine's placeholder, never as nothing at all.
            if (!tex) tex = engine::Texture2D::createPlaceholder(page.file);
            pageTextures_.emplace_back(tex);
        }
    }
    return true;
}

// The timer lives only while on stage: the scheduler retains its targets, so a timer set at creation
// would keep a node that was never added, or was detached without clean-up, alive for good.
void SkeletonNode::onEnter()
{
    engine::Node::onEnter();
    schedule(schedule_selector(SkeletonNode::tick));
}

void SkeletonNode::onExit()
{
    unschedule(schedule_selector(SkeletonNode::tick));
    engine::Node::onExit();
}

void SkeletonNode::tick(float dt) { advance(dt); }

// The order matters: time moves first, then the pose for that time is written to the skeleton,
// then world transforms are derived from the pose. Applying before updating would show the pose
// one step late, and leaving out the last call would leave drawing and boxes on the old bones.
void SkeletonNode::advance(float dt)
{
    state_->update(dt);
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

bool SkeletonNode::setAnimation(const std::string& name, bool loop, int stateIndex)
{
    AnimationState* s = getAnimationState(stateIndex);
    return s && s->setAnimation(name, loop);
}

// False when stateIndex names no state or when the state itself turns the request down; the caller
// cannot tell which.
bool SkeletonNode::addAnimation(const std::string& name, bool loop, float delay, int stateIndex)
{
    AnimationState* s = getAnimationState(stateIndex);
    return s && s->addAnimation(name, loop, delay);
}

// The node has a single state, so an index other than 0 yields null. setAnimation() and
// addAnimation() turn that null into false.
AnimationState* SkeletonNode::getAnimationState(int index) { return index == 0 ? state_.get() : nullptr; }

bool SkeletonNode::setSkin(const std::string& name)
{
    if (skeleton_->setSkin(name)) return true;
    ENGINE_LOG("skeleton %s: no skin \"%s\"", skeleton_->getData().source.c_str(), name.c_str());
    return false;
}

// Null means either that the slot is unknown or that it holds no attachment at the moment.
const RegionAttachment* SkeletonNode::getAttachment(const std::string& slotName) const
{
    const Slot* slot = skeleton_->findSlot(slotName);
    return slot ? slot->getAttachment() : nullptr;
}

void SkeletonNode::setFlipX(bool f)
{
    if (f == skeleton_->getFlipX()) return;
    skeleton_->setFlipX(f);
    // Hit tests of this frame already see the mirrored boxes.
    skeleton_->updateWorldTransform();
}

// Collects four world corners per region attachment and folds them all into one box. Colour plays
// no part: a slot faded to zero alpha still counts here, although draw() skips it.
engine::Rect SkeletonNode::getWholeBox() const
{
    // Hit tests ask for it many times a frame: reuse one buffer.
    std::vector<engine::Point>& corners = boxCorners_;
    corners.clear();
    engine::Point c[4];
    for (const Slot& slot : skeleton_->getSlots()) {
        const RegionAttachment* a = slot.getAttachment();
        if (!a || !a->isRegion()) continue;
        a->computeWorldCorners(skeleton_->getBones()[slot.getBoneIndex()], c);
        // The corners are copied out, since c is overwritten for the next slot.
        corners.insert(corners.end(), c, c + 4);
    }
    return foldCornersIntoBox(corners.data(), corners.size(), getPosition(), getScaleX(), getScaleY());
}

// An unknown slot, an empty one and an attachment that is not a region all give the zero
// rectangle. Otherwise this is the fold of getWholeBox() over just four corners, with the same
// node position and scale.
engine::Rect SkeletonNode::getSlotBox(const std::string& slotName) const
{
    const Slot* slot = skeleton_->findSlot(slotName);
    const RegionAttachment* a = slot ? slot->getAttachment() : nullptr;
    if (!a || !a->isRegion()) return engine::Rect(0, 0, 0, 0);
    engine::Point c[4];
    a->computeWorldCorners(skeleton_->getBones()[slot->getBoneIndex()], c);
    return foldCornersIntoBox(c, 4, getPosition(), getScaleX(), getScaleY());
}

// Draws slots in skeleton order and batches only neighbours that share a texture. Gathering all
// quads of one texture would save calls but change which slot covers which. With textures A, A, B,
// A the renderer gets three batches of 2, 1 and 1 quads.
void SkeletonNode::draw(engine::Renderer& renderer, const engine::AffineTransform& world)
{
    const engine::Color3B& tint = getColor();
    const float nr = tint.r / 255.0f, ng = tint.g / 255.0f, nb = tint.b / 255.0f, na = getOpacity() / 255.0f;
    engine::Texture2D* runTexture = nullptr;
    quads_.clear();
    auto flush = [&] {
        if (!quads_.empty()) renderer.addQuads(runTexture, quads_.data(), quads_.size());
        quads_.clear();
    };
    engine::Point c[4];
    for (const Slot& slot : skeleton_->getSlots()) {
        const RegionAttachment* a = slot.getAttachment();
        if (!a || a->page >= pageTextures_.size()) continue;
        // Node, slot and attachment colours multiply per channel. Opacity 255, slot alpha 0.5 and
        // attachment alpha 0.5 give 0.25, which becomes byte 64. Alpha is not multiplied into the
        // colour channels here.
        const float alpha = na * slot.color.a * a->color.a;
        if (alpha <= 0) continue;
        const engine::Color4B col(toByte(nr * slot.color.r * a->color.r), toByte(ng * slot.color.g * a->color.g),
                                  toByte(nb * slot.color.b * a->color.b), toByte(alpha));
        a->computeWorldCorners(skeleton_->getBones()[slot.getBoneIndex()], c);
        engine::Texture2D* tex = pageTextures_[a->page].get();
        if (tex != runTexture) {
            // Must come before runTexture changes: the lambda captures it by reference, and the
            // waiting quads belong to the old texture. On the first slot the list is empty, so
            // nothing is sent.
            flush();
            runTexture = tex;
        }
        quads_.push_back(engine::Quad{vertex(world.apply(c[0]), col, a->uvs[0]), vertex(world.apply(c[1]), col, a->uvs[1]),
                                      vertex(world.apply(c[2]), col, a->uvs[2]), vertex(world.apply(c[3]), col, a->uvs[3])});
    }
    // The last run has no texture change after it to send it.
    flush();
    if (debugBones_) drawBones(renderer, world);
}

// Called after the final flush, so the bars are submitted after the skeleton's own quads.
void SkeletonNode::drawBones(engine::Renderer& renderer, const engine::AffineTransform& world)
{
    const engine::Color4B red(255, 0, 0, 255);
    const engine::Point none;
    for (const Bone& bone : skeleton_->getBones()) {
        // A thin untextured bar along the bone's x axis.
        const float len = std::max(bone.getData().length, 4.0f);
        // Corners go row by row, not around the outline. A bone of length 0 still gets a bar 4
        // long and 2 thick, in the bone's own units.
        const engine::Point p[4] = {{0, -1}, {len, -1}, {0, 1}, {len, 1}};
        engine::Quad q{vertex(world.apply(bone.localToWorld(p[0])), red, none),
                       vertex(world.apply(bone.localToWorld(p[1])), red, none),
                       vertex(world.apply(bone.localToWorld(p[2])), red, none),
                       vertex(world.apply(bone.localToWorld(p[3])), red, none)};
        renderer.addQuad(nullptr, q);
    }
}

} // namespace skeleton
