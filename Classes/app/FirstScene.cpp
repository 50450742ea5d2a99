#include "app/FirstScene.h"

#include "battle/SceneGameVorlak.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

Scene* FirstScene::scene()
{
    return FirstScene::create();
}

bool FirstScene::init()
{
    if (!Scene::init()) return false;
    // The first read makes the writable save from the default profile on a first start.
    CharacterData::sharedCharacterData();
    GameVorlakSystem::Init();
    addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    return true;
}

void FirstScene::onEnterTransitionDidFinish()
{
    Scene::onEnterTransitionDidFinish();
    scheduleOnce(schedule_selector(FirstScene::startBattle), 0);
}

void FirstScene::startBattle(float)
{
    SceneGameVorlak* battle = SceneGameVorlak::create();
    // Nothing has been shown yet that needs the loading screen's three seconds: build the field now.
    battle->asyncResourceCallback(nullptr);
    Director::getInstance()->replaceScene(battle);
}
