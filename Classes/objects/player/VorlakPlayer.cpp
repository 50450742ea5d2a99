/*
 * Builds and looks up heroes, plays their animations, ages their statuses and runs the per-frame
 * update. update() is the hub: stats first, then statuses, the hero type's own work, movement and
 * collisions, so an expired status already shapes the movement of the same frame.
 * onStatusExpired() carries the chains between statuses and hands the shadow attack on. The
 * skeleton may be missing, so the animation code checks it before use, while the hero type must be
 * set before profile() is asked for.
 */
#include "objects/player/VorlakPlayer.h"

#include "objects/player/VorlakPlayerMidol.h"
#include "objects/player/VorlakPlayerShaq.h"
#include "objects/player/VorlakPlayerZin.h"

#include "battle/LayerGameVorlakField.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/CharacterData.h"
#include "core/Entity.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakGameDataPlayer.h"
#include "core/VorlakObjectManager.h"

#include "engine/Actions.h"
#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonNode.h"

#include <chrono>
#include <cmath>

using namespace PLAYER_STATUS;

namespace {
// Indexed by animation state, so the order has to follow the enum: state 0 is the run and state 7
// is "ready".
const char* const ANIMATION_NAMES[PLAYER_ANIMATION_MAX] = {"run",  "attack1",     "attack2", "attack3",
                                                           "jump", "jump_attack", "skill",   "ready"};

// The clock lives in a function-local static, so it is constructed on first use whatever the order
// of static initialisation. It stays empty until setDashClock() fills it.
std::function<long long()>& dashClock()
{
    static std::function<long long()> clock;
    return clock;
}
} // namespace

VorlakPlayer* VorlakPlayer::createHero(int heroType)
{
    VorlakPlayer* hero = nullptr;
    switch (heroType) {
    case HERO_ZIN: hero = new VorlakPlayerZin(); break;
    case HERO_MIDOL: hero = new VorlakPlayerMidol(); break;
    case HERO_SHAQ: hero = new VorlakPlayerShaq(); break;
    default: ENGINE_LOG("VorlakPlayer: no hero of type %d", heroType); return nullptr;
    }
    // profile() picks its table row by this type, so it is set before the caller gets the hero.
    hero->setType(static_cast<unsigned>(heroType));
    return hero;
}

VorlakPlayer* VorlakPlayer::findHero()
{
    VorlakObjectManager* manager = GameVorlakSystem::entityManager;
    if (!manager)
        return nullptr;
    std::vector<Entity*> heroes;
    manager->getEntities(FAMILY_PLAYER, heroes);
    for (Entity* e : heroes) {
        // Entities without an owner, or whose owner is not a VorlakPlayer, are skipped; the first
        // match wins.
        if (auto* hero = e ? dynamic_cast<VorlakPlayer*>(e->owner) : nullptr)
            return hero;
    }
    return nullptr;
}

VorlakPlayer::VorlakPlayer()
{
    alive = true;
}

VorlakPlayer::~VorlakPlayer()
{
    // Dropping the reference alone would leave the sprite attached to its parent, so it is
    // detached first.
    if (rushReadySprite)
        rushReadySprite->removeFromParent();
}

void VorlakPlayer::setDashClock(std::function<long long()> clock)
{
    dashClock() = std::move(clock);
}

