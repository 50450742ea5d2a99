#include "app/FirstScene.h"

#include "Framework/DeviceConfig.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

Scene* FirstScene::scene()
{
    return FirstScene::create();
}

bool FirstScene::init()
{
    if (!Scene::init()) return false;
    const Size s = DeviceConfig::winSize;
    addChild(LayerColor::create(Color4B(24, 32, 64, 255), s.width, s.height), 0);
    const float edge = DeviceConfig::relativePixel(4);
    const Color4B frame(240, 200, 60, 255);
    addChild(LayerColor::create(frame, s.width, edge), 1);
    LayerColor* top = LayerColor::create(frame, s.width, edge);
    top->setPosition(0, s.height - edge);
    addChild(top, 1);
    addChild(LayerColor::create(frame, edge, s.height), 1);
    LayerColor* right = LayerColor::create(frame, edge, s.height);
    right->setPosition(s.width - edge, 0);
    addChild(right, 1);
    LayerColor* ground = LayerColor::create(Color4B(60, 140, 60, 255), s.width, DeviceConfig::relativePixel(160));
    ground->setPosition(0, edge);
    addChild(ground, 0);
    return true;
}
