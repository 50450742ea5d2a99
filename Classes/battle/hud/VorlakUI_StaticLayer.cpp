/*
 * Creates four sprites on the shared layer and drops them on destruction; setLayer has to come
 * before initLayer, or the sprites are created but stay off the HUD.
 */
#include "battle/hud/VorlakUI_StaticLayer.h"

#include "core/CharacterData.h"

#include "Framework/DropNode.h"
#include "Framework/DeviceConfig.h"

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <string>

using namespace engine;

namespace {
Sprite* addFrame(LayerColor* layer, const std::string& image, float x, float y, int z)
{
    Sprite* sprite = Sprite::create(image);
    DeviceConfig::setPositionRetain(x, y, sprite);
    if (layer) layer->addChild(sprite, z);
    return sprite;
}
} // namespace

VorlakUI_StaticLayer::~VorlakUI_StaticLayer()
{
    dropNode(gaugeBack);
    dropNode(portrait);
    dropNode(coinIcon);
    dropNode(cardBack);
}

void VorlakUI_StaticLayer::initLayer()
{
    const float w = Director::getInstance()->getWinSizeInPixels().width;
    const int hero = CharacterData::sharedCharacterData()->selectedCharacter;
    gaugeBack = addFrame(layer, "ui/gauge_main_back.png", 196, 576, 0);
    // selectedCharacter counts from 0 and the images from 1, so character 2 loads
    // ui/portrait_3.png. Its z of 3 puts it over the back plate at 0.
    portrait = addFrame(layer, "ui/portrait_" + std::to_string(hero + 1) + ".png", 78, 574, 3);
    coinIcon = addFrame(layer, "ui/coin.png", w - 104, 602, 0);
    cardBack = addFrame(layer, "ui/card_bg.png", 559, 595, 0);
}
