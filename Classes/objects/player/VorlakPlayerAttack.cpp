/*
 * Carries out the hero's attacks and skills: combo steps, jump, dash, shadow strike, random extra
 * strikes, guard balls, the charged ball and the rush announcement. Work that lasts longer than a
 * frame is handed to actions or schedules on the skeleton or the field layer, which call back into
 * the hero. The shadow strike goes from attackShadow() through afterAttackShadow() to
 * endShaqAttack(), with its remaining positions and targets kept in shared lists. Monsters are
 * remembered by entity id and looked up again before each strike, because they can die or be
 * deleted in between. Services are mostly checked for null, so a missing one skips its part of the
 * work.
 */
#include "objects/player/VorlakPlayer.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/ComponentSystem.h"
#include "core/Entity.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/ProjectileSpawnManager.h"
#include "core/VorlakObjectManager.h"
#include "objects/monster/VorlakMonster.h"
#include "objects/projectile/VorlakProjectileGuard.h"

#include "engine/Actions.h"
#include "engine/director/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonNode.h"

#include <cmath>

using namespace PLAYER_STATUS;
using namespace PlayerTables;

namespace {
constexpr int KIND_BLADE = 3010;
constexpr int KIND_GUARD = 3011;
constexpr int KIND_CHARGING_BALL = 3012;

float dp(float v)
{
    return DeviceConfig::relativePixel(v);
}

VorlakBatchNodeEffet* effects()
{
    return GameVorlakSystem::batchNodeEffect;
}

VorlakUI_DynamicLayer* dynamicLayer()
{
    return GameVorlakSystem::vorlakUi ? GameVorlakSystem::vorlakUi->getDynamic() : nullptr;
}

void playSound(const char* file)
{
    engine::AudioEngine::getInstance()->playEffect(file);
}

// Without a spawn manager nothing is fired and the caller is not told.
void lunch(int kind, const engine::Point& from, const engine::Point& to, float delay, int power)
{
    if (GameVorlakSystem::projectileSpawnManager)
        GameVorlakSystem::projectileSpawnManager->lunch(kind, from, to, delay, 0, power);
}

/// The live monsters of families 4 to 6, not waiting for deletion, by entity id.
std::vector<unsigned> strikableMonsterIds()
{
    // Ids are collected instead of pointers, so a caller has to go through strikableMonster() and
    // its checks before touching a monster.
    std::vector<unsigned> ids;
    if (!Entity::objectManager)
        return ids;
    for (FAMILY_ID family : {FAMILY_MONSTER_FLY, FAMILY_MONSTER_GROUND, FAMILY_ENEMY}) {
        std::vector<Entity*> entities;
        Entity::objectManager->getEntities(family, entities);
        for (Entity* e : entities) {
            auto* monster = dynamic_cast<VorlakMonster*>(e->owner);
            if (monster && monster->getAlive() && !monster->getWaitDelete())
                ids.push_back(e->id);
        }
    }
    return ids;
}

// Null covers an unknown id, an owner that is not a monster, a dead monster and one waiting for
// deletion, so callers need a single test.
VorlakMonster* strikableMonster(unsigned id)
{
    Entity* e = Entity::objectManager ? Entity::objectManager->getEntity(id) : nullptr;
    auto* monster = e ? dynamic_cast<VorlakMonster*>(e->owner) : nullptr;
    if (!monster || !monster->getAlive() || monster->getWaitDelete())
        return nullptr;
    return monster;
}
} // namespace

void VorlakPlayer::playHeroEffect(EFFECT_NUMBER effect, const engine::Point& at, float delay, float scale)
{
    if (effects())
        effects()->playEffect(effect, at, false, isFlipX(), delay, scale);
}

