/*
 * Moves a manager between parent nodes and gives it a place in the running scene when delayed work
 * needs one.
 */
#include "core/System.h"

#include "engine/base/Macros.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

void System::setParentNode(engine::Node* node)
{
    // Leaving the old parent may drop the last reference; this one bridges the gap.
    retain();
    if (getParent())
        removeFromParentAndCleanup(false);
    if (node)
        node->addChild(this);
    release();
}

void System::hangForDelays(const char* name)
{
    if (isRunning() || getParent())
        return;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        ENGINE_LOG("%s: not in the scene; hung under the running scene for its delays", name);
        scene->addChild(this);
    }
}
