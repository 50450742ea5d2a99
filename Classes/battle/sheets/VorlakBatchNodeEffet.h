#pragma once

#include "battle/sheets/EffectNumber.h"
#include "battle/sheets/EntityActionSprite.h"
#include "battle/sheets/RecycleParticleInfo.h"
#include "core/System.h"

#include "engine/base/Geometry.h"

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Node;
class ParticleSystem;
class Sprite;
class SpriteBatchNode;
} // namespace engine

/// The battle's short effects (frame animations from three sheets) and particle systems; both may
/// follow a field object, and an effect may freeze the world while it plays.
///
/// Owns every effect record and every particle record it hands out: an effect's record goes when its
/// animation ends, a particle's when its system is removed (or when the object it follows is gone).
class VorlakBatchNodeEffet : public System {
public:
    ENGINE_CREATE_FUNC(VorlakBatchNodeEffet)
    VorlakBatchNodeEffet();
    ~VorlakBatchNodeEffet() override;

    /// Moves chasing effects and particles with their objects.
    void update(float dt) override;

    /// Sheets A, B and C, loaded on first use; the field layer hangs them under the field node.
    std::vector<engine::SpriteBatchNode*> getBatchNode();
    /// The sheet that holds the effect.
    engine::SpriteBatchNode* getBatchNode(EFFECT_NUMBER n);
    static std::string getEffectName(EFFECT_NUMBER n);
    /// The effect's first frame as a new sprite retained for the caller (null when the frame is missing).
    void getStartSprite(EFFECT_NUMBER n, engine::Sprite*& out);
    /// The effect's animation.
    void getActions(EFFECT_NUMBER n, EntityAction& action);

    /// Plays the effect once at a place. With `freeze`, the director holds stop request n until it ends.
    void playEffect(EFFECT_NUMBER n, const engine::Point& position, bool freeze, bool flipX, float delay = 0,
                    float scale = 1.0f);
    /// Plays the effect once following the entity (id 0: stays put); returns its sprite, valid while it plays.
    engine::Sprite* playEffectChase(EFFECT_NUMBER n, const engine::Point& position, unsigned entityId,
                                    const engine::Point& offset, float scale = 1.0f);
    /// Plays the effect with the caller's action followed by the end of the effect.
    engine::Sprite* playSingleSprite(EFFECT_NUMBER n, const engine::Point& position, engine::FiniteTimeAction* action);

    /// Starts a particle system on the layer (null: the battle's particle layer). Unless `keep`, it
    /// is removed after 1.0 s. Null for an unknown number or a file that cannot be loaded.
    RECYCLE_PARTICLE_INFO* playParticle(tagPARTICLE_EFFECT k, const engine::Point& position, bool keep,
                                        engine::Node* layer = nullptr, float scale = 1.0f);
    /// The same following the entity at `offset`; a system whose entity is gone is removed.
    RECYCLE_PARTICLE_INFO* playParticleChase(tagPARTICLE_EFFECT k, unsigned entityId, const engine::Point& offset,
                                             bool keep, engine::Node* layer = nullptr, float scale = 1.0f);
    /// Stops and detaches the record's system and frees the record. A record that is no longer
    /// playing (already removed, or cleared) is ignored. The node is not used.
    void removeParticleEffect(engine::Node* node, RECYCLE_PARTICLE_INFO* record);

    /// Places one shadow of the shadow attack.
    void playEffectLink(LINK_EFFECT_NUMBER group, const EFFECT_LINKED& linked);
    /// Starts striking the placed shadows, first placed first.
    void playEffectLink2(LINK_EFFECT_NUMBER group);
    /// Strikes the next shadow; once per frame during the attack's second stage.
    void effectScheduler(float dt);

    /// Ends every effect and particle system and drops the sheets.
    void clearBatchNode();

    /// Effects now playing (linked shadows included).
    size_t getPlayingEffectCount() const { return effects.size(); }
    /// Particle records alive.
    size_t getParticleRecordCount() const { return particles.size(); }
    size_t getChasedEffectCount() const { return chasedEffects.size(); }
    size_t getChasedParticleCount() const { return chasedParticles.size(); }
    /// Shadows placed and not yet struck.
    size_t getLinkedEffectCount() const;

private:
    /// Loads the three sheets the first time.
    void loadSheets();
    EntityActionSprite* createEffect(EFFECT_NUMBER n);
    /// Adds the record's sprite to its sheet; false when the effect cannot be shown.
    bool attachToSheet(EntityActionSprite* record, EFFECT_NUMBER n);
    void runEffect(EntityActionSprite* record, engine::FiniteTimeAction* before);
    /// The end of an effect: detach, release its freeze, forget and destroy the record.
    void removeEffect(EntityActionSprite* record);
    void detachEffect(EntityActionSprite* record);
    void releaseFreeze(EntityActionSprite* record);
    RECYCLE_PARTICLE_INFO* createParticle(tagPARTICLE_EFFECT k);
    RECYCLE_PARTICLE_INFO* startParticle(tagPARTICLE_EFFECT k, const engine::Point& position, bool keep,
                                         engine::Node* layer, float scale);
    void stopParticle(RECYCLE_PARTICLE_INFO& record);
    void retireParticle(std::unique_ptr<RECYCLE_PARTICLE_INFO> record);
    void updateChasedEffects();
    void updateChasedParticles();

    std::list<std::pair<unsigned, EntityActionSprite*>> chasedEffects;
    std::list<std::pair<unsigned, RECYCLE_PARTICLE_INFO*>> chasedParticles;
    /// Every playing effect, by its record.
    std::unordered_map<EntityActionSprite*, std::unique_ptr<EntityActionSprite>> effects;
    /// Every live particle record, by itself.
    std::unordered_map<RECYCLE_PARTICLE_INFO*, std::unique_ptr<RECYCLE_PARTICLE_INFO>> particles;
    /// The last removed records (their systems already released): callers keep raw pointers to
    /// records, and a late removal must not meet a new record at the same address.
    std::deque<std::unique_ptr<RECYCLE_PARTICLE_INFO>> retiredParticles;
    std::vector<engine::SpriteBatchNode*> sheets;  // retained
    std::map<LINK_EFFECT_NUMBER, std::vector<EntityActionSprite*>> linkedEffects;  // records in `effects`
    size_t linkCursor = 0;
    LINK_EFFECT_NUMBER currentLink = LINK_EFFECT_SHADOW_ATTACK;
    /// Freezing effects now playing, by stop-request code: the request is held while any plays.
    std::map<unsigned, int> freezeHolds;
};
