#include "battle/SceneGameVorlak.h"

#include "app/AsyncResourceLoader.h"
#include "battle/LayerGameVorlakField.h"

using namespace engine;

SceneGameVorlak::~SceneGameVorlak()
{
    if (loader) loader->release();
    if (fieldLayer) fieldLayer->release();
}

bool SceneGameVorlak::init()
{
    return Scene::init();
}

void SceneGameVorlak::onExit()
{
    Scene::onExit();
}

void SceneGameVorlak::asyncResourceCallback(Ref*) {}

void SceneGameVorlak::initAsyncLayer(Ref*) {}
