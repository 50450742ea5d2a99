/*
 * Finds what the hero touches or hits each frame and applies the result. updateCollision(dt) works
 * out the body boxes once and walks the families in a fixed order: enemies, items, obstacles,
 * enemy projectiles, specialmons. Touching the body leads to hitByMonster, whose true return means
 * the hero has died and unwinds the walk, while touching the weapon boxes leads to strikeMonster.
 * Both kinds of box come from skeleton slots chosen by the hero's profile. The status flags link
 * the steps: a hit or a strike adds a status that the later tests of the same pass read.
 */
#include "objects/player/VorlakPlayer.h"

#include "Framework/DeviceConfig.h"
#include "app/TXVibrator.h"
#include "battle/hud/FieldObjectLabelManager.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/ComponentSystem.h"
#include "core/Entity.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakObjectManager.h"
#include "objects/item/VorlakItem.h"
#include "objects/monster/FieldWorld.h"
#include "objects/monster/VorlakMonster.h"
#include "objects/obstacle/VorlakObstacle.h"
#include "objects/projectile/VorlakProjectile.h"
#include "objects/special/VorlakSpecialmon.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "skeleton/SkeletonNode.h"

#include <cstring>
#include <vector>

using namespace PLAYER_STATUS;
using namespace PlayerTables;

namespace {
constexpr unsigned WANDERING_SPECIALMON = 7000;

/// The live objects of a family as a snapshot of ids, so the walk survives objects made or marked
/// by the strikes it makes; an id is looked up again before its object is used.
std::vector<unsigned> familyIds(FAMILY_ID family)
{
    std::vector<unsigned> ids;
    if (!Entity::objectManager)
        return ids;
    std::vector<Entity*> entities;
    Entity::objectManager->getEntities(family, entities);
    ids.reserve(entities.size());
    for (Entity* e : entities)
        ids.push_back(e->id);
    return ids;
}

// Gives null when the id is no longer known, when its owner is of another type, or when the object
// is already marked for deletion, so one null test in the caller covers all three.
template <class T>
T* liveObject(unsigned id)
{
    Entity* e = Entity::objectManager ? Entity::objectManager->getEntity(id) : nullptr;
    auto* object = e ? dynamic_cast<T*>(e->owner) : nullptr;
    if (!object || object->getWaitDelete())
        return nullptr;
    return object;
}
} // namespace

// Must be tested before hitByMonster, which asserts that two of these statuses are absent.
// PLAYER_HURT is the third, so a hero just hit is not hit again by the next object of the walk.
bool VorlakPlayer::isProtected() const
{
    return isStatus(PLAYER_HURT) || isStatus(PLAYER_SPECIAL_PROTECT) || isStatus(PLAYER_TONADO);
}

engine::Rect VorlakPlayer::wholeBox()
{
    return skeleton ? getBoundingBox() : engine::Rect();
}

engine::Rect VorlakPlayer::slotBox(const char* slot)
{
    return skeleton ? getBoundingBox(slot) : engine::Rect();
}

// Grows the box by n design pixels on the left and on the right, so the width gains twice that;
// the height is left alone.
engine::Rect VorlakPlayer::widen(const engine::Rect& box, float n)
{
    const float d = DeviceConfig::relativePixel(n);
    return engine::Rect(box.origin.x - d, box.origin.y, box.size.width + 2 * d, box.size.height);
}

void VorlakPlayer::computeBodyBoxes(std::vector<engine::Rect>& out)
{
    out.clear();
    for (const char* slot : profile().body) {
        if (!slot)
            break;
        engine::Rect b = slotBox(slot);
        if (std::strcmp(slot, NARROWED_BODY_SLOT) == 0) {
            // The shift has to come first because it needs the full width: a box 120 wide starts
            // 30 further right and ends up 80 wide.
            b.origin.x += b.size.width / 4;
            b.size.width = 2 * b.size.width / 3;
        }
        out.push_back(b);
    }
}

bool VorlakPlayer::intersectWithBody(const engine::Rect& box)
{
    std::vector<engine::Rect> fresh;
    if (!inCollisionPass)
        computeBodyBoxes(fresh);
    // Inside a pass the cached boxes are used; a call from elsewhere works out its own, since the
    // cache may belong to an older pose.
    for (const engine::Rect& b : inCollisionPass ? passBodyBoxes : fresh) {
        if (meets(b, box))
            return true;
    }
    return false;
}