void VorlakPlayer::playComboStep(const COMBO_STEP* steps, int count, const float* offsetsRight,
                                 const float* offsetsLeft, bool firstHitDust)
{
    if (jumping) {
        setAnimate(PLAYER_ANIMATION_JUMP_ATTACK);
        // Each attack made in the air starts again from the first combo step.
        comboStep = 0;
    }
    // The horizontal offsets come from a table for the side the hero faces, so they need no
    // mirroring below; only the vertical offset is shared.
    const float* offsets = isFlipX() ? offsetsLeft : offsetsRight;
    // The modulo keeps the index inside the table, which must have at least one step. With a count
    // of 3 the steps run 0, 1, 2, 0.
    const COMBO_STEP& step = steps[comboStep % count];
    // Tested before comboStep advances, so the zoom and dust come with the first step only, and
    // only when the system setting asks for them.
    if (comboStep == 0 && gGameVorlakSystem && gGameVorlakSystem->moveOnFirstHit) {
        zoomFrames = FIRST_HIT_FRAMES;
        if (firstHitDust)
            playHeroEffect(EFFECT_DUST2, getPosition() + engine::Point(dp(FIRST_HIT_DUST_X), dp(FIRST_HIT_DUST_Y)), 0, 1.0f);
    }
    setAnimate(step.animation);
    const engine::Point at = getCenterPosition() + engine::Point(dp(offsets[step.offset]), dp(step.dy));
    playHeroEffect(step.effect, at, COMBO_EFFECT_DELAY, 1.0f);
    comboStep = (comboStep + 1) % count;
}

void VorlakPlayer::action()
{
    if (isStatus(PLAYER_TONADO_AFTER))
        return;
    jumpAction();
}

void VorlakPlayer::jumpAction()
{
    // A refused jump ends here, with no sound, pose or effect.
    if (!setJump(true))
        return;
    // The background bob starts afresh with this jump instead of adding to what the last one left.
    camera.bgOffset = 0;
    playSound("snd/jump.wav");
    setAnimate(PLAYER_ANIMATION_JUMP);
    playHeroEffect(EFFECT_JUMP, getPosition(), 0, 1.0f);
}

void VorlakPlayer::setDash()
{
    if (jumping || isStatus(PLAYER_DASH))
        return;
    if (stats[2] < DASH_SP_COST)
        return;
    // The SP are spent even when the dash is refused below.
    addStats(2, -DASH_SP_COST);
    if (shopLevel(4) <= 0)
        return;
    const long long now = dashNow();
    // dashedOnce lets the first dash through. Without it lastDashTime's initial 0 would count as a
    // real dash, and a clock reading 0 would give 0 - 0, below any positive cooldown.
    if (dashedOnce && now - lastDashTime < DASH_COOLDOWN_SECONDS)
        return;
    lastDashTime = now;
    dashedOnce = true;
    // The pause has no time limit of its own: setPauseAction(false) has to be called when the dash
    // is over, or the animation stays frozen.
    setPauseAction(true);
    addStatus(PLAYER_DASH, 0);
    dashFrames = DASH_FRAMES;
    playHeroEffect(EFFECT_RUSH_DUST, getPosition() + engine::Point(isFlipX() ? -dp(15) : dp(15), dp(80)), 0, 0.85f);
}

bool VorlakPlayer::lunchableSpecialSkill()
{
    return stats[2] >= SKILL_SP_COST;
}

// Checks and pays in one go. After true the SP are gone, so the caller has to go on and play the
// skill; after false nothing has changed.
bool VorlakPlayer::specialInvoke()
{
    if (!lunchableSpecialSkill())
        return false;
    addStats(2, -SKILL_SP_COST);
    return true;
}

// Touches no hero member, so it can be static and run when the hero has already left the field. It
// undoes the darkened background, the shifted field, the skill event, the enemy pause and the
// casting display.
void VorlakPlayer::restoreAfterMeteor()
{
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField) {
        field->setBgUpperColor(engine::Color3B(0, 0, 0), 0);
        field->setPosition(engine::Point(0, 0));
        field->setSkillEvent(false);
    }
    if (GameVorlakSystem::director)
        GameVorlakSystem::director->pauseEnemy(false);
    if (VorlakUI_DynamicLayer* hud = dynamicLayer())
        hud->showMidolCasting(engine::Point(0, 0), false);
}

void VorlakPlayer::endMeteoStrike()
{
    skillCasting = false;
    if (GameVorlakSystem::vorlakField)
        GameVorlakSystem::vorlakField->pauseActionPlayer(false);
    restoreAfterMeteor();
}

