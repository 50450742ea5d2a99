#pragma once

#include "Framework/SpriteLayerLabel.h"
#include "Framework/SpriteLayerSprite.h"
#include "Framework/SpriteLayerTTF.h"

#include "engine/base/Geometry.h"
#include "engine/text/TextAlignment.h"

#include <map>
#include <memory>

namespace engine {
class Node;
}

/// A mix-in giving a screen registries of sprites, spaced bitmap-font labels and TTF labels by id.
/// Nodes go into `_thisLayer`, which the screen sets in setThisSpriteLayer() before adding anything.
/// The registry owns its holders and frees them when it goes.
class SpriteLayer {
public:
    SpriteLayer() = default;
    virtual ~SpriteLayer();
    SpriteLayer(const SpriteLayer&) = delete;
    SpriteLayer& operator=(const SpriteLayer&) = delete;

    /// Stores the screen's own node in `_thisLayer`.
    virtual void setThisSpriteLayer() = 0;

    void addSprite(const char* image, const engine::Point& pos, int id);
    void addLabel(const char* text, const char* fontFile, const engine::Point& pos, int id, int spacing);
    /// Every TTF label of the registry is in "fonts/SangSangTitleB.ttf"; `font` is not used.
    void addTTF(const char* text, const char* font, const engine::Point& pos, int size, int id);

    void setSpriteVisible(int id, bool visible);
    void setSpritePosition(int id, const engine::Point& pos);
    void SpriteVisible(bool visible);
    void setLabel(const char* text, int id);
    void setLabelAnchorPoint(const engine::Point& anchor, int id);
    void setLabelScale(float scale, int id);
    void setLabelVisible(int id, bool visible);
    void LabelVisible(bool visible);
    void setTTF(const char* text, int id);
    void setTTFVisibile(int id, bool visible);
    void setTTFDimensions(const engine::Size& size, int id);
    void setTTFAlignment(engine::TextAlignment horizontal, engine::VerticalTextAlignment vertical, int id);
    void TTFVisible(bool visible);

    void removeSprite(int id);
    void removeLabel(int id);
    void removeTTF(int id);
    void removeSpriteAll();
    void removeLabelAll();
    void removeTTFAll();

    engine::Sprite* getSprite(int id) const;
    CustomLabelBMFont* getLabel(int id) const;
    engine::LabelTTF* getTTF(int id) const;

protected:
    std::map<int, std::unique_ptr<SpriteLayerSprite>> sprites;
    std::map<int, std::unique_ptr<SpriteLayerLabel>> labels;
    std::map<int, std::unique_ptr<SpriteLayerTTF>> ttfs;
    engine::Node* _thisLayer = nullptr;  // not owned
};