bool VorlakPlayer::intersectWithWeapon(const engine::Rect& box)
{
    if (!alive)
        return false;
    const HERO_PROFILE& p = profile();
    // With the profile's status present the whole body is the weapon. Without it, an onlyWholeBody
    // hero has no weapon at all, and the others fall through to their weapon slots.
    if (p.wholeBodyStatus != 0 && isStatus(p.wholeBodyStatus)) {
        engine::Rect weapon = widen(wholeBox(), WHOLE_BODY_WIDEN);
        if (p.onlyWholeBody)
            weapon.size.height += DeviceConfig::relativePixel(TONADO_HEIGHT_STEP) * static_cast<float>(shopLevel(13) + 1);
        return meets(weapon, box);
    }
    if (p.onlyWholeBody)
        return false;
    for (const char* slot : p.weapon) {
        if (!slot)
            break;
        const engine::Rect weapon = slotBox(slot);
        // A hidden weapon has no box; widening it would make one at the origin.
        if ((weapon.size.width > 0 || weapon.size.height > 0) && meets(widen(weapon, WEAPON_SLOT_WIDEN), box))
            return true;
    }
    return false;
}

engine::Rect VorlakPlayer::getAttackArea()
{
    engine::Rect area = frontAttackArea();
    if (isFlipX())
        area.origin.x -= wholeBox().size.width * 1.5f;
    return area;
}

void VorlakPlayer::getAttackArea2(engine::Rect& front, engine::Rect& back)
{
    front = frontAttackArea();
    back = front;
    back.origin.x -= wholeBox().size.width * 1.5f;
}

bool VorlakPlayer::isInAttackArea(const engine::Rect& box)
{
    if (!alive)
        return false;
    switch (profile().attackArea) {
    case ATTACK_AREA_FACING: return meets(getAttackArea(), box);
    case ATTACK_AREA_BOTH_SIDES: {
        engine::Rect front;
        engine::Rect back;
        getAttackArea2(front, back);
        return meets(front, box) || meets(back, box);
    }
    // ATTACK_AREA_NONE ends here, so such a hero never starts an attack from the collision walk.
    default: return false;
    }
}

engine::Rect VorlakPlayer::frontAttackArea()
{
    const engine::Rect b = wholeBox();
    return engine::Rect(b.getMaxX(), b.getMinY() + b.size.height / 4, b.size.width / 2, b.size.height / 2);
}

bool VorlakPlayer::meets(const engine::Rect& a, const engine::Rect& b)
{
    // A hidden slot's box is empty and meets nothing.
    if (a.size.width <= 0 && a.size.height <= 0)
        return false;
    return a.intersectsRect(b);
}

void VorlakPlayer::updateCollision(float dt)
{
    if (!alive)
        return;
    // Clears out objects marked earlier before any ids are collected; those marked during the pass
    // are skipped by liveObject.
    if (GameVorlakSystem::componentSystem)
        GameVorlakSystem::componentSystem->deleteFieldObjectsWaiting();
    // The pose does not change during the pass: the body boxes are worked out once.
    computeBodyBoxes(passBodyBoxes);
    // Raised only once the cache is filled, because from here intersectWithBody reads it. The
    // passes sit in their own function so that their early returns still come back to the line
    // that lowers the flag.
    inCollisionPass = true;
    runCollisionPasses(dt);
    inCollisionPass = false;
}

void VorlakPlayer::runCollisionPasses(float dt)
{
    for (FAMILY_ID family : {FAMILY_MONSTER_FLY, FAMILY_MONSTER_GROUND, FAMILY_ENEMY}) {
        updateCollision(family, dt);
        // A hit in any family can kill the hero, and a dead hero must not go on to pick up items
        // or be hit again, hence the test after each family.
        if (!alive)
            return;
    }
    updateCollisionItem(dt);
    if (!alive)
        return;
    updateCollisionObstacle(dt);
    if (!alive)
        return;
    updateCollisionProjectile(dt);
    if (!alive)
        return;
    updateCollisionSpecialmon(dt);
}

