#pragma once

#include "core/ComponentSystem.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakObjectManager.h"
#include "objects/VorlakFieldObject.h"

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace battlecore {

using Trace = std::vector<std::string>;

/// Family a fake files itself under, by the game's id ranges.
FAMILY_ID familyOf(int type);

/// A field object with a plain node body; the battle's real objects come from other folders.
class FakeFieldObject : public VorlakFieldObject {
public:
    /// Made, typed, put under parent and filed, as the allocating code does; holds one reference.
    static FakeFieldObject* spawn(int type, engine::Node* parent, Trace* trace = nullptr);

    void update(float) override;
    engine::Node* getBodyNode() override { return body; }
    void setEntity(Entity* e) override { fileEntity(e, familyOf(static_cast<int>(type))); }
    engine::Rect getBoundingBox() override { return engine::Rect(); }
    bool isNodeFlipX() override { return false; }
    void flipX(bool) override {}
    float getBaseY() override { return 160; }
    float getSkyY() override { return 500; }
    void removeEntityCustom() override;
    engine::Point getCenterPosition() override { return getPosition(); }
    void setSpawnPositionY() override {}
    void accMonsterDamage() override { ++damageReports; }
    void setFeverStatus(bool on) override { feverStatus = on; }

    /// Killed the way the hero kills: the kill is reported, then the object is marked.
    void killByHero();
    /// Leaves on its own (a trap that fell through): a trap reports it, then the object is marked.
    void leaveField();

    std::function<void(FakeFieldObject&)> onUpdate;
    std::function<void(FakeFieldObject&)> onRemove;
    int steps = 0;
    int damageReports = 0;
    bool feverStatus = false;
    /// Live fakes in this process; every test ends with none.
    static int live;

private:
    explicit FakeFieldObject(int type, Trace* trace);
    ~FakeFieldObject() override;

    engine::Node* body = nullptr;  // retained
    Trace* trace;
};

/// The battle manager with the monster and item spawners replaced by fakes that record a trace.
class RecordingBattleManager : public GameVorlakBattleManager {
public:
    static RecordingBattleManager* create();

    /// What was spawned, in order: "monster 1000", "obstacle 5010 x=20", "special 7002", "item 10003".
    Trace trace;
    /// Where the fakes are put (the running scene).
    engine::Node* field = nullptr;
    /// The fakes spawned and not yet removed.
    std::vector<FakeFieldObject*> spawned;
    /// Spawns with a delay wait here until `releaseDelayed`.
    std::vector<std::pair<int, float>> delayed;

    void releaseDelayed();
    /// Puts an object on the field as the spawner would, without a trace line.
    FakeFieldObject* place(int id);

    /// Lobby items this battle spent.
    bool itemsUsed[5] = {};

protected:
    void createNpc(NPC_KIND kind, int id, const engine::Point& point, float delay) override;
    void createItem(int id, const engine::Point& point) override;
    bool consumableInUse(int item) const override { return item >= 0 && item < 5 && itemsUsed[item]; }

private:
    RecordingBattleManager() = default;
};

} // namespace battlecore
