#pragma once

#include "core/System.h"

#include <map>
#include <string>

class VorlakFieldObject;
class VorlakPlayer;

/// Creates, keeps and removes the hero of a battle, and equips it from the run's shop levels.
class PlayerSpawnManager : public System {
public:
    PlayerSpawnManager();
    ENGINE_CREATE_FUNC(PlayerSpawnManager)
    ~PlayerSpawnManager() override;

    void update(float dt) override {}

    /// "zin", "midol", "shaq"; the string is left as it is for another type.
    static void getPlayerName(int type, std::string& name);
    /// "<hero>_%02d" by the run's defence level.
    static std::string skeletonName(int type);
    /// "weapon%d" by the run's attack level.
    static std::string weaponSkinName();

    /// The registered hero of the type, else a new one; null when no hero could be built.
    VorlakPlayer* getPlayer(int type);
    void updateEquip(int type);
    /// Picks the skeleton variant and weapon skin; false when the skeleton could not be loaded.
    bool loadSkeleton(VorlakPlayer* hero);
    /// Removes the hero; null does nothing.
    void deletePlayer(VorlakPlayer* hero);
    void killedPlayer(unsigned entityId);
    /// Removes every registered hero (its reference released) and empties the registry.
    void clearObjects();

    const std::map<unsigned, VorlakFieldObject*>& getObjects() const { return players; }

private:
    std::map<unsigned, VorlakFieldObject*> players;  // each holds the allocator's reference
};
