/*
 * Puts a loader on screen first and the battle field after it: init starts the loader, its
 * callback builds the field, and initAsyncLayer then adds the field and drops the loader. Leaving
 * the scene saves the player's data.
 */
#include "battle/SceneGameVorlak.h"

#include "app/AsyncResourceLoader.h"
#include "battle/LayerGameVorlakField.h"
#include "core/CharacterData.h"

#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

using namespace engine;

SceneGameVorlak::~SceneGameVorlak()
{
    safeRelease(loader);
    safeRelease(fieldLayer);
}

bool SceneGameVorlak::init()
{
    if (!Scene::init()) return false;
    loader = AsyncResourceLoader::create();
    addChild(loader);
    loader->retain();
    loader->addLoadImage("map_1.png");
    loader->start(AsyncResourceLoader::MODE_NOW_LOADING, this, callfuncO_selector(SceneGameVorlak::asyncResourceCallback), nullptr, true,
                  false);
    return true;
}

void SceneGameVorlak::onExit()
{
    Scene::onExit();
    // Leaving a battle, the window closing included, keeps what the run spent and earned.
    CharacterData::sharedCharacterData()->saveScriptPlayerData();
}

void SceneGameVorlak::asyncResourceCallback(Ref*)
{
    // A repeated callback finds fieldLayer already set and returns, so no second field is built.
    if (fieldLayer || !loader) return;
    fieldLayer = LayerGameVorlakField::create();
    fieldLayer->retain();
    // The loader's own action brings the layer in on the next frame.
    loader->runAction(Sequence::create(DelayTime::create(0),
                                       CallFuncO::create(this, callfuncO_selector(SceneGameVorlak::initAsyncLayer), nullptr)));
}

void SceneGameVorlak::initAsyncLayer(Ref*)
{
    if (!fieldLayer || fieldLayer->getParent()) return;
    addChild(fieldLayer, 0);
    if (loader) {
        // The reference taken in init keeps the loader alive while it leaves the scene, and is
        // given up only afterwards.
        loader->removeFromParentAndCleanup(true);
        safeRelease(loader);
    }
}