void VorlakPlayer::scheduleMeteorEnd()
{
    LayerGameVorlakField* field = GameVorlakSystem::vorlakField;
    if (!field)
        return;
    // Run on the field layer, not on the hero: the hero may be gone by then.
    field->runAction(engine::Sequence::create(engine::DelayTime::create(METEOR_STRIKE_SECONDS),
                                              engine::CallFunc::create([] {
                                                  // The hero is looked up when the delay ends instead
                                                  // of being captured, so the callback holds no
                                                  // pointer that could dangle.
                                                  if (VorlakPlayer* hero = findHero())
                                                      hero->endMeteoStrike();
                                                  else
                                                      restoreAfterMeteor();
                                              })));
}

// Run when PLAYER_SHADOW_READY expires. It takes a snapshot of the enemy positions; enemies that
// move or appear later do not change the number of shadows.
void VorlakPlayer::attackShadow()
{
    shadowPositions.clear();
    if (GameVorlakSystem::componentSystem)
        GameVorlakSystem::componentSystem->getEnemyPos(shadowPositions);
    if (shadowPositions.empty()) {
        // With no enemy there is no tick to finish the skill, so the clean-up runs now; otherwise
        // the enemies would stay paused and the skill event would stay on.
        endShaqAttackPre();
        return;
    }
    // One tick per shadow and one more that finds none left and moves on.
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField)
        field->schedule(schedule_selector(LayerGameVorlakField::attackShadowScheduler1), SHADOW_TICK_SECONDS,
                        static_cast<unsigned>(shadowPositions.size()), 0);
    // Added after the empty case, so a strike without enemies leaves no status behind to hold back
    // movement and collisions in update().
    addStatus(PLAYER_SHADOW_ATTACK, SHADOW_ATTACK_SECONDS);
}

bool VorlakPlayer::getShadowAttackPos(engine::Point& out)
{
    if (shadowPositions.empty())
        return false;
    // Each call uses up one position, from the back where removal is cheap. False tells the caller
    // that all the shadows have been shown.
    out = shadowPositions.back();
    shadowPositions.pop_back();
    return true;
}

void VorlakPlayer::afterAttackShadow()
{
    LayerGameVorlakField* field = GameVorlakSystem::vorlakField;
    if (field)
        field->unschedule(schedule_selector(LayerGameVorlakField::attackShadowScheduler1));
    playSound("snd/s_29.mp3");
    if (effects())
        effects()->playEffectLink2(LINK_EFFECT_SHADOW_ATTACK);
    shadowTargets.clear();
    if (GameVorlakSystem::componentSystem) {
        std::list<Entity*> enemies;
        GameVorlakSystem::componentSystem->getEnemyEntity(enemies);
        for (Entity* e : enemies)
            shadowTargets.push_back(e->id);
    }
    // Pruned before the size is read, because the repeat count below comes from it and an empty
    // list has to end the attack at once.
    pruneShadowTargets();
    if (shadowTargets.empty()) {
        endShaqAttack();
        return;
    }
    if (field)
        field->schedule(schedule_selector(LayerGameVorlakField::attackShadowScheduler2), SHADOW_TICK_SECONDS,
                        static_cast<unsigned>(shadowTargets.size()), 0);
}

void VorlakPlayer::pruneShadowTargets()
{
    // Called before each use of the list, since a target can die from something else between two
    // ticks.
    shadowTargets.remove_if([](unsigned id) { return strikableMonster(id) == nullptr; });
}

bool VorlakPlayer::getShadowAttackEntity(Entity*& out)
{
    pruneShadowTargets();
    if (shadowTargets.empty())
        return false;
    // objectManager needs no check here: without it the pruning above would have emptied the list.
    // The target stays in the list; attackedShadow() takes targets out as it strikes them.
    out = Entity::objectManager->getEntity(shadowTargets.back());
    return out != nullptr;
}

void VorlakPlayer::attackedShadow()
{
    pruneShadowTargets();
    if (shadowTargets.empty())
        return;
    VorlakMonster* monster = strikableMonster(shadowTargets.front());
    // Removed before the strike, so this entry is used once whatever the strike sets off.
    shadowTargets.pop_front();
    if (!monster)
        return;
    // strikeMonster() reports through these three flags; the shadow strike does not act on them.
    bool light = false;
    bool meteor = false;
    bool bossPhase = false;
    strikeMonster(monster, ATTACKED_SKILL, light, meteor, bossPhase);
}

