/*
 * Plays the battle's sprite effects and particles and owns a record for each one until it ends. An
 * effect is created, attached to one of three sheets and run as a sequence that usually finishes
 * by removing its record; particles follow a similar path with a timer on the system. The update
 * pass moves those that follow a field object. Freezing effects share counted holds on the
 * director, and shadows wait in linked groups until the scheduler turns them into attacks. Both
 * removal methods look the record up first and ignore one that is no longer registered.
 */
#include "battle/sheets/VorlakBatchNodeEffet.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/sheets/SheetRegistry.h"
#include "core/Entity.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakObjectManager.h"
#include "objects/VorlakFieldObject.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Macros.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

#include <cstdio>

namespace {

// Indexed by effect number, and the order also decides the sheet: 1 to 17 (attack1 to dust3) are
// on sheet A, 18 to 28 (attack2 to shaq_attackb) on B and the rest on C. Inserting a name shifts
// those limits, so the two constants below must change with it.
const char* const kEffectNames[EFFECT_NUMBER_LAST + 1] = {
    "",
    "attack1", "jump", "lvup", "run", "light1", "light2", "rush_dust", "rush_wind", "boom", "explosion2",
    "attack4", "stageclear", "zin_attacka", "zin_attackb", "zin_attackc", "dust2", "dust3",
    "attack2", "explosion1", "flame1", "tonado", "attack3", "shaq_shadow", "shaq_attack", "energyball3",
    "energyball4", "shaq_attacka", "shaq_attackb",
    "dust1", "poison_ground", "poison_down", "energyball1", "energyball2", "explosion3", "wind1",
    "plant_projectile", "axe_projectile", "feather_projectile", "poison_fire", "blade",
};

// Indexed by particle kind. Each entry is used as a format string with the number 1, so the first
// becomes "pt/dazed_star1.plist" and the others come out unchanged.
const char* const kParticleFiles[PARTICLE_EFFECT_COUNT] = {
    "pt/dazed_star%d.plist", "pt/player_dash.plist", "pt/lvup.plist", "pt/enchant.plist", "pt/getChest.plist",
    "pt/enchantLine1.plist", "pt/enchantLine2.plist", "pt/enchantLine3.plist", "pt/enchantLine4.plist",
    "pt/enchantLine5.plist", "pt/fire.plist", "pt/getCoin1.plist", "pt/combo_fire.plist", "pt/plants_shoot.plist",
    "pt/card_drop.plist", "pt/card_insert.plist", "pt/strike_zoom_ready.plist", "pt/hp_minus.plist",
    "pt/lightbug.plist", "pt/fire_breath.plist", "pt/fire_rain.plist", "pt/wind_fix.plist", "pt/result_1.plist",
    "pt/result_2.plist", "pt/upgrade_1.plist", "pt/upgrade_2.plist", "pt/enegyball_charging.plist",
    "pt/enegyball_charged.plist",
};

const char* const kSheetFrames[3] = {"effect_effectA.plist", "effect_effectB.plist", "effect_effectC.plist"};
const char* const kSheetImages[3] = {"effect_effectA.png", "effect_effectB.png", "effect_effectC.png"};

constexpr int kSheetA = 0, kSheetB = 1, kSheetC = 2;
constexpr int kLastOfSheetA = 17, kLastOfSheetB = 28;
constexpr float kParticleSeconds = 1.0f;
constexpr int kShadowTag = 24;
// How many removed particle records stay allocated before the oldest is freed.
constexpr size_t kRetiredParticlesKept = 256;
constexpr float kShadowRise = 30.0f;

bool validEffect(EFFECT_NUMBER n)
{
    return n >= EFFECT_NUMBER_FIRST && n <= EFFECT_NUMBER_LAST;
}

/// The field object of a live entity, or null.
VorlakFieldObject* liveObject(unsigned entityId)
{
    // Followers keep an entity id and look it up on each update, because the object can vanish
    // while its effect is still playing.
    VorlakObjectManager* manager = GameVorlakSystem::entityManager;
    if (!manager)
        return nullptr;
    Entity* entity = manager->getEntity(entityId);
    return entity ? entity->owner : nullptr;
}

} // namespace

