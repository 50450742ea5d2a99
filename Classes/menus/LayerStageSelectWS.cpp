/*
 * Keeps one sprite per world on the same spot and shows one at a time, sliding to a neighbour on
 * request. worldIndex changes only when a slide has finished, and the moving flag refuses further
 * slides until then. The shown world pulses by tinting, and it can be faded out while a stage map
 * covers it.
 */
#include "menus/LayerStageSelectWS.h"

#include "Framework/DeviceConfig.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"

#include <cstdio>

using namespace engine;

bool LayerStageSelectWS::init()
{
    if (!Layer::init()) return false;
    for (int i = 0; i < kWorldCount; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "mainUI/QD/world%d.png", i + 1);
        Sprite* world = Sprite::create(name);
        DeviceConfig::setPosition(488, 339, world);
        addChild(world);
        worlds.emplace_back(world);
    }
    showWorld(0);
    return true;
}

// Returns every world to its resting place, which also brings back the one that slid out. The
// colour is reset because stopping the glow halfway would leave the sprite grey.
void LayerStageSelectWS::showWorld(int n)
{
    if (n < 0 || n >= kWorldCount) return;
    worldIndex = n;
    for (int i = 0; i < kWorldCount; ++i) {
        Sprite* world = worlds[static_cast<size_t>(i)].get();
        world->stopActionByTag(kGlowActionTag);
        world->setColor(Color3B(255, 255, 255));
        world->setVisible(i == n);
        DeviceConfig::setPosition(488, 339, world);
    }
    Action* glow = RepeatForever::create(Sequence::create(TintTo::create(1, 160, 160, 160), TintTo::create(1, 255, 255, 255),
                                                          DelayTime::create(2.5f)));
    glow->setTag(kGlowActionTag);
    worlds[static_cast<size_t>(n)]->runAction(glow);
}

void LayerStageSelectWS::moveWorld(bool next)
{
    if (moving) return;
    moving = true;
    AudioEngine::getInstance()->playEffect("snd/s_1.wav");
    // Wraps at both ends. Adding kWorldCount - 1 steps back without a negative remainder: with
    // three worlds, 0 would go to 2.
    const int target = next ? (worldIndex + 1) % kWorldCount : (worldIndex + kWorldCount - 1) % kWorldCount;
    const float width = DeviceConfig::winSize.width;
    Sprite* old = worlds[static_cast<size_t>(worldIndex)].get();
    Sprite* incoming = worlds[static_cast<size_t>(target)].get();
    const float shift = next ? -width : width;
    // The new world starts one screen width away on the side it comes from. At width 960, next
    // places it at 488 + 960 = 1448, and both then move left by 960.
    incoming->setPosition(old->getPositionX() - shift, old->getPositionY());
    incoming->setVisible(true);
    old->runAction(MoveBy::create(kMoveTime, Point(shift, 0)));
    incoming->runAction(Sequence::create(MoveBy::create(kMoveTime, Point(shift, 0)),
                                         CallFunc::create([this, target] { movedWorld(target); })));
}

void LayerStageSelectWS::movedWorld(int n)
{
    moving = false;
    showWorld(n);
}

// Despite the name, true shows the world and false fades it out.
void LayerStageSelectWS::hideBg(bool visible)
{
    Sprite* world = getWorldSprite();
    if (!world) return;
    // Stops a fade still running, whose callback would otherwise hide a world that has just been
    // shown.
    world->stopActionByTag(1);
    if (visible) {
        world->setOpacity(255);
        world->setVisible(true);
        return;
    }
    Action* fade = Sequence::create(FadeOut::create(0.6f), CallFunc::create([world] {
                                        world->setVisible(false);
                                        // Restored once the sprite is hidden, so that it is opaque
                                        // when next made visible.
                                        world->setOpacity(255);
                                    }));
    fade->setTag(1);
    world->runAction(fade);
}

Sprite* LayerStageSelectWS::getWorldSprite() const
{
    if (worldIndex < 0 || worldIndex >= static_cast<int>(worlds.size())) return nullptr;
    return worlds[static_cast<size_t>(worldIndex)].get();
}
