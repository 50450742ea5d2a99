#pragma once

#include "HudFixture.h"

#include "battle/hud/VorlakUIManager.h"
#include "core/GameVorlakSystem.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"

/// The battle services of the composition root and a HUD registered in it, its colour layer on stage.
class BattleHudFixture : public HudFixture {
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        GameVorlakSystem::Init();
        hud = VorlakUIManager::create();
        GameVorlakSystem::vorlakUi = hud.get();
        scene()->addChild(hud->getLayerUI(), 1);
    }
    void TearDown() override
    {
        hud->getLayerUI()->removeFromParentAndCleanup(true);
        GameVorlakSystem::vorlakUi = nullptr;
        hud.reset();
        GameVorlakSystem::Release();
        HudFixture::TearDown();
    }
    /// Slides the HUD in and lets the slide end, as the READY sequence's end does.
    void openHud()
    {
        hud->openLayer(true);
        stepFrames(framesFor(0.3f) + 1);
    }
    /// One HUD frame as the battle director steps it, plus one engine frame for actions.
    void hudFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            hud->update(1.0f / 60);
            stepFrames(1);
        }
    }
    engine::RefPtr<VorlakUIManager> hud;
};