void VorlakPlayer::endShaqAttack()
{
    // With this status gone, update() moves the hero and tests collisions again.
    subStatus(PLAYER_SHADOW_ATTACK);
    if (GameVorlakSystem::vorlakField)
        GameVorlakSystem::vorlakField->unschedule(schedule_selector(LayerGameVorlakField::attackShadowScheduler2));
    endShaqAttackPre();
}

// The common end of the shadow skill, reached directly when there was no enemy and through
// endShaqAttack() otherwise. It gives back what the skill had taken: enemy movement, the field's
// skill event, the hero's opacity and the music volume. Each step stands alone, so a missing
// service does not stop the others.
void VorlakPlayer::endShaqAttackPre()
{
    shadowTargets.clear();
    if (GameVorlakSystem::director)
        GameVorlakSystem::director->pauseEnemy(false);
    if (GameVorlakSystem::vorlakField)
        GameVorlakSystem::vorlakField->setSkillEvent(false);
    if (skeleton)
        skeleton->setOpacity(255);
    setAnimate(PLAYER_ANIMATION_RUN);
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
}

void VorlakPlayer::accdentel1()
{
    const std::vector<unsigned> ids = strikableMonsterIds();
    if (ids.empty())
        return;
    const int count = static_cast<int>(ids.size());
    // The clamp keeps the index valid even if the draw equals count: with 5 monsters a draw of 5
    // becomes index 4.
    const int pick = std::min(Random::randGlobal(count), count - 1);
    VorlakMonster* monster = strikableMonster(ids[static_cast<size_t>(pick)]);
    if (!monster)
        return;
    const engine::Point at = monster->getPosition();
    // A monster outside the visible play area is not struck, and no other is drawn in its place,
    // so the call can end without effect.
    if (at.y < monster->getBaseY() || at.y > monster->getSkyY() || at.x > monster->getRightEdge() ||
        at.x < monster->getLeftEdge())
        return;
    playSound("snd/s_57.mp3");
    if (effects())
        effects()->playEffect(EFFECT_LIGHT2, at + engine::Point(0, dp(254)), false, false, 0, 1.0f);
    bool light = false;
    bool meteor = false;
    bool bossPhase = false;
    strikeMonster(monster, ATTACKED_LIGHT, light, meteor, bossPhase);
}

void VorlakPlayer::accdentel2()
{
    // The remainder gives columns 0 to 6.
    const int column = Random::randGlobal(100) % 7;
    // Column 0 would divide by zero: that blade is not thrown.
    if (column == 0)
        return;
    // The columns are fractions of dp(960), not even steps: column 1 gives the full width, 2 half
    // of it and 6 a sixth, so blades crowd towards the left.
    const engine::Point start(dp(960) / static_cast<float>(column), getBaseY() + dp(416) / 2 - dp(60));
    // Start and target are the same point. The level counts twice in the exponent: level 1 gives
    // 10 x 1.4^2 = 19.6, cut to 19.
    lunch(KIND_BLADE, start, start, 0, projectilePower(2 * shopLevel(10)));
    // The blade pauses the field node's actions (the zoom) while it strikes; give them back once it
    // has gone, from a node the pause does not reach.
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField) {
        field->runAction(engine::Sequence::create(engine::DelayTime::create(BLADE_FIELD_RESUME_SECONDS),
                                                  engine::CallFunc::create([] {
                                                      // The node is read when the delay ends, as the field
                                                      // node may have gone by then.
                                                      if (engine::Node* node = GameVorlakSystem::nodeField)
                                                          engine::Director::getInstance()->getActionManager()->resumeTarget(node);
                                                  })));
    }
}

