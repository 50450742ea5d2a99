/*
 * Steers the body through two helper nodes: one bobs in height, the other wanders sideways, and
 * each update copies both onto the body and adds a growing rise. The same update starts the next
 * wander leg, throws coins on a timer and counts life down to the deletion. setSpawnPositionY has
 * to run with a skeleton first, since it hangs the helpers on the body and starts the bob.
 */
#include "objects/special/VorlakFevermon.h"

#include "Framework/DeviceConfig.h"
#include "Framework/DropNode.h"
#include "Framework/Random.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "objects/item/VorlakItemTypes.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "skeleton/SkeletonNode.h"

#include <algorithm>

namespace {

constexpr float kBaseLife = 5.0f;
constexpr float kBobStart = 320.0f;
constexpr float kBobHigh = 460.0f;
constexpr float kBobLow = 400.0f;
constexpr float kBobSeconds = 0.5f;
constexpr float kWanderStart = 480.0f;
constexpr float kEntryHeight = 430.0f;
constexpr float kHighestRise = 380.0f;
constexpr float kWanderStep = 100.0f;
constexpr float kShortWander = 0.3f;
constexpr float kThrowReach = 48.0f;
constexpr int kCoinCycle = 4;

// The caller holds a reference of its own, which keeps the node alive before it has a parent;
// stopAndDrop is the counterpart.
engine::Node* retainedNode(const engine::Point& at)
{
    engine::Node* node = engine::Node::create();
    node->retain();
    node->setPosition(at);
    return node;
}

// Its actions run even while it hangs nowhere, so they are stopped before it goes.
void stopAndDrop(engine::Node*& node)
{
    if (node)
        node->stopAllActions();
    dropNode(node);
}

} // namespace

VorlakFevermon::VorlakFevermon()
    : life(CharacterData::sharedCharacterData()->lobbyUpgrade.plus_fever_value + kBaseLife),
      bobNode(retainedNode(engine::Point(0, DeviceConfig::relativePixel(kBobStart)))),
      wanderNode(retainedNode(engine::Point(DeviceConfig::relativePixel(kWanderStart), 0)))
{
}

VorlakFevermon::~VorlakFevermon()
{
    // The wander's closing call-back captures this object, so it must not outlive it.
    stopAndDrop(bobNode);
    stopAndDrop(wanderNode);
    GameVorlakSystem::clearFeverMonIf(this);
}

void VorlakFevermon::setSpawnPositionY()
{
    if (!skeleton)
        return;
    skeleton->setPositionY(DeviceConfig::relativePixel(kEntryHeight));
    // Children of the body, so their actions run while it is on the field.
    skeleton->addChild(wanderNode);
    skeleton->addChild(bobNode);
    auto bob = [](float y) {
        return engine::EaseIn::create(engine::MoveTo::create(kBobSeconds, engine::Point(0, DeviceConfig::relativePixel(y))),
                                      1.0f);
    };
    bobNode->runAction(engine::RepeatForever::create(engine::Sequence::create(bob(kBobHigh), bob(kBobLow))));
}

void VorlakFevermon::setSpawnPositionX_forSpecial(const engine::Point&)
{
    if (skeleton)
        skeleton->setPositionX(DeviceConfig::relativePixel(DeviceConfig::winSize.width / 2));
}

void VorlakFevermon::update(float dt)
{
    if (!alive || !skeleton)
        return;
    skeleton->setPosition(engine::Point(wanderNode->getPositionX(), bobNode->getPositionY() + rise));
    // The rise grows by 1 per update whatever dt is, so the climb depends on the update rate.
    rise = std::min(rise + 1.0f, DeviceConfig::relativePixel(kHighestRise));
    if (!moving)
        moveAction();
    coinTimer += dt;
    life -= dt;
    if (life < 0) {
        // Life stays below zero on later updates, so the flag keeps a second deletion call-back
        // from being queued. The body still follows its helpers until it goes, but throws no more
        // coins.
        if (!deleteRequested) {
            deleteRequested = true;
            skeleton->runAction(engine::CallFunc::create([this] { deleteThis(); }));
        }
        return;
    }
    // The count reaches 5 with the fifth coin and returns to 0 on the next update that gets here.
    if (coinsThrown > kCoinCycle)
        coinsThrown = 0;
    if (coinTimer >= COIN_INTERVAL) {
        throwCoin();
        // The surplus is dropped, not carried over: with updates of 0.04 s a coin comes at 0.12 s,
        // and then every 0.12 s.
        coinTimer = 0;
        ++coinsThrown;
    }
}

void VorlakFevermon::moveAction()
{
    moving = true;
    const int r = Random::randGlobal(100);
    const float unit = DeviceConfig::relativePixel(kWanderStep);
    float t = kShortWander;
    float dx = unit;
    // Rolls below 45 go right and those from 45 to 89 go left, at one unit per second: a second
    // roll of 1200 gives 1.5 s and 1.5 units. From 90 up it darts one whole unit to the right in
    // 0.3 s.
    if (r < 90) {
        t = Random::randGlobal(2000) / 1000.0f + kShortWander;
        dx = (r < 45 ? unit : -unit) * t;
    }
    const float x = skeleton->getPositionX();
    const float target = std::min(std::max(x + dx, getLeftEdge()), getRightEdge());
    flipX(dx <= 0);
    wanderNode->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(t, engine::Point(target, wanderNode->getPositionY())), 1.0f),
        engine::CallFunc::create([this] { endMove(); })));
}

void VorlakFevermon::endMove()
{
    // Lets the next update pick a new leg; while the flag is set no second move is started on the
    // wander node.
    moving = false;
}

void VorlakFevermon::throwCoin()
{
    ItemSpawnManager* items = GameVorlakSystem::itemSpawnManager;
    if (!items)
        return;
    const float reach = static_cast<float>(static_cast<int>(DeviceConfig::relativePixel(kThrowReach)));
    engine::Point at = skeleton->getPosition();
    // The body is flipped when it heads left, so the coin appears behind it in either direction.
    at.x += isNodeFlipX() ? reach : -reach;
    items->spawnItem(ITEM_TYPE::FEVER_COIN, at, true);
}

void VorlakFevermon::deleteThis()
{
    SetWaitDelete();
}

void VorlakFevermon::removeEntityCustom()
{
    VorlakUIManager* hud = GameVorlakSystem::vorlakUi;
    if (VorlakUI_DynamicLayer* dynamic = hud ? hud->getDynamic() : nullptr)
        dynamic->feverEnd();
    GameVorlakSystem::clearFeverMonIf(this);
    VorlakSpecialmon::removeEntityCustom();
}

// Replaces the base behaviour, which would spawn a card and mark the monster for deletion.
void VorlakFevermon::doAction() {}