long long VorlakPlayer::dashNow()
{
    if (dashClock())
        return dashClock()();
    using namespace std::chrono;
    // Truncation to whole seconds makes differences coarse: readings at 10.9 s and 15.1 s count as
    // 10 and 15, a gap of 5 after 4.2 s.
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

void VorlakPlayer::setEntity(Entity* e)
{
    fileEntity(e, FAMILY_PLAYER);
}

void VorlakPlayer::removeEntityCustom()
{
    readyRushPlayer(false);
    if (chargeParticle && GameVorlakSystem::batchNodeEffect)
        GameVorlakSystem::batchNodeEffect->removeParticleEffect(nullptr, chargeParticle);
    // Cleared even when the sheet has gone, since the sheets own the particle and the pointer must
    // not outlive them here.
    chargeParticle = nullptr;
}

const char* VorlakPlayer::getAnimationName(int state, bool& loop)
{
    // An out-of-range state leaves loop as the caller set it.
    if (state < 0 || state >= PLAYER_ANIMATION_MAX)
        return "";
    loop = state == PLAYER_ANIMATION_RUN;
    return ANIMATION_NAMES[state];
}

void VorlakPlayer::setAnimate(VORLAK_PLAYER_ANIMATION_STATE state)
{
    if (!skeleton || state < 0 || state >= PLAYER_ANIMATION_MAX)
        return;
    bool loop = false;
    const char* name = getAnimationName(state, loop);
    skeleton->setAnimation(name, loop, 0);
    // Undoes a playback speed left by an earlier animation.
    skeleton->setTimeScale(1.0f);
    switch (state) {
    case PLAYER_ANIMATION_ATTACK1:
    case PLAYER_ANIMATION_ATTACK2:
    case PLAYER_ANIMATION_ATTACK3:
        // Land in the jump pose rather than the run.
        if (jumping)
            skeleton->addAnimation("jump", false);
        else
            skeleton->addAnimation("run", true);
        break;
    case PLAYER_ANIMATION_JUMP_ATTACK: skeleton->addAnimation("jump", false); break;
    default: break;
    }
}

const std::string& VorlakPlayer::currentAnimation() const
{
    static const std::string none;
    if (!skeleton)
        return none;
    skeleton::AnimationState* state = skeleton->getAnimationState(0);
    return state ? state->getCurrentName() : none;
}

const PlayerTables::HERO_PROFILE& VorlakPlayer::profile() const
{
    // The unsigned comparison also catches a negative type, which wraps to a large value.
    if (type >= static_cast<unsigned>(PlayerTables::HERO_TYPES))
        ENGINE_ASSERT(0, "not a hero type");
    return PlayerTables::HERO_PROFILES[type];
}

bool VorlakPlayer::isAttackAnimating()
{
    const PlayerTables::HERO_PROFILE& p = profile();
    // A profile without attack animations counts as attacking while its whole-body status runs; a
    // wholeBodyStatus of 0 means it has none.
    if (!p.attackAnimations[0])
        return p.wholeBodyStatus != 0 && isStatus(p.wholeBodyStatus);
    const std::string& name = currentAnimation();
    if (name.empty())
        return false;
    for (const char* attack : p.attackAnimations) {
        // Table entries may be null when a hero has fewer attacks than the array holds.
        if (attack && name == attack)
            return true;
    }
    return false;
}

void VorlakPlayer::pauseAnimate(bool pause)
{
    setPauseAction(pause);
}

void VorlakPlayer::setPauseAction(bool pause)
{
    if (!skeleton)
        return;
    if (pause)
        skeleton->pauseSchedulerAndActions();
    else
        skeleton->resumeSchedulerAndActions();
}

void VorlakPlayer::statusProcess(float dt)
{
    if (!alive)
        return;
    // The callback can add a status while the list is ageing, as PLAYER_TONADO does, so age() has
    // to cope with the list changing during the call.
    statuses.age(dt, [this](VALUES status) { onStatusExpired(status); });
}

void VorlakPlayer::onStatusExpired(VALUES status)
{
    switch (status) {
    case PLAYER_HURT:
        if (skeleton)
            skeleton->setColor(engine::Color3B(255, 255, 255));
        break;
    case PLAYER_RUSH:
        setAnimate(PLAYER_ANIMATION_RUN);
        // Back to the value the field starts with, which stands for no rush.
        rushFrame = -1;
        break;
    case PLAYER_SPECIAL_PROTECT:
        if (GameVorlakSystem::vorlakField)
            GameVorlakSystem::vorlakField->setSkillEvent(false);
        break;
    // The tornado runs straight into its after-status, during which action() refuses input.
    case PLAYER_TONADO: addStatus(PLAYER_TONADO_AFTER, PlayerTables::TONADO_AFTER_SECONDS); break;
    case PLAYER_TONADO_AFTER:
        if (skeleton) {
            const float t = PlayerTables::TONADO_FLASH_SECONDS;
            skeleton->runAction(engine::Sequence::create(engine::TintTo::create(t, 255, 255, 0),
                                                         engine::TintTo::create(t, 255, 255, 255)));
        }
        break;
    // The ready status is a wind-up: its expiry is what starts the strike.
    case PLAYER_SHADOW_READY: attackShadow(); break;
    case PLAYER_FROZEN: setPauseAction(false); break;
    default: break;
    }
}

void VorlakPlayer::update(float dt)
{
    spRegenTimer += dt;
    // The timer restarts from 0 and drops the excess, so a long frame regenerates once at most.
    if (spRegenTimer > PlayerTables::SP_REGEN_SECONDS) {
        addStats(2, stats[5]);
        spRegenTimer = 0;
    }
    if (shopLevel(1) > 0 && GameVorlakSystem::vorlakUi) {
        if (VorlakUI_ControlLayer* control = GameVorlakSystem::vorlakUi->getControl())
            control->skillBtnUsable(lunchableSpecialSkill());
    }
    statusProcess(dt);
    updateOwnFrame(dt);
    // Checked after statusProcess(): when the wind-up expires in this frame, attackShadow() has
    // already added PLAYER_SHADOW_ATTACK and the hero stays put without a gap. With no enemy found
    // neither status is left, and the hero moves at once.
    if (isStatus(PLAYER_SHADOW_READY) || isStatus(PLAYER_SHADOW_ATTACK))
        return;
    updateMove(dt);
    updateCollision(dt);
}

void VorlakPlayer::addStats(int index, int delta)
{
    VorlakGameDataPlayer::addValue(index, stats, delta, true);
}

void VorlakPlayer::setStats(int index, int value)
{
    VorlakGameDataPlayer::setValue(index, stats, value, true);
}

void VorlakPlayer::statUpdate()
{
    VorlakGameDataPlayer::setStats(static_cast<int>(getType()), stats, false);
}

void VorlakPlayer::revive(float percent)
{
    // A share of stats[3], truncated: 30 percent of 250 gives 75.
    setStats(1, static_cast<int>(static_cast<float>(stats[3]) * percent / 100.0f));
    alive = true;
}

float VorlakPlayer::getHeight()
{
    return skeleton ? skeleton->boundingBox().size.height : 0.0f;
}

void VorlakPlayer::endPlayerBlink()
{
    if (GameVorlakSystem::director)
        GameVorlakSystem::director->failedGame();
}

int VorlakPlayer::getGuardAngle(int index) const
{
    // Returns -1 for a bad index as well as for a free slot, so callers cannot tell the two apart.
    return index >= 0 && index < GUARD_BALL_MAX ? guardAngle[index] : -1;
}

int VorlakPlayer::shopLevel(int good)
{
    return CharacterData::sharedCharacterData()->playshop[good];
}

int VorlakPlayer::projectilePower(int level)
{
    // Level 0 gives 10, and level 2 gives 19.6, cut to 19.
    return static_cast<int>(10.0 * std::pow(static_cast<double>(PlayerTables::POWER_BASE), level));
}
