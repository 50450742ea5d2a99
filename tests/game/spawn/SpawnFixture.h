#pragma once

#include "EngineFixture.h"

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class LayerColor;
class RecordingAudioBackend;
class Scene;
}

class FieldLayerMonster;
class VorlakBatchNodeItem;
class VorlakFieldObject;

/// The battle services the spawners reach through the composition root, built by hand on the
/// null backend: object manager, factory, the four spawners in the running scene, the field node
/// with the monster layer, the item sheets, a recording audio device and a seeded generator.
class SpawnFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// One battle end: every spawner lets go of what it holds.
    void endBattle();
    /// The battle scene's own end: the battle manager sweeps the field, then the spawners let go.
    void exitBattle();
    /// Entities filed under families first..last.
    int entitiesIn(int first, int last) const;
    /// How often the sound was played since the last clearSounds.
    int soundCount(const std::string& file) const;
    void clearSounds();
    /// Steps whole seconds of frames.
    void stepSeconds(float seconds);

    engine::Scene* scene = nullptr;
    engine::LayerColor* field = nullptr;  // GameVorlakSystem::nodeField
    engine::RecordingAudioBackend* audio = nullptr;
};

/// Holds one extra reference on each object it watches; at the end every object should be held by
/// the watcher alone, or the battle still keeps it alive.
class LiveObjectWatch {
public:
    ~LiveObjectWatch();
    void watch(VorlakFieldObject* object);
    /// Objects someone other than the watcher still holds.
    int stillHeld() const;
    size_t size() const { return watched.size(); }

private:
    std::vector<VorlakFieldObject*> watched;  // retained
};
