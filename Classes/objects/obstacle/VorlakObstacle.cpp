#include "objects/obstacle/VorlakObstacle.h"

#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakSystem.h"
#include "core/NPCSpawnManager.h"
#include "objects/special/MonsterAnimationSetter.h"

#include "skeleton/SkeletonNode.h"

VorlakObstacle::~VorlakObstacle()
{
    // Pending call-backs of the body point at this object.
    if (skeleton)
        skeleton->stopAllActions();
}

void VorlakObstacle::removeEntityCustom()
{
    stopSounds();
    // A trap cleared with the field (a boss phase, the battle's end) never ran deleteThis.
    reportRemoval();
    if (GameVorlakSystem::npcSpawnManager)
        GameVorlakSystem::npcSpawnManager->killedObstacle(getEntityID());
}

void VorlakObstacle::setAnimate(VORLAK_MONSTER_ANIMATION_STATE state, bool overrideLoop, bool loop)
{
    setMonsterAnimation(skeleton, state, overrideLoop, loop);
}

void VorlakObstacle::deleteThis()
{
    alive = false;
    stopSounds();
    reportRemoval();
    SetWaitDelete();
}

void VorlakObstacle::reportRemoval()
{
    if (removalReported)
        return;
    removalReported = true;
    if (GameVorlakSystem::battleManager)
        GameVorlakSystem::battleManager->removedTrap(static_cast<int>(getType()));
}
