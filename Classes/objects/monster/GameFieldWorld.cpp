/*
 * Answers the FieldWorld questions by forwarding them to the battle's services, found through
 * GameVorlakSystem's pointers at the time of each call. Nothing is cached, so a service that
 * appears or goes between calls is noticed. When the needed service is null, commands do nothing
 * and queries give a neutral answer such as null, zero, false or a fallback position.
 */
#include "objects/monster/GameFieldWorld.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/hud/FieldObjectLabelManager.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "battle/sheets/EntityAction.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "core/ProjectileSpawnManager.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/actions/Animate.h"
#include "engine/base/Macros.h"
#include "engine/director/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

LayerGameVorlakField* field()
{
    return GameVorlakSystem::vorlakField;
}

// Stands in for the hero's place while there is no field: a window 480 wide gives x
// relativePixel(240) and y relativePixel(320).
engine::Point fallbackHeroPosition()
{
    const float w = engine::Director::getInstance()->getWinSize().width;
    return engine::Point(DeviceConfig::relativePixel(w / 2), DeviceConfig::relativePixel(320));
}

} // namespace

VorlakPlayer* GameFieldWorld::hero()
{
    return field() ? field()->peekPlayer() : nullptr;
}

engine::Point GameFieldWorld::heroPosition()
{
    // The fallback depends on the field, not on the hero: hero() may be null while the field still
    // supplies a position.
    return field() ? field()->getPlayerPosition() : fallbackHeroPosition();
}

engine::Point GameFieldWorld::heroGuardPosition(int index)
{
    // Without a field every guard index gets the same fallback point.
    return field() ? field()->getPlayerGuardPosition(index) : fallbackHeroPosition();
}

void GameFieldWorld::kickOutHero(int frames)
{
    if (VorlakPlayer* h = hero())
        h->kickOut(frames);
}

bool GameFieldWorld::usedItem(int index)
{
    // Only indices 0 to 4 reach the field; -1 or 5 gives false without asking it.
    return field() && index >= 0 && index < 5 && field()->usedItem(index);
}

void GameFieldWorld::shakeField(int kind)
{
    if (field())
        field()->shakeFiled(kind);
}

void GameFieldWorld::pauseFieldNodeActions()
{
    if (GameVorlakSystem::nodeField)
        engine::Director::getInstance()->getActionManager()->pauseTarget(GameVorlakSystem::nodeField);
}

int GameFieldWorld::comboCount()
{
    return GameVorlakSystem::battleManager ? GameVorlakSystem::battleManager->getComboCount() : 0;
}

void GameFieldWorld::addMonsterDamage(int amount)
{
    if (GameVorlakSystem::battleManager)
        GameVorlakSystem::battleManager->addMonsterDamage(amount);
}

bool GameFieldWorld::reportKill(unsigned monsterType)
{
    if (GameVorlakSystem::vorlakUi)
        if (VorlakUI_DynamicLayer* hud = GameVorlakSystem::vorlakUi->getDynamic())
            hud->addKillCount(1);
    // The HUD counter above and this count are independent, so either is updated when the other's
    // owner is absent. Without a battle manager the result is false, meaning no boss phase began.
    return GameVorlakSystem::battleManager && GameVorlakSystem::battleManager->addKillCount(1, static_cast<int>(monsterType));
}

void GameFieldWorld::spawnItem(int kind, const engine::Point& at)
{
    if (GameVorlakSystem::itemSpawnManager)
        GameVorlakSystem::itemSpawnManager->spawnItem(kind, at, true);
}

void GameFieldWorld::lunch(int kind, const engine::Point& from, const engine::Point& to, float delay, int speed, int power)
{
    if (GameVorlakSystem::projectileSpawnManager)
        GameVorlakSystem::projectileSpawnManager->lunch(kind, from, to, delay, speed, power);
}

void GameFieldWorld::monsterRemoved(unsigned entityId)
{
    if (GameVorlakSystem::npcSpawnManager)
        GameVorlakSystem::npcSpawnManager->killedMonster(entityId);
}

void GameFieldWorld::projectileRemoved(unsigned entityId)
{
    if (GameVorlakSystem::projectileSpawnManager)
        GameVorlakSystem::projectileSpawnManager->eraseProjectile(entityId);
}

VorlakObjectManager* GameFieldWorld::objects()
{
    return GameVorlakSystem::entityManager;
}

void GameFieldWorld::playEffect(int effect, const engine::Point& at, bool flipX)
{
    if (GameVorlakSystem::batchNodeEffect)
        GameVorlakSystem::batchNodeEffect->playEffect(static_cast<EFFECT_NUMBER>(effect), at, false, flipX, 0.0f, 1.0f);
}

void GameFieldWorld::drawDamageLabel(const engine::Point& at, int value)
{
    if (GameVorlakSystem::fieldObjectLabelManager)
        GameVorlakSystem::fieldObjectLabelManager->drawLabelInteger(FieldObjectLabelManager::LABEL_WHITE, at, value);
}

RECYCLE_PARTICLE_INFO* GameFieldWorld::playParticle(int particle, const engine::Point& at)
{
    if (!GameVorlakSystem::batchNodeEffect)
        return nullptr;
    return GameVorlakSystem::batchNodeEffect->playParticle(static_cast<tagPARTICLE_EFFECT>(particle), at, false, nullptr, 1.0f);
}

RECYCLE_PARTICLE_INFO* GameFieldWorld::playParticleChase(int particle, unsigned entityId)
{
    if (!GameVorlakSystem::batchNodeEffect)
        return nullptr;
    return GameVorlakSystem::batchNodeEffect->playParticleChase(static_cast<tagPARTICLE_EFFECT>(particle), entityId, engine::Point(), true, nullptr, 1.0f);
}

void GameFieldWorld::removeParticle(RECYCLE_PARTICLE_INFO* particle)
{
    // The null test lets a caller pass back the result of playParticle or playParticleChase even
    // when no particle was made.
    if (GameVorlakSystem::batchNodeEffect && particle)
        GameVorlakSystem::batchNodeEffect->removeParticleEffect(nullptr, particle);
}

// Fills out step by step, so a false result can leave it partly filled: a missing animation is
// found after sprite and sheet are set. Callers must go by the result, not by the fields.
bool GameFieldWorld::effectBody(int effect, bool animated, EFFECT_BODY& out)
{
    VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect;
    if (!effects) {
        ENGINE_LOG("effect %d: no effect sheets in this battle", effect);
        return false;
    }
    const auto number = static_cast<EFFECT_NUMBER>(effect);
    engine::Sprite* first = nullptr;
    effects->getStartSprite(number, first);
    if (!first) {
        ENGINE_LOG("effect %d: its first frame is missing", effect);
        return false;
    }
    out.sprite = first;
    // getStartSprite hands over a reference. The RefPtr takes its own first, so giving this one up
    // cannot destroy the sprite.
    first->release();
    out.sheet = effects->getBatchNode(number);
    // When no animation is asked for, out.animation is left untouched, so a reused EFFECT_BODY
    // keeps its earlier one.
    if (animated) {
        EntityAction action;
        effects->getActions(number, action);
        if (!action.getAnimate()) {
            ENGINE_LOG("effect %d: its animation is missing", effect);
            return false;
        }
        out.animation = action.getAnimate();
    }
    return true;
}
