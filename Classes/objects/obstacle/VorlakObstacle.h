#pragma once

#include "objects/VorlakSkeletonObject.h"
#include "objects/monster/VorlakMonsterTypes.h"

/// A trap of a stage (family 8): hurts the hero on contact, cannot be attacked, and tells the battle
/// manager once, whichever way it leaves the field, that its slot is free again.
class VorlakObstacle : public VorlakSkeletonObject {
public:
    ~VorlakObstacle() override;

    /// Reports the trap gone (if not yet) and has the monster spawner forget it.
    void removeEntityCustom() override;
    /// The monster animation of the state on track 0; "run" at a random speed of 0.85 to 1.15.
    virtual void setAnimate(VORLAK_MONSTER_ANIMATION_STATE state, bool overrideLoop, bool loop);

    /// The trap ends: no longer alive, its slot reported free, marked for deletion.
    void deleteThis();
    bool hasReportedRemoval() const { return removalReported; }

protected:
    VorlakObstacle() = default;
    /// Stops whatever sound the trap started; every removal path calls it.
    virtual void stopSounds() {}

private:
    /// `removedTrap` of the battle manager, exactly once per trap.
    void reportRemoval();

    bool removalReported = false;
};
