#pragma once

#include "objects/monster/VorlakMonsterTypes.h"

namespace skeleton {
class SkeletonNode;
}

/// Plays a monster animation state on track 0 of a skeleton node, the way every skeleton-bodied
/// non-hero does: a state above 6 is ignored; "run" plays at a random speed of 0.85 to 1.15.
void setMonsterAnimation(skeleton::SkeletonNode* node, VORLAK_MONSTER_ANIMATION_STATE state, bool overrideLoop, bool loop);
