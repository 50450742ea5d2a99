/*
 * Gives the HUD tests a common base with a running empty scene, a clean profile and helpers for
 * touches, timing and node lookup. Touches go through the director's dispatcher, so a test reaches
 * a widget by the same route as a player's finger. Derived fixtures call this SetUp first and this
 * TearDown last.
 */
#pragma once

#include "EngineFixture.h"

#include "core/CharacterData.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cmath>

/// A running empty scene, a fresh profile, and touches by design coordinates.
class HudFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The profile is a shared singleton; purging it here and in TearDown keeps items or a
        // selected hero from leaking between tests.
        CharacterData::purgeSharedCharacterData();
        runEmptyScene();
    }
    void TearDown() override
    {
        CharacterData::purgeSharedCharacterData();
        EngineFixture::TearDown();
    }

    static engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }
    static CharacterData* profile() { return CharacterData::sharedCharacterData(); }
    static float winWidth() { return engine::Director::getInstance()->getWinSizeInPixels().width; }

    static void touchBegin(int id, const engine::Point& p)
    {
        engine::Director::getInstance()->getTouchDispatcher()->touchesBegan({{id, p}});
    }
    static void touchMove(int id, const engine::Point& p)
    {
        engine::Director::getInstance()->getTouchDispatcher()->touchesMoved({{id, p}});
    }
    static void touchEnd(int id, const engine::Point& p)
    {
        engine::Director::getInstance()->getTouchDispatcher()->touchesEnded({{id, p}});
    }
    static void tap(const engine::Point& p, int id = 1)
    {
        touchBegin(id, p);
        touchEnd(id, p);
    }

    /// Frames of a duration at the fixed 1/60 s step, plus one for rounding.
    static int framesFor(float seconds) { return static_cast<int>(std::ceil(seconds * 60.0f)) + 1; }

    /// Whether `node` is still somewhere under `root`.
    static bool isUnder(const engine::Node* node, const engine::Node* root)
    {
        // The walk starts at the node itself, so a node counts as being under itself; a null node
        // gives false.
        for (const engine::Node* n = node; n; n = n->getParent())
            if (n == root) return true;
        return false;
    }
};