VorlakBatchNodeEffet::VorlakBatchNodeEffet() = default;

VorlakBatchNodeEffet::~VorlakBatchNodeEffet()
{
    clearBatchNode();
}

// The vector is a copy of plain pointers; the references stay with this object and end in
// clearBatchNode.
std::vector<engine::SpriteBatchNode*> VorlakBatchNodeEffet::getBatchNode()
{
    loadSheets();
    return sheets;
}

// Does its work only while the sheet list is empty, so it is cheap to call from each entry point,
// and it loads again after clearBatchNode. The images are pushed in the order that kSheetA,
// kSheetB and kSheetC index.
void VorlakBatchNodeEffet::loadSheets()
{
    if (sheets.empty()) {
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        for (const char* plist : kSheetFrames)
            frames->addSpriteFramesWithFile(plist);
        for (const char* image : kSheetImages) {
            engine::SpriteBatchNode* batchNode = engine::SpriteBatchNode::create(image);
            ENGINE_ASSERT(batchNode, "effect sheet image");
            batchNode->retain();
            sheets.push_back(batchNode);
        }
    }
}

engine::SpriteBatchNode* VorlakBatchNodeEffet::getBatchNode(EFFECT_NUMBER n)
{
    if (!validEffect(n))
        ENGINE_ASSERT(0, "unknown effect number");
    loadSheets();
    // Effect 17 still belongs to sheet A, 18 is the first on B and 29 the first on C.
    if (n <= kLastOfSheetA)
        return sheets[kSheetA];
    if (n <= kLastOfSheetB)
        return sheets[kSheetB];
    return sheets[kSheetC];
}

std::string VorlakBatchNodeEffet::getEffectName(EFFECT_NUMBER n)
{
    if (!validEffect(n)) {
        ENGINE_ASSERT(0, "unknown effect number");
        return "error";
    }
    return kEffectNames[n];
}

// Hands the caller a retained sprite of the effect's first frame, or null when the frame is
// missing. No record is made, so releasing it is up to the caller.
void VorlakBatchNodeEffet::getStartSprite(EFFECT_NUMBER n, engine::Sprite*& out)
{
    loadSheets();
    out = SheetRegistry::retainedSprite("effect_" + getEffectName(n) + "_1");
}

void VorlakBatchNodeEffet::getActions(EFFECT_NUMBER n, EntityAction& action)
{
    // Puts the sheets' frames in the cache before the animation file is read.
    loadSheets();
    action.loadAction("VorlakEffect/effect_" + getEffectName(n) + "_play");
}

// Registers a record even when its sprite or animation failed to load. The caller must then try
// attachToSheet and pass the record to removeEffect if that fails.
EntityActionSprite* VorlakBatchNodeEffet::createEffect(EFFECT_NUMBER n)
{
    const std::string name = getEffectName(n);
    loadSheets();
    auto record = std::make_unique<EntityActionSprite>();
    record->loadAction("VorlakEffect/effect_" + name + "_play");
    record->loadStartSprite("effect_" + name + "_1");
    record->inUse = true;
    record->effectNumber = n;
    // Read before the move, since the order in which the arguments of emplace are evaluated is not
    // fixed.
    EntityActionSprite* raw = record.get();
    effects.emplace(raw, std::move(record));
    return raw;
}

// False means the effect cannot be played: the sprite or animation is missing, or the sheet did
// not take the sprite. The record stays registered, so the caller has to remove it.
bool VorlakBatchNodeEffet::attachToSheet(EntityActionSprite* record, EFFECT_NUMBER n)
{
    if (!record->sprite || !record->animate)
        return false;
    engine::SpriteBatchNode* sheet = getBatchNode(n);
    sheet->addChild(record->sprite);
    // A sprite of another texture is refused by the sheet; it could never finish playing.
    return record->sprite->getParent() == sheet;
}