bool VorlakPlayer::strikeMonster(VorlakMonster* monster, int attackType, bool& procLight, bool& procMeteor,
                                 bool& bossPhaseStarted)
{
    // Reset first, so the caller reads a defined value even when hitByPlayer returns false and no
    // kill is reported.
    bossPhaseStarted = false;
    if (!monster->hitByPlayer(static_cast<ATTACKED_TYPE>(attackType), this, procLight, procMeteor))
        return false;
    bossPhaseStarted = FieldWorld::get().reportKill(monster->getType());
    // A boss phase's start has already marked every monster, this one included.
    if (!bossPhaseStarted)
        monster->SetWaitDelete();
    return true;
}

void VorlakPlayer::updateCollision(FAMILY_ID family, float dt)
{
    bool procLight = false;
    bool procMeteor = false;
    for (unsigned id : familyIds(family)) {
        VorlakMonster* monster = liveObject<VorlakMonster>(id);
        if (!monster || !monster->getAlive())
            continue;
        const engine::Rect box = monster->getBoundingBox();
        // The body is tested before the weapon, so a monster can hurt the hero and be struck in
        // the same frame. The protection test keeps hitByMonster's asserts from firing.
        if (!isProtected() && !monster->isStatus(MONSTER_STATUS::MONSTER_HIDE) && intersectWithBody(box)) {
            if (hitByMonster(dt, static_cast<float>(monster->stats[9])))
                return;
        }
        const bool touchable = !monster->isStatus(MONSTER_STATUS::MONSTER_ATTACKED) &&
                               !monster->isStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE);
        // Starts an automatic attack when a monster stands in the attack area, unless one is
        // playing, a hit-stop is running or the hero is specially protected.
        if (touchable && !isStatus(PLAYER_SPECIAL_PROTECT) && !isStatus(PLAYER_HIT_STOP) && !isAttackAnimating() &&
            isInAttackArea(box))
            attackAnimation();
        // The animation state is read again here, so an attack started just above can already
        // strike this monster if its weapon box reaches it.
        if (touchable && (isStatus(PLAYER_SPECIAL_PROTECT) || isAttackAnimating()) && intersectWithWeapon(box)) {
            addStatus(PLAYER_HIT_STOP, HIT_STOP_SECONDS);
            const int type = isStatus(PLAYER_RUSH) ? ATTACKED_SKILL : ATTACKED_NORMAL;
            bool light = false;
            bool meteor = false;
            bool bossPhase = false;
            strikeMonster(monster, type, light, meteor, bossPhase);
            // Every monster is now marked for deletion, so nothing is left to strike. Leaving here
            // also skips the procs gathered so far.
            if (bossPhase)
                return;
            procLight = procLight || light;
            procMeteor = procMeteor || meteor;
        }
    }
    // Procs are gathered over the whole walk and played after it, so each runs at most once per
    // family however many monsters set it off.
    if (procLight)
        accdentel1();
    if (procMeteor)
        accdentel2();
}

void VorlakPlayer::updateCollisionItem(float)
{
    for (unsigned id : familyIds(FAMILY_ITEM)) {
        VorlakItem* item = liveObject<VorlakItem>(id);
        // Protection is not tested, so items are picked up while hurt or in the tornado as well.
        if (item && item->isEatable() && intersectWithBody(item->getBoundingBox())) {
            VorlakItemData data;
            item->getByPlayer(data);
        }
    }
}

void VorlakPlayer::updateCollisionObstacle(float dt)
{
    for (unsigned id : familyIds(FAMILY_OBSTACLE)) {
        VorlakObstacle* obstacle = liveObject<VorlakObstacle>(id);
        if (!obstacle || !obstacle->getAlive())
            continue;
        // Obstacles are tested against the body alone; the weapon has no effect on them. The order
        // matters: hitByMonster runs last, once protection and contact are settled.
        if (!isProtected() && intersectWithBody(obstacle->getBoundingBox()) &&
            hitByMonster(dt, static_cast<float>(obstacle->stats[9])))
            return;
    }
}

