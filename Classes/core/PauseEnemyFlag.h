#pragma once

/// Holder of the battle's pause-enemy flag (the battle director).
class PauseEnemyFlag {
public:
    virtual bool getPauseEnemy() = 0;
    virtual void setPauseEnemy(bool pause) = 0;

protected:
    ~PauseEnemyFlag() = default;
};