void VorlakPlayer::addGuardEnergyball()
{
    for (int slot = 0; slot < GUARD_BALL_MAX; ++slot) {
        // An angle of -1 marks a free slot. The lowest free one is taken, and with all slots in
        // use the call does nothing.
        if (guardAngle[slot] != -1)
            continue;
        guardAngle[slot] = GUARD_ANGLES[slot];
        // The ball takes its slot from the counter when it is made: it follows this slot, whatever
        // earlier battles left in the counter.
        VorlakProjectileGuard::_guardIDXGen = slot;
        lunch(KIND_GUARD, engine::Point(0, 0), engine::Point(0, 0), 0, projectilePower(shopLevel(2)));
        return;
    }
}

void VorlakPlayer::updateGuardPos()
{
    const engine::Point centre = getCenterPosition();
    // Stops at the first free slot, so the used slots must be contiguous from 0. Freeing slot 0
    // alone would leave the balls in the later slots standing still.
    for (int slot = 0; slot < GUARD_BALL_MAX && guardAngle[slot] != -1; ++slot) {
        // Wrapping at 360 keeps the angle from growing without end. While the step is not negative
        // the result is 0 or more and cannot be mistaken for the free mark.
        guardAngle[slot] = (guardAngle[slot] + GUARD_STEP_DEGREES) % 360;
        const double r = radiansResult(static_cast<float>(guardAngle[slot]));
        // An angle of 0 puts the ball at +x from the hero's centre and 90 puts it at +y, both at
        // the guard radius.
        guardPos[slot] = centre + engine::Point(static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))) *
                                      dp(GUARD_RADIUS);
    }
}

engine::Point VorlakPlayer::getGuardPos(int index)
{
    ENGINE_ASSERT(index >= 0 && index < GUARD_BALL_MAX, "guard slot out of range");
    return guardPos[index];
}

double VorlakPlayer::radiansResult(float degrees)
{
    return static_cast<double>(degrees) * M_PI / 180.0;
}

void VorlakPlayer::runChargeStep(float delay)
{
    if (!skeleton)
        return;
    // The step runs on the skeleton, so setPauseAction(true) also holds the charge until the
    // skeleton resumes.
    auto* step = engine::Sequence::create(engine::DelayTime::create(delay),
                                          engine::CallFunc::create([this] { chargeEnergyball(); }));
    // The tag is how recoverActions() finds and stops a waiting step.
    step->setTag(CHARGE_ACTION_TAG);
    skeleton->runAction(step);
}

void VorlakPlayer::showChargeParticle(tagPARTICLE_EFFECT particle)
{
    if (!effects())
        return;
    // Overwrites the pointer, so an earlier particle has to be removed first or the hero loses its
    // handle on it.
    chargeParticle = effects()->playParticleChase(particle, getEntityID(),
                                                  engine::Point(dp(CHARGE_PARTICLE_OFFSET), dp(CHARGE_PARTICLE_OFFSET)),
                                                  true, nullptr, CHARGE_PARTICLE_SCALE);
}

void VorlakPlayer::removeChargeParticle()
{
    if (chargeParticle && effects())
        effects()->removeParticleEffect(nullptr, chargeParticle);
    chargeParticle = nullptr;
}

// Each call does the work of the current state and, in states 0 and 1, schedules the next call.
// From 0 the charge waits the first delay, shows the charging particle in state 1, waits the
// second delay, then shows the charged one and rests in state 3, where further calls do nothing. A
// new hero starts at 1 and so skips the first delay.
void VorlakPlayer::chargeEnergyball()
{
    switch (chargeState) {
    case 0:
        runChargeStep(CHARGE_FIRST_DELAY);
        chargeState = 1;
        break;
    case 1:
        runChargeStep(CHARGE_SECOND_DELAY);
        // Keeps a particle that is already showing instead of stacking a second one on it.
        if (!chargeParticle)
            showChargeParticle(PARTICLE_ENEGYBALL_CHARGING);
        chargeState = 2;
        break;
    case 2:
        removeChargeParticle();
        showChargeParticle(PARTICLE_ENEGYBALL_CHARGED);
        chargeState = 3;
        break;
    default: break;
    }
}

