/*
 * Gives each screen test a fresh running scene to put nodes on and answers its questions about
 * positions and sound, with battle services built only on request.
 */
#include "ScreensFixture.h"
#include "WorldPoint.h"

#include "core/GameVorlakSystem.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <cstdlib>

using namespace engine;

void ScreensFixture::SetUp()
{
    MenuFixture::SetUp();
    stage_ = Scene::create();
    showScene(stage_);
}

void ScreensFixture::TearDown()
{
    if (battleServices_) {
        // The scenes go first: a battle scene hands what it took back to the services.
        Director::destroyInstance();
        GameVorlakSystem::Release();
    }
    MenuFixture::TearDown();
}

void ScreensFixture::putOnStage(Node* screen, int z)
{
    stage_->addChild(screen, z);
    stepFrames(1);
}

Point ScreensFixture::worldOf(const Node* node)
{
    return worldPointOf(node);
}

int ScreensFixture::channelOf(const std::string& effect) const
{
    return const_cast<ScreensFixture*>(this)->audio().lastChannelOf(effect);
}

bool ScreensFixture::effectSounding(const std::string& effect) const
{
    const int channel = channelOf(effect);
    // A channel of -1 means the effect never played, so the device is not asked about it.
    return channel >= 0 && const_cast<ScreensFixture*>(this)->audio().isChannelBusy(channel);
}

void ScreensFixture::withBattleServices()
{
    if (!GameVorlakSystem::isInitialized()) GameVorlakSystem::Init();
    // Set even when the services already existed, so TearDown releases them in that case too.
    battleServices_ = true;
}
