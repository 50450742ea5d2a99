#include "objects/special/MonsterAnimationSetter.h"

#include "Framework/Random.h"

#include "skeleton/SkeletonNode.h"

namespace {

struct StateAnimation {
    const char* name;
    bool loops;
};

const StateAnimation kStateAnimations[MONSTER_ANIMATION_MAX] = {
    {"run", true}, {"appear", false}, {"attack", true}, {"attack2", true},
    {"groggy", true}, {"damage", true}, {"die", false},
};

} // namespace

void setMonsterAnimation(skeleton::SkeletonNode* node, VORLAK_MONSTER_ANIMATION_STATE state, bool overrideLoop, bool loop)
{
    if (!node || state < 0 || state >= MONSTER_ANIMATION_MAX)
        return;
    const StateAnimation& animation = kStateAnimations[state];
    node->setAnimation(animation.name, overrideLoop ? loop : animation.loops, 0);
    node->setTimeScale(state == MONSTER_ANIMATION_RUN ? 0.85f + Random::randGlobal(30) * 0.01f : 1.0f);
}