// Runs the optional first step, then the animation, then the removal of the record. The callback
// holds a plain pointer, which works because detachEffect stops the sprite's actions before the
// record is destroyed.
void VorlakBatchNodeEffet::runEffect(EntityActionSprite* record, engine::FiniteTimeAction* before)
{
    std::vector<engine::FiniteTimeAction*> steps;
    if (before)
        steps.push_back(before);
    steps.push_back(record->animate);
    steps.push_back(engine::CallFunc::create([this, record] { removeEffect(record); }));
    record->sprite->runAction(engine::Sequence::create(steps));
}

void VorlakBatchNodeEffet::playEffect(EFFECT_NUMBER n, const engine::Point& position, bool freeze, bool flipX,
                                      float delay, float scale)
{
    EntityActionSprite* record = createEffect(n);
    if (freeze) {
        record->pauseKey = static_cast<unsigned>(n);
        // Holds are counted per effect number. Two overlapping freezes of effect 9 raise the count
        // to 2, but only the first sends a stop request.
        if (freezeHolds[record->pauseKey]++ == 0 && GameVorlakSystem::director)
            GameVorlakSystem::director->stopRequest(record->pauseKey);
    }
    if (!attachToSheet(record, n)) {
        // Also gives back the freeze taken just above, so a failed effect does not leave the field
        // stopped.
        removeEffect(record);
        return;
    }
    record->sprite->setPosition(position);
    record->sprite->setFlipX(flipX);
    record->sprite->setScale(scale);
    runEffect(record, delay > 0 ? engine::DelayTime::create(delay) : nullptr);
}

engine::Sprite* VorlakBatchNodeEffet::playEffectChase(EFFECT_NUMBER n, const engine::Point& position,
                                                      unsigned entityId, const engine::Point& offset, float scale)
{
    EntityActionSprite* record = createEffect(n);
    // Id 0 follows nothing, and the effect then stays at the given position. The link is made
    // before attaching, and removeEffect undoes it if attaching fails.
    if (entityId != 0) {
        record->chasing = true;
        chasedEffects.emplace_back(entityId, record);
    }
    if (!attachToSheet(record, n)) {
        removeEffect(record);
        return nullptr;
    }
    // Placement until the next update, which puts a follower at its object's position plus the
    // offset.
    record->sprite->setPosition(position + offset);
    record->sprite->setScale(scale);
    record->offset = offset;
    runEffect(record, nullptr);
    // The record owns this sprite and releases it when the effect ends, so the pointer is good
    // only until then unless the caller retains it.
    return record->sprite;
}

engine::Sprite* VorlakBatchNodeEffet::playSingleSprite(EFFECT_NUMBER n, const engine::Point& position,
                                                       engine::FiniteTimeAction* action)
{
    EntityActionSprite* record = createEffect(n);
    // The caller's action replaces the frame animation, yet attachToSheet still requires that
    // animation to have loaded. On failure the record is dropped and null returned.
    if (!action || !attachToSheet(record, n)) {
        removeEffect(record);
        return nullptr;
    }
    record->sprite->setPosition(position);
    record->sprite->runAction(
        engine::Sequence::create(action, engine::CallFunc::create([this, record] { removeEffect(record); })));
    return record->sprite;
}

void VorlakBatchNodeEffet::detachEffect(EntityActionSprite* record)
{
    record->inUse = false;
    if (engine::Sprite* sprite = record->sprite) {
        // Stopping the actions also cancels the pending removal callback, which would otherwise
        // hold a pointer to a destroyed record.
        sprite->stopAllActions();
        sprite->setFlipX(false);
        sprite->removeFromParentAndCleanup(false);
        sprite->setScale(1.0f);
    }
}

