#pragma once

#include "objects/VorlakSkeletonObject.h"
#include "objects/monster/VorlakMonsterTypes.h"

/// A visitor of the field (family 9). This class is the wanderer (7000): it zig-zags across the upper
/// field and becomes a fever card when the hero's weapon strikes it.
class VorlakSpecialmon : public VorlakSkeletonObject {
public:
    static constexpr unsigned WANDERER_TYPE = 7000;

    VorlakSpecialmon();
    ~VorlakSpecialmon() override;

    void update(float dt) override;
    void setEntity(Entity* entity) override;
    /// The monster spawner forgets it.
    void removeEntityCustom() override;
    void setSpawnPositionY() override;
    /// Enters on the side away from the hero.
    void setSpawnPositionX_forSpecial(const engine::Point& p) override;

    /// The monster animation of the state on track 0; "run" at a random speed of 0.85 to 1.15.
    virtual void setAnimate(VORLAK_MONSTER_ANIMATION_STATE state, bool overrideLoop, bool loop);
    /// The hero reached it (the wanderer: struck by the weapon).
    virtual void doAction();
    virtual bool getActionStart() { return actionStart; }
    virtual void setActionStart(bool start) { actionStart = start; }

    bool isEntered() const { return entered; }
    bool isMovingRight() const { return movingRight; }
    bool isMovingDown() const { return movingDown; }

protected:
    /// The hero's x, or nothing without a hero.
    static bool heroX(float& x);

    /// The fever monster's coin timer, in seconds.
    float coinTimer = 0;
    bool actionStart = false;
    bool entered = false;
    bool movingRight = true;
    bool movingDown = true;

private:
    void checkDir();
};
