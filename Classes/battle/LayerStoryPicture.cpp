/*
 * Shows a picture on a white layer for a fixed time: entering mutes the music and starts the
 * timer, whose end passes SceneStoryPicture::_value to the battle field, and leaving turns the
 * music back up.
 */
#include "battle/LayerStoryPicture.h"

#include "Framework/DeviceConfig.h"
#include "battle/SceneStoryPicture.h"
#include "battle/LayerGameVorlakField.h"
#include "core/GameVorlakSystem.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

LayerStoryPicture::~LayerStoryPicture()
{
    safeRelease(picture);
}

bool LayerStoryPicture::init()
{
    const Size win = Director::getInstance()->getWinSize();
    // If the white base fails, init stops here and picture stays null.
    if (!initWithColor(Color4B(255, 255, 255, 255), win.width, win.height)) return false;
    picture = Sprite::create("mainUI/QD/boss_clear.png");
    DeviceConfig::setPosition(814, 148, picture);
    addChild(picture);
    picture->retain();
    return true;
}

void LayerStoryPicture::onEnter()
{
    LayerColor::onEnter();
    AudioEngine::getInstance()->setBackgroundMusicVolume(0.0f);
    runAction(Sequence::create(DelayTime::create(kShowSeconds), CallFunc::create(this, callfunc_selector(LayerStoryPicture::popThis))));
}

void LayerStoryPicture::onExit()
{
    AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
    LayerColor::onExit();
}

void LayerStoryPicture::popThis()
{
    // The field acts on 0 and 3 by leaving for the main menu. Without a field nothing happens.
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField) field->popThisScene(Integer::create(SceneStoryPicture::_value));
}
