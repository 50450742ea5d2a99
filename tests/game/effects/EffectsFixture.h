#pragma once

#include "EngineFixture.h"

#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "battle/sheets/VorlakBatchNodeItem.h"
#include "core/Entity.h"
#include "objects/VorlakSpriteObject.h"

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

#include <string>
#include <vector>

namespace engine {
class Layer;
class RecordingAudioBackend;
class Scene;
} // namespace engine

namespace effectstest {

/// A one-sprite field object of any family that does nothing on its own: something to follow.
class MarkerObject : public VorlakSpriteObject {
public:
    /// Made, given a body on `parent` and an entity; `removeEntity()` ends it.
    static MarkerObject* spawn(engine::Node* parent, const engine::Point& at, FAMILY_ID family = FAMILY_ENEMY);

    void update(float) override { ++steps; }
    void setEntity(Entity* e) override { fileEntity(e, family); }
    void removeEntityCustom() override {}
    void setSpawnPositionY() override {}

    /// Frames the component system stepped it.
    int steps = 0;

private:
    FAMILY_ID family = FAMILY_ENEMY;
};

/// The battle services on the null backend: composition root, a running scene holding the field node,
/// a particle layer and a label layer, and the silent recording audio device.
class EffectsFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const;
    /// Sound files played since the last clear (their last path piece).
    std::vector<std::string> playedSounds() const;
    void clearSounds();
    /// Stops the program's field objects that the test made: removes every entity's object.
    void clearField();

    engine::Layer* particleLayer = nullptr;  // owned by the scene
    engine::Layer* labelLayer = nullptr;     // owned by the scene
    engine::RecordingAudioBackend* audio = nullptr;
    static constexpr float kFrame = 1.0f / 60.0f;
};

} // namespace effectstest
