/*
 * Looks up a state's animation name and default looping, and lets overrideLoop replace that
 * default with the caller's choice.
 */
#include "objects/special/MonsterAnimationSetter.h"

#include "Framework/Random.h"
#include "objects/monster/VorlakMonster.h"

#include "skeleton/SkeletonNode.h"

void setMonsterAnimation(skeleton::SkeletonNode* node, VORLAK_MONSTER_ANIMATION_STATE state, bool overrideLoop, bool loop)
{
    if (!node || state < 0 || state >= MONSTER_ANIMATION_MAX)
        return;
    bool loops = false;
    const std::string name = VorlakMonster::getAnimationName(state, loops);
    node->setAnimation(name, overrideLoop ? loop : loops, 0);
    // Other states set 1.0 again, so a run's random speed does not carry over.
    node->setTimeScale(state == MONSTER_ANIMATION_RUN ? 0.85f + Random::randGlobal(30) * 0.01f : 1.0f);
}
