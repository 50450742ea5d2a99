#include "BattleFirstScene.h"

#include "battle/SceneGameVorlak.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

Scene* BattleFirstScene::scene()
{
    return BattleFirstScene::create();
}

bool BattleFirstScene::init()
{
    if (!Scene::init()) return false;
    // The first read makes the writable save from the default profile on a first start.
    CharacterData::sharedCharacterData();
    GameVorlakSystem::Init();
    addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    return true;
}

void BattleFirstScene::onEnterTransitionDidFinish()
{
    Scene::onEnterTransitionDidFinish();
    scheduleOnce(schedule_selector(BattleFirstScene::startBattle), 0);
}

void BattleFirstScene::startBattle(float)
{
    SceneGameVorlak* battle = SceneGameVorlak::create();
    // Nothing has been shown yet that needs the loading screen's three seconds: build the field now.
    battle->asyncResourceCallback(nullptr);
    Director::getInstance()->replaceScene(battle);
}