// Gives up the record's share of a freeze. The director is released and the field placed again
// only when the last effect holding that key lets go.
void VorlakBatchNodeEffet::releaseFreeze(EntityActionSprite* record)
{
    if (record->pauseKey == 0)
        return;
    const unsigned key = record->pauseKey;
    // Cleared before anything else, so a repeated call cannot lower the count twice.
    record->pauseKey = 0;
    auto hold = freezeHolds.find(key);
    if (hold == freezeHolds.end() || --hold->second > 0)
        return;
    freezeHolds.erase(hold);
    if (GameVorlakSystem::director)
        GameVorlakSystem::director->stopDelete(key);
    if (GameVorlakSystem::vorlakField)
        GameVorlakSystem::vorlakField->setPositionPlace();
}

void VorlakBatchNodeEffet::removeEffect(EntityActionSprite* record)
{
    // The pointer serves only as a lookup key here and is not followed until it is known to be
    // registered.
    auto it = effects.find(record);
    if (it == effects.end())
        return;
    detachEffect(record);
    releaseFreeze(record);
    // Entries in the chase list must go before the record does, or the next update would read
    // destroyed memory.
    if (record->chasing)
        chasedEffects.remove_if([record](const auto& entry) { return entry.second == record; });
    // Destroys the record and with it the references on its sprite and action; nothing may use the
    // pointer after this.
    effects.erase(it);
}

// Gives null for a kind outside the table or a system that cannot be created, and registers a
// record only on success.
RECYCLE_PARTICLE_INFO* VorlakBatchNodeEffet::createParticle(tagPARTICLE_EFFECT k)
{
    if (k < 0 || k >= PARTICLE_EFFECT_COUNT)
        return nullptr;
    char file[64];
    std::snprintf(file, sizeof file, kParticleFiles[k], 1);
    engine::ParticleSystem* system = engine::ParticleSystem::create(file);
    if (!system)
        return nullptr;
    auto record = std::make_unique<RECYCLE_PARTICLE_INFO>(true, system);
    RECYCLE_PARTICLE_INFO* raw = record.get();
    particles.emplace(raw, std::move(record));
    return raw;
}

RECYCLE_PARTICLE_INFO* VorlakBatchNodeEffet::startParticle(tagPARTICLE_EFFECT k, const engine::Point& position,
                                                           bool keep, engine::Node* layer, float scale)
{
    // A null layer means the shared particle layer; without either one nothing is created.
    if (!layer)
        layer = GameVorlakSystem::particleLayer;
    if (!layer) {
        ENGINE_LOG("particle %d: no particle layer", static_cast<int>(k));
        return nullptr;
    }
    RECYCLE_PARTICLE_INFO* record = createParticle(k);
    if (!record)
        return nullptr;
    engine::ParticleSystem* system = record->system;
    system->setPosition(position);
    system->setScale(scale);
    layer->addChild(system);
    // A kept particle gets no timer and lasts until it is removed explicitly, its followed object
    // is gone or everything is cleared.
    if (!keep) {
        // On the system itself, so its removal stops the timer and no later record can be hit.
        system->runAction(engine::Sequence::create(
            engine::DelayTime::create(kParticleSeconds),
            engine::CallFunc::create([this, record] { removeParticleEffect(nullptr, record); })));
    }
    return record;
}

RECYCLE_PARTICLE_INFO* VorlakBatchNodeEffet::playParticle(tagPARTICLE_EFFECT k, const engine::Point& position, bool keep,
                                                          engine::Node* layer, float scale)
{
    return startParticle(k, position, keep, layer, scale);
}

RECYCLE_PARTICLE_INFO* VorlakBatchNodeEffet::playParticleChase(tagPARTICLE_EFFECT k, unsigned entityId,
                                                               const engine::Point& offset, bool keep,
                                                               engine::Node* layer, float scale)
{
    // The bare offset is only a starting position; the next update adds the followed object's
    // position to it.
    RECYCLE_PARTICLE_INFO* record = startParticle(k, offset, keep, layer, scale);
    if (!record)
        return nullptr;
    record->offset = offset;
    if (entityId != 0) {
        record->chasing = true;
        chasedParticles.emplace_back(entityId, record);
    }
    return record;
}