void VorlakPlayer::fireChargedBall()
{
    removeChargeParticle();
    const engine::Point from = getCenterPosition();
    // The target lies 300 dp beyond the screen edge the hero faces, at the height of the start, so
    // the ball flies level and leaves the screen.
    const float x = isFlipX() ? -dp(300) : DeviceConfig::rightEdge + dp(300);
    lunch(KIND_CHARGING_BALL, from, engine::Point(x, from.y), 0, projectilePower(shopLevel(2)));
    // State 0 followed by a call starts the next charge at once, this time with the first delay
    // included.
    chargeState = 0;
    chargeEnergyball();
}

// Fires nothing itself: it only records that the hero has the ball and that a launch is wanted.
void VorlakPlayer::addLunchEnergyball()
{
    chargeOwned = true;
    chargeLaunch = true;
}

void VorlakPlayer::recoverActions()
{
    if (!chargeOwned)
        return;
    // The waiting step is dropped before the charge is asked for again. Two steps waiting together
    // would each advance chargeState and shorten the charge.
    if (skeleton)
        skeleton->stopActionByTag(CHARGE_ACTION_TAG);
    addLunchEnergyball();
}

void VorlakPlayer::readyRushPlayer(bool on)
{
    if (!skeleton)
        return;
    if (!on) {
        // The sprite also serves as the sign that the announcement is on, so switching it off
        // twice is harmless.
        if (!rushReadySprite)
            return;
        rushReadySprite->removeFromParent();
        rushReadySprite.reset();
        skeleton->stopActionByTag(RUSH_READY_ACTION_TAG);
        skeleton->setColor(engine::Color3B(255, 255, 255));
        return;
    }
    // Switching on while already on starts over. The old tremble has to stop, or two endless
    // actions would both move the skeleton.
    if (rushReadySprite) {
        rushReadySprite->removeFromParent();
        rushReadySprite.reset();
        skeleton->stopActionByTag(RUSH_READY_ACTION_TAG);
    }
    if (engine::Sprite* sprite = engine::Sprite::create("mainUI/QD/zipzung.png")) {
        sprite->setScale(RUSH_READY_SPRITE_SCALE);
        sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
        skeleton->addChild(sprite);
        // Kept as a retained reference, so the sprite can be detached later even if its parent has
        // dropped it.
        rushReadySprite = sprite;
    }
    skeleton->runAction(engine::TintTo::create(RUSH_READY_TINT_SECONDS, 255, 0, 0));
    // The shakes are absolute moves around this one point, so the random offsets do not add up
    // into a drift.
    const engine::Point home = skeleton->getPosition();
    std::vector<engine::FiniteTimeAction*> moves;
    for (int i = 0; i < RUSH_READY_SHAKES; ++i) {
        // The offset reaches about 15 units either way: a draw of 0 gives -15 and a draw of 20
        // gives 5.
        const float dx = static_cast<float>(Random::randGlobal(30) - 15);
        const float dy = static_cast<float>(Random::randGlobal(30) - 15);
        moves.push_back(engine::MoveTo::create(RUSH_READY_SHAKE_SECONDS, home + engine::Point(dx, dy)));
    }
    // Each round ends at home, so the next one starts from the same place.
    moves.push_back(engine::MoveTo::create(RUSH_READY_SHAKE_SECONDS, home));
    auto* tremble = engine::RepeatForever::create(engine::Sequence::create(moves));
    tremble->setTag(RUSH_READY_ACTION_TAG);
    skeleton->runAction(tremble);
}

void VorlakPlayer::setRushReadyAnimationState()
{
    if (skeleton)
        skeleton->advance(0);
}

void VorlakPlayer::feverMoving()
{
    if (!skeleton)
        return;
    skeleton->setAnimation("jump", false, 0);
    // Taken before the first move, since the later moves are measured from it. The hero rises 320
    // dp in 1 s, drops to 100 dp above the start in another, then climbs to 200 dp in 2 s and
    // stays there: after these 4 s nothing here brings it back down.
    const engine::Point start = skeleton->getPosition();
    skeleton->runAction(engine::Sequence::create(
        engine::EaseBounceIn::create(engine::MoveBy::create(1.0f, engine::Point(0, dp(320)))),
        engine::EaseBounceIn::create(engine::MoveTo::create(1.0f, start + engine::Point(0, dp(100)))),
        engine::EaseBounceIn::create(engine::MoveTo::create(2.0f, start + engine::Point(0, dp(200))))));
}
