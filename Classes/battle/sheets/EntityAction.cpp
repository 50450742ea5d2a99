/*
 * Takes a named animation from the shared cache and keeps one action built from it. The animation
 * is borrowed while the action is owned, so loading or retiming releases the old action before
 * making another.
 */
#include "battle/sheets/EntityAction.h"

#include "engine/actions/Animate.h"
#include "engine/base/Macros.h"
#include "engine/cache/Animation.h"
#include "engine/cache/AnimationCache.h"

EntityAction::~EntityAction()
{
    engine::safeRelease(animate);
}

void EntityAction::loadAction(const std::string& path)
{
    engine::safeRelease(animate);
    animation = nullptr;
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationsWithFile(path + ".plist");
    const size_t slash = path.rfind('/');
    // For "VorlakEffect/effect_boom_play" the name looked up is "effect_boom_play"; a path without
    // a slash is itself the name.
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    animation = cache->animationByName(name);
    if (!animation) {
        ENGINE_LOG("animation %s not found in %s.plist", name.c_str(), path.c_str());
        return;
    }
    animate = engine::Animate::create(animation);
    if (animate)
        animate->retain();
}

void EntityAction::setDelayPerUnit(float seconds)
{
    if (!animation)
        return;
    // The cache shares this animation, so the new delay also reaches actions made from it later.
    animation->setDelayPerUnit(seconds);
    // The action's length is fixed when it is made.
    engine::safeRelease(animate);
    animate = engine::Animate::create(animation);
    if (animate)
        animate->retain();
}

float EntityAction::getDelayPerUnit() const
{
    return animation ? animation->getDelayPerUnit() : 0.0f;
}