void VorlakBatchNodeEffet::stopParticle(RECYCLE_PARTICLE_INFO& record)
{
    if (engine::ParticleSystem* system = record.system) {
        // The stop comes after the reset, so the system is left stopped and not started afresh.
        system->resetSystem();
        system->stopSystem();
        system->stopAllActions();
        system->removeFromParentAndCleanup(true);
    }
    record.inUse = false;
    record.offset = engine::Point();
}

void VorlakBatchNodeEffet::removeParticleEffect(engine::Node*, RECYCLE_PARTICLE_INFO* record)
{
    auto it = particles.find(record);
    if (it == particles.end())
        return;
    stopParticle(*record);
    if (record->chasing)
        chasedParticles.remove_if([record](const auto& entry) { return entry.second == record; });
    // Taken out of the map before the erase, so the record survives to be retired instead of being
    // destroyed here.
    std::unique_ptr<RECYCLE_PARTICLE_INFO> owned = std::move(it->second);
    particles.erase(it);
    retireParticle(std::move(owned));
}

// Keeps a removed record allocated for a while, as callers may still hold the pointer they were
// given. Until 256 later removals push it out, no new record can appear at its address and be
// removed by mistake through an old pointer.
void VorlakBatchNodeEffet::retireParticle(std::unique_ptr<RECYCLE_PARTICLE_INFO> record)
{
    // Only the small record lingers; the reference on the particle system is given up at once.
    engine::safeRelease(record->system);
    retiredParticles.push_back(std::move(record));
    if (retiredParticles.size() > kRetiredParticlesKept)
        retiredParticles.pop_front();
}

void VorlakBatchNodeEffet::update(float)
{
    updateChasedEffects();
    updateChasedParticles();
}

void VorlakBatchNodeEffet::updateChasedEffects()
{
    for (auto& [entityId, record] : chasedEffects) {
        VorlakFieldObject* object = liveObject(entityId);
        // An effect whose object is gone stays where it is and plays to its end, unlike a
        // particle, which is removed.
        if (!object || !record->sprite)
            continue;
        engine::Point offset = record->offset;
        if (object->isNodeFlipX()) {
            record->sprite->setFlipX(true);
            // The offset is mirrored with the object: (10, 5) becomes (-10, 5) when it is flipped.
            offset.x = -offset.x;
        } else {
            record->sprite->setFlipX(false);
        }
        record->sprite->setPosition(object->getPosition() + offset);
    }
}

void VorlakBatchNodeEffet::updateChasedParticles()
{
    // Gathered first because removeParticleEffect deletes entries from chasedParticles, which
    // would break the loop over that same list.
    std::vector<RECYCLE_PARTICLE_INFO*> orphans;
    for (auto& [entityId, record] : chasedParticles) {
        VorlakFieldObject* object = liveObject(entityId);
        if (!object) {
            orphans.push_back(record);
            continue;
        }
        engine::Point offset = record->offset;
        if (object->isNodeFlipX())
            offset.x = -offset.x;
        record->system->setPosition(object->getPosition() + offset);
    }
    // Nothing is left to follow: the system stops rather than glow on where its object died.
    for (RECYCLE_PARTICLE_INFO* record : orphans)
        removeParticleEffect(nullptr, record);
}

