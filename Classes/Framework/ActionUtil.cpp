/*
 * Builds engine actions and starts them on the given node at once; a null node is ignored. The
 * press bounces end with the callback as the last step of the sequence, about 0.1 s after the
 * start, so stopping the node's actions earlier means the callback is not made. The other effects
 * repeat until the node's actions are stopped.
 */
#include "Framework/ActionUtil.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Value.h"
#include "engine/scene/Sprite.h"

using namespace engine;

void ActionUtil::selectedAction0(Sprite* sprite, Ref* target, SEL_CallFunc callback)
{
    if (!sprite) return;
    sprite->runAction(Sequence::create(ScaleTo::create(0.05f, 1.1f), ScaleTo::create(0.05f, 1.0f),
                                       CallFunc::create(target, callback)));
}

void ActionUtil::selectedAction1(Sprite* sprite, Ref* target, SEL_CallFuncO callback, int n)
{
    if (!sprite) return;
    sprite->runAction(Sequence::create(ScaleTo::create(0.05f, 1.1f), ScaleTo::create(0.05f, 1.0f),
                                       CallFuncO::create(target, callback, Integer::create(n))));
}

void ActionUtil::buwangbuwang(Node* sprite)
{
    if (!sprite) return;
    sprite->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.1f), DelayTime::create(0.1f), ScaleTo::create(0.5f, 1.0f))));
}

// A Spawn lasts as long as its longest part, so the turn is over after 0.5 s while the fade goes
// on. One cycle takes 1.5 + 1.2 = 2.7 s and turns the node 200 degrees.
void ActionUtil::rotatingWithFading(Node* sprite)
{
    if (!sprite) return;
    sprite->runAction(RepeatForever::create(
        Sequence::create(Spawn::create(RotateBy::create(0.5f, 100), FadeIn::create(1.5f)),
                         Spawn::create(RotateBy::create(0.5f, 100), FadeOut::create(1.2f)))));
}

void ActionUtil::fading(Node* sprite)
{
    if (!sprite) return;
    sprite->runAction(RepeatForever::create(Sequence::create(FadeIn::create(0.5f), FadeOut::create(0.5f))));
}
