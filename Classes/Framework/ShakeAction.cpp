/*
 * Moves the target to a new random position within plus or minus the strengths at each update. The
 * position recorded at the start plays no part in the shaking; stop() uses it to put the target
 * back.
 */
#include "Framework/ShakeAction.h"

#include "engine/scene/Node.h"

#include <cstdlib>

using namespace engine;

ShakeAction* ShakeAction::actionWithDuration(float duration, float strength)
{
    return actionWithDuration(duration, strength, strength);
}

ShakeAction* ShakeAction::actionWithDuration(float duration, float sx, float sy)
{
    auto* a = new ShakeAction();
    a->initWithDuration(duration);
    a->strengthX = sx;
    a->strengthY = sy;
    a->autorelease();
    return a;
}

ShakeAction* ShakeAction::clone() const { return actionWithDuration(float(getDuration()), strengthX, strengthY); }

float ShakeAction::fgRangeRand(float min, float max)
{
    // A draw of 2^30 is half the range: between -4 and 4 it gives 0.
    return min + (max - min) * float(double(lrand48()) / 2147483648.0);
}

void ShakeAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Taken anew at each start, so a reused action restores the position the target had this time.
    initialX = target->getPositionX();
    initialY = target->getPositionY();
}

void ShakeAction::update(float)
{
    if (target_) target_->setPosition(fgRangeRand(-strengthX, strengthX), fgRangeRand(-strengthY, strengthY));
}

void ShakeAction::stop()
{
    // Runs ahead of the base stop(), so the restore does not depend on what that does to target_.
    if (target_) target_->setPosition(initialX, initialY);
    ActionInterval::stop();
}