// Queues a shadow that fades in over 0.2 s while rising, waits 0.1 s and plays its animation. Its
// sequence has no removal step, so the record lives until effectScheduler strikes it or
// clearBatchNode ends it.
void VorlakBatchNodeEffet::playEffectLink(LINK_EFFECT_NUMBER group, const EFFECT_LINKED& linked)
{
    if (group != LINK_EFFECT_SHADOW_ATTACK)
        ENGINE_ASSERT(0, "unknown linked-effect group");
    EntityActionSprite* record = createEffect(EFFECT_SHAQ_SHADOW);
    if (!attachToSheet(record, EFFECT_SHAQ_SHADOW)) {
        removeEffect(record);
        return;
    }
    engine::Sprite* sprite = record->sprite;
    sprite->setPosition(linked.position);
    sprite->setTag(kShadowTag);
    // Starts invisible so that the fade has something to do; during a delay the shadow is already
    // in place but unseen.
    sprite->setOpacity(0);
    const float rise = DeviceConfig::relativePixel(kShadowRise);
    std::vector<engine::FiniteTimeAction*> steps;
    if (linked.delay > 0)
        steps.push_back(engine::DelayTime::create(linked.delay));
    steps.push_back(engine::Spawn::create(engine::MoveBy::create(0.2f, engine::Point(0, rise)),
                                          engine::FadeIn::create(0.2f)));
    steps.push_back(engine::DelayTime::create(0.1f));
    steps.push_back(record->animate);
    // The shadow stays on its last frame until it strikes.
    sprite->runAction(engine::Sequence::create(steps));
    linkedEffects[group].push_back(record);
}

// Selects the group that effectScheduler works through and starts again at its first slot. A group
// whose list is empty is dropped here.
void VorlakBatchNodeEffet::playEffectLink2(LINK_EFFECT_NUMBER linkNo)
{
    ENGINE_ASSERT(LINK_EFFECT_SHADOW_ATTACK == linkNo, "unknown linked-effect group");
    linkCursor = 0;
    currentLink = linkNo;
    auto it = linkedEffects.find(linkNo);
    if (it != linkedEffects.end() && it->second.empty())
        linkedEffects.erase(it);
}

// Turns one shadow into an attack per call, in the order they were queued. With three shadows,
// three calls strike and the fourth erases the group; after that the calls do nothing.
void VorlakBatchNodeEffet::effectScheduler(float)
{
    auto it = linkedEffects.find(currentLink);
    if (it == linkedEffects.end())
        return;
    std::vector<EntityActionSprite*>& shadows = it->second;
    if (linkCursor >= shadows.size()) {
        linkedEffects.erase(it);
        return;
    }
    EntityActionSprite* shadow = shadows[linkCursor];
    // The slot is emptied, not erased, so the cursor stays aligned with the remaining shadows and
    // getLinkedEffectCount no longer counts this one.
    shadows[linkCursor] = nullptr;
    ++linkCursor;
    // A shadow may have been removed since it was queued, so it is looked up among the registered
    // effects before its sprite is touched.
    if (!shadow || !effects.count(shadow))
        return;
    // Copied while the shadow still exists; the attack starts on that spot before the shadow is
    // removed.
    const engine::Point position = shadow->sprite->getPosition();
    playEffect(EFFECT_SHAQ_ATTACK, position, false, false, 0, 1.0f);
    removeEffect(shadow);
}

// Counts the shadows still waiting to strike, leaving out the slots emptied by effectScheduler.
size_t VorlakBatchNodeEffet::getLinkedEffectCount() const
{
    size_t count = 0;
    for (const auto& [group, shadows] : linkedEffects)
        for (const EntityActionSprite* shadow : shadows)
            count += shadow ? 1 : 0;
    return count;
}

// Ends everything in play and lets the sheets go; the destructor relies on it, and a later effect
// loads the sheets again.
void VorlakBatchNodeEffet::clearBatchNode()
{
    for (auto& [raw, record] : particles) {
        stopParticle(*record);
        // Moving the record out leaves an empty owner under its key, which does not disturb the
        // loop; the keys are cleared afterwards.
        retireParticle(std::move(record));
    }
    particles.clear();
    // Effects still playing end here, and so do the holds of freezing ones.
    std::vector<EntityActionSprite*> playing;
    // Copied to a separate list because removeEffect erases from the map being walked.
    for (auto& [raw, record] : effects)
        playing.push_back(raw);
    for (EntityActionSprite* record : playing)
        removeEffect(record);
    // Released after the effects, whose sprites had to be detached from these sheets first.
    for (engine::SpriteBatchNode* sheet : sheets)
        sheet->release();
    sheets.clear();
    chasedEffects.clear();
    chasedParticles.clear();
    linkedEffects.clear();
    linkCursor = 0;
}
