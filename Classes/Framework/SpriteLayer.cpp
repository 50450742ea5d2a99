/*
 * Keeps three tables keyed by id, for sprites, bitmap-font labels and TTF labels. Each add call
 * asserts that the layer is set and the id is free, makes the node, adds it as a child and stores
 * it in a holder with its own reference. The setters look a node up by id and do nothing for an
 * unknown one, while the remove calls take the entry out of its table before detaching the node.
 * Each table has its own ids, so a sprite and a label can share a number.
 */
#include "Framework/SpriteLayer.h"

#include "Framework/CustomLabelBMFont.h"

#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace {
const char* const kTTFFont = "fonts/SangSangTitleB.ttf";

// Works on whichever table it is given, since each holder type offers get(); an id with no entry
// gives null.
template <class Map>
auto* find(const Map& m, int id)
{
    auto it = m.find(id);
    return it == m.end() ? nullptr : it->second->get();
}

template <class Map>
void removeOne(Map& m, int id)
{
    auto it = m.find(id);
    if (it == m.end()) return;
    // The holder moves out and the entry is erased before the node is detached, so code run by the
    // detaching finds the id already gone, while the holder's reference keeps the node alive
    // through the call.
    auto holder = std::move(it->second);
    m.erase(it);
    holder->get()->removeFromParentAndCleanup(true);
}

template <class Map>
void removeAll(Map& m)
{
    // Swapping the table out first leaves the registry empty while the nodes are detached, so a
    // callback that adds or removes entries can't disturb this loop.
    Map old;
    old.swap(m);
    for (auto& [id, holder] : old) holder->get()->removeFromParentAndCleanup(true);
}
} // namespace

// Only the registry's references go here; the nodes are not taken off the layer, unlike in the
// remove calls.
SpriteLayer::~SpriteLayer() = default;  // the holders release their nodes

Sprite* SpriteLayer::getSprite(int id) const { return find(sprites, id); }
CustomLabelBMFont* SpriteLayer::getLabel(int id) const { return find(labels, id); }
LabelTTF* SpriteLayer::getTTF(int id) const { return find(ttfs, id); }

void SpriteLayer::addSprite(const char* image, const Point& pos, int id)
{
    ENGINE_ASSERT(_thisLayer, "sprite registry used before setThisSpriteLayer");
    if (sprites.count(id)) ENGINE_ASSERT(0, "sprite id already registered");
    Sprite* s = Sprite::create(image ? image : "");
    s->setPosition(pos);
    _thisLayer->addChild(s, 0);
    sprites[id] = std::make_unique<SpriteLayerSprite>(s);
}

void SpriteLayer::addLabel(const char* text, const char* fontFile, const Point& pos, int id, int spacing)
{
    ENGINE_ASSERT(_thisLayer, "label registry used before setThisSpriteLayer");
    if (labels.count(id)) ENGINE_ASSERT(0, "label id already registered");
    CustomLabelBMFont* label = CustomLabelBMFont::create(text, fontFile);
    label->setPosition(pos);
    // Anchored at the lower left, so pos is the label's corner rather than its centre;
    // setLabelAnchorPoint() can change that later.
    label->setAnchorPoint(Point(0, 0));
    label->setSpaceBTWLetters(float(spacing));
    // Spacing applies at the next text change: lay the text out again so it shows from the start.
    label->setString(text);
    _thisLayer->addChild(label, 0);
    labels[id] = std::make_unique<SpriteLayerLabel>(label);
}

void SpriteLayer::addTTF(const char* text, const char* font, const Point& pos, int size, int id)
{
    ENGINE_ASSERT(_thisLayer, "TTF registry used before setThisSpriteLayer");
    if (ttfs.count(id)) ENGINE_ASSERT(0, "TTF id already registered");
    LabelTTF* label = LabelTTF::create(text ? text : "", kTTFFont, float(size));
    label->setPosition(pos);
    label->setAnchorPoint(Point(0, 0));
    _thisLayer->addChild(label, 0);
    ttfs[id] = std::make_unique<SpriteLayerTTF>(label);
}

void SpriteLayer::setSpriteVisible(int id, bool visible)
{
    if (Sprite* s = getSprite(id)) s->setVisible(visible);
}

void SpriteLayer::setSpritePosition(int id, const Point& pos)
{
    if (Sprite* s = getSprite(id)) s->setPosition(pos);
}

void SpriteLayer::SpriteVisible(bool visible)
{
    // Covers the sprites registered now; ones added afterwards keep their own visibility.
    for (auto& [id, h] : sprites) h->get()->setVisible(visible);
}

void SpriteLayer::setLabel(const char* text, int id)
{
    if (CustomLabelBMFont* l = getLabel(id)) l->setString(text);
}

void SpriteLayer::setLabelAnchorPoint(const Point& anchor, int id)
{
    if (CustomLabelBMFont* l = getLabel(id)) l->setAnchorPoint(anchor);
}

void SpriteLayer::setLabelScale(float scale, int id)
{
    if (CustomLabelBMFont* l = getLabel(id)) l->setScale(scale);
}

void SpriteLayer::setLabelVisible(int id, bool visible)
{
    if (CustomLabelBMFont* l = getLabel(id)) l->setVisible(visible);
}

void SpriteLayer::LabelVisible(bool visible)
{
    for (auto& [id, h] : labels) h->get()->setVisible(visible);
}

void SpriteLayer::setTTF(const char* text, int id)
{
    // A null text empties the label instead of reaching setString().
    if (LabelTTF* l = getTTF(id)) l->setString(text ? text : "");
}

void SpriteLayer::setTTFVisibile(int id, bool visible)
{
    if (LabelTTF* l = getTTF(id)) l->setVisible(visible);
}

void SpriteLayer::setTTFDimensions(const Size& size, int id)
{
    if (LabelTTF* l = getTTF(id)) l->setDimensions(size);
}

void SpriteLayer::setTTFAlignment(TextAlignment horizontal, VerticalTextAlignment vertical, int id)
{
    LabelTTF* l = getTTF(id);
    if (!l) return;
    l->setVerticalAlignment(vertical);
    l->setHorizontalAlignment(horizontal);
}

void SpriteLayer::TTFVisible(bool visible)
{
    for (auto& [id, h] : ttfs) h->get()->setVisible(visible);
}

void SpriteLayer::removeSprite(int id) { removeOne(sprites, id); }
void SpriteLayer::removeLabel(int id) { removeOne(labels, id); }
void SpriteLayer::removeTTF(int id) { removeOne(ttfs, id); }
void SpriteLayer::removeSpriteAll() { removeAll(sprites); }
void SpriteLayer::removeLabelAll() { removeAll(labels); }
void SpriteLayer::removeTTFAll() { removeAll(ttfs); }