void VorlakPlayer::updateCollisionProjectile(float dt)
{
    for (unsigned id : familyIds(FAMILY_ENEMY_PROJECTILE)) {
        VorlakProjectile* projectile = liveObject<VorlakProjectile>(id);
        if (!projectile)
            continue;
        // The first projectile that hurts the hero adds PLAYER_HURT, so the others touching in
        // this pass fail the protection test.
        if (!isProtected() && intersectWithBody(projectile->getBoundingBox()) &&
            hitByMonster(dt, projectile->getAttackPower()))
            return;
    }
}

void VorlakPlayer::updateCollisionSpecialmon(float dt)
{
    for (unsigned id : familyIds(FAMILY_SPECIALMON)) {
        VorlakSpecialmon* special = liveObject<VorlakSpecialmon>(id);
        if (!special || !special->getAlive())
            continue;
        const engine::Rect box = special->getBoundingBox();
        if (special->getType() != WANDERING_SPECIALMON) {
            // The fever monster and the merchant act on touch.
            if (intersectWithBody(box)) {
                // One action per pass: the walk ends here because the action may change the field.
                special->doAction();
                return;
            }
            continue;
        }
        // The damage of 1 is below the minimum, so hitByMonster raises it to MIN_DAMAGE_TAKEN and
        // the hero loses 5 whatever the armour.
        if (!isProtected() && intersectWithBody(box) && hitByMonster(dt, 1.0f))
            return;
        if (!isStatus(PLAYER_SPECIAL_PROTECT) && !isStatus(PLAYER_HIT_STOP) && !isAttackAnimating() &&
            isInAttackArea(box))
            attackAnimation();
        if ((isStatus(PLAYER_SPECIAL_PROTECT) || isAttackAnimating()) && intersectWithWeapon(box)) {
            addStatus(PLAYER_HIT_STOP, HIT_STOP_SECONDS);
            engine::AudioEngine::getInstance()->playEffect("snd/s_24.wav");
            if (GameVorlakSystem::batchNodeEffect)
                GameVorlakSystem::batchNodeEffect->playEffect(EFFECT_ATTACK1, special->getCenterPosition(),
                                                              false, false, 0.0f, 1.0f);
            // A strike triggers the specialmon's own action in place of strikeMonster, so no kill
            // is reported from here and no proc is gathered.
            special->doAction();
            return;
        }
    }
}

// Returns true only when the hit kills. The caller must have checked isProtected, and must stop
// its walk on true.
bool VorlakPlayer::hitByMonster(float, float damage)
{
    ENGINE_ASSERT(false == isStatus(PLAYER_STATUS::PLAYER_SPECIAL_PROTECT), "hit while protected");
    ENGINE_ASSERT(false == isStatus(PLAYER_STATUS::PLAYER_TONADO), "hit during the tornado");

    engine::AudioEngine::getInstance()->playEffect(profile().cry);
    TXVibrator::vibrate(HIT_VIBRATE_MS);

    if (!isStatus(PLAYER_TUTORIAL)) {
        // At shop level 2 a hit of 20 costs 20 - 6 = 14; at level 6 it would be 2 and is raised to
        // 5. Writing the test as a negation also replaces a NaN by the minimum.
        float taken = damage - static_cast<float>(ARMOUR_PER_LEVEL * shopLevel(3));
        if (!(taken > MIN_DAMAGE_TAKEN))
            taken = MIN_DAMAGE_TAKEN;
        if (GameVorlakSystem::fieldObjectLabelManager) {
            const engine::Point at = getPosition() + engine::Point(0, getHeight());
            GameVorlakSystem::fieldObjectLabelManager->drawLabelInteger(FieldObjectLabelManager::LABEL_RED, at,
                                                                        static_cast<int>(taken));
        }
        addStats(1, -static_cast<int>(taken));
    }

    // In the tutorial stat 1 is untouched, yet the hero still gets the hurt status and the red
    // tint.
    if (stats[1] > 0) {
        addStatus(PLAYER_HURT, HURT_SECONDS);
        if (skeleton)
            skeleton->setColor(engine::Color3B(255, 0, 0));
        return false;
    }

    // Cleared before anything else in the death sequence, since the collision passes and
    // updateMove stop on it. The running blink is ended before the death blink is started.
    alive = false;
    endPlayerBlink();
    pauseAnimate(true);
    if (skeleton)
        skeleton->runAction(engine::Blink::create(DEATH_BLINK_SECONDS, DEATH_BLINKS));
    return true;
}
