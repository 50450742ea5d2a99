/*
 * Runs what the monsters share: each frame update counts the statuses down and, unless a
 * knock-back blocks it or the monster is dead, hands over to the subclass's act. The hero's hits
 * enter through hitByPlayer, which lowers stat 1, starts the ATTACKED time and then either goes to
 * monsterDie and dropLoot or plays the knock-back and flash. Status expiry feeds back through
 * callbacks such as endNeckBack. Effects, labels and items go out through FieldWorld.
 */
#include "objects/monster/VorlakMonster.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "core/CharacterData.h"
#include "core/VorlakGameDataMonster.h"
#include "objects/item/VorlakItemTypes.h"
#include "objects/monster/FieldWorld.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/Actions.h"
#include "engine/base/Macros.h"
#include "skeleton/SkeletonNode.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by state together with ANIMATION_LOOPS, so a change of order must be made in both.
const char* const ANIMATION_NAMES[MONSTER_ANIMATION_MAX] = {"run", "appear", "attack", "attack2",
                                                            "groggy", "damage", "die"};
const bool ANIMATION_LOOPS[MONSTER_ANIMATION_MAX] = {true, false, true, true, true, true, false};

// In-battle shop goods whose levels set the damage of each kind of hit, and the procs.
constexpr int SHOP_RUSH = 1;
constexpr int SHOP_REINFORCE = 2;
constexpr int SHOP_LIGHT = 7;
constexpr int SHOP_LIGHT_DAMAGE = 8;
constexpr int SHOP_METEOR = 9;
constexpr int SHOP_METEOR_DAMAGE = 10;

constexpr int FX_HIT_NORMAL = 1;
constexpr int FX_HIT_LIGHT = 6;
constexpr int FX_BOOM = 9;
constexpr int FX_HIT_SKILL = 18;
constexpr int FX_HIT_SHADOW = 22;

constexpr float NECKBACK_SECONDS = 0.15f;
constexpr float NECKBACK_DISTANCE = 100;
constexpr float HIT_TINT_SECONDS = 0.2f;
constexpr int DAMAGE_ANIMATION_BIT = 0x10;

int shopLevel(int goods)
{
    return CharacterData::sharedCharacterData()->playshop[goods];
}

} // namespace

VorlakMonster::VorlakMonster(FAMILY_ID family) : family(family) {}

VorlakMonster::~VorlakMonster()
{
    // Timed steps on the body call back into this object.
    if (engine::Node* body = getBodyNode())
        body->stopAllActions();
}

std::string VorlakMonster::getAnimationName(int state, bool& loops)
{
    if (state < 0 || state >= MONSTER_ANIMATION_MAX)
        return std::string();
    loops = ANIMATION_LOOPS[state];
    return ANIMATION_NAMES[state];
}

void VorlakMonster::update(float dt)
{
    bool blocked = false;
    statusProcess(dt, blocked);
    // Tested after the count-down, so timers run on for a dead monster and expiry callbacks can
    // still fire.
    if (blocked || !getAlive())
        return;
    act(dt);
}

void VorlakMonster::setEntity(Entity* e)
{
    fileEntity(e, family);
}

void VorlakMonster::removeEntityCustom()
{
    FieldWorld::get().monsterRemoved(getEntityID());
}

void VorlakMonster::accMonsterDamage()
{
    FieldWorld::get().addMonsterDamage(getStat(3));
}

void VorlakMonster::setFeverStatus(bool on)
{
    // The base rule table has no UNTOUCHABLE row, so the 999 is not counted down there and the
    // status lasts until it is erased.
    if (on)
        addStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE, 999.0f);
    else
        subStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE);
}

void VorlakMonster::setAnimate(int state, bool overrideLoop, bool loop)
{
    bool loops = false;
    const std::string name = getAnimationName(state, loops);
    skeleton::SkeletonNode* node = skeletonNode();
    if (name.empty() || !node)
        return;
    if (overrideLoop)
        loops = loop;
    // A skeleton without the animation keeps the one it plays, at its speed.
    if (!node->setAnimation(name, loops))
        return;
    // The run plays at about 0.85 to 1.15 speed, so monsters of one kind do not step in unison;
    // other states reset the scale to 1.
    node->setTimeScale(state == MONSTER_ANIMATION_RUN ? 0.85f + Random::randGlobal(30) * 0.01f : 1.0f);
}

void VorlakMonster::addAnimate(int state, bool overrideLoop, bool loop)
{
    bool loops = false;
    const std::string name = getAnimationName(state, loops);
    if (skeleton::SkeletonNode* node = skeletonNode(); node && !name.empty())
        node->addAnimation(name, overrideLoop ? loop : loops, 0);
}

void VorlakMonster::statusProcess(float dt, bool& blocked)
{
    // Statuses without a row here are left untouched by this count-down.
    static const STATUS_RULE<VorlakMonster> RULES[] = {
        {MONSTER_STATUS::MONSTER_ATTACKED, nullptr, false},
        {MONSTER_STATUS::MONSTER_APPEAR, &VorlakMonster::endAppear, false},
        {MONSTER_STATUS::MONSTER_NECKBACK, &VorlakMonster::endNeckBack, true},
    };
    blocked = false;
    countDown(dt, RULES, blocked);
}

void VorlakMonster::endAppear()
{
    setAnimate(MONSTER_ANIMATION_RUN, false, false);
}

void VorlakMonster::endNeckBack()
{
    // The knock-back moved the body; the logical position catches up.
    setMoveTarget(getPosition());
}

void VorlakMonster::setSpawnPositionX()
{
    std::vector<int> ids;
    VorlakGameDataMonster::getSpawnGroup(getStat(11), ids);
    engine::Point p = getPosition();
    // Without columns to choose from, the body stays where it is, except that an x of exactly 0
    // becomes the half-screen line.
    if (ids.empty()) {
        ENGINE_LOG("monster %s: spawn group %d is empty; it keeps its place", getName().c_str(), getStat(11));
        if (p.x == 0)
            p.x = halfScreenX();
        setPosition(p);
        return;
    }
    const int count = static_cast<int>(ids.size());
    // The cap keeps the index inside the list even if the roll equals count.
    const int index = std::min(Random::randGlobal(count), count - 1);
    // Ids count twentieths of the window width: id 5 in a 480-wide window gives 120 before
    // scaling.
    p.x = DeviceConfig::relativePixel(winWidth() / 20.0f * ids[static_cast<size_t>(index)]);
    setPosition(p);
}

void VorlakMonster::addStatus(MONSTER_STATUS::VALUES value, float seconds)
{
    statusList.add(value, seconds);
}

bool VorlakMonster::isStatus(int value) const
{
    return statusList.has(static_cast<MONSTER_STATUS::VALUES>(value));
}

void VorlakMonster::subStatus(int value)
{
    statusList.erase(static_cast<MONSTER_STATUS::VALUES>(value));
}

void VorlakMonster::eraseStatus(int value)
{
    statusList.erase(static_cast<MONSTER_STATUS::VALUES>(value));
}

void VorlakMonster::loadAi(const char* name)
{
    monsterAi.loadAiData(name ? name : "");
}

void VorlakMonster::neckBack(const engine::Point& attackerPosition)
{
    engine::Node* body = getBodyNode();
    if (!useNeckBack() || !body)
        return;
    // Lasts as long as the MoveBy, so act stays out of the way while the slide moves the body;
    // endNeckBack then copies the position to the target, without which the body would return to
    // its old place.
    addStatus(MONSTER_STATUS::MONSTER_NECKBACK, NECKBACK_SECONDS);
    const float away = attackerPosition.x < getPosition().x ? NECKBACK_DISTANCE : -NECKBACK_DISTANCE;
    body->runAction(engine::MoveBy::create(NECKBACK_SECONDS, engine::Point(DeviceConfig::relativePixel(away), 0)));
}

void VorlakMonster::attackTakeAction()
{
    engine::Node* body = getBodyNode();
    if (!body)
        return;
    body->setColor(engine::Color3B(255, 0, 0));
    body->runAction(engine::Sequence::create(engine::DelayTime::create(HIT_TINT_SECONDS),
                                             engine::TintTo::create(0, 255, 255, 255)));
}

float VorlakMonster::damageForLevel(int level)
{
    // Level 0 gives 10, level 1 about 14, level 2 about 19.6 and level 6 about 75.3.
    return static_cast<float>(std::pow(static_cast<double>(1.4f), level) * 10.0);
}

bool VorlakMonster::hitByPlayer(ATTACKED_TYPE type, VorlakPlayer* hero, bool& procLight, bool& procMeteor)
{
    // Neither UNTOUCHABLE nor ATTACKED is tested here, so a caller that honours them must check
    // first. A monster whose stat 3 is 0 takes no hits.
    if (!hero || !getAlive() || !entity || getStat(3) == 0)
        return false;
    if (entity->family != FAMILY_MONSTER_FLY && entity->family != FAMILY_MONSTER_GROUND && entity->family != FAMILY_ENEMY)
        return false;
    playSound("snd/s_24.wav");

    int level = 0;
    int effect = 0;
    switch (type) {
    case ATTACKED_NORMAL:
        level = shopLevel(SHOP_REINFORCE);
        effect = FX_HIT_NORMAL;
        break;
    case ATTACKED_SKILL:
        level = shopLevel(SHOP_RUSH);
        switch (hero->getType()) {
        case 0:
        case 1:
            effect = FX_HIT_SKILL;
            break;
        case 2:
            effect = FX_HIT_SHADOW;
            break;
        default:
            ENGINE_ASSERT(0, "hero type");
        }
        break;
    case ATTACKED_LIGHT:
        // Doubled, so shop level 3 hits at level 6, about 75 damage.
        level = 2 * shopLevel(SHOP_LIGHT_DAMAGE);
        effect = FX_HIT_LIGHT;
        break;
    case ATTACKED_METEOR:
        // effect stays 0 here, which skips playEffect below.
        level = 2 * shopLevel(SHOP_METEOR_DAMAGE);
        break;
    default:
        ENGINE_ASSERT(0, "attacked type");
    }

    FieldWorld& world = FieldWorld::get();
    const float damage = damageForLevel(level);
    // The remaining health is cut to a whole number: 20 less 19.6 leaves 0.4, stored as 0, and
    // that already kills.
    setStat(1, static_cast<int>(static_cast<float>(getStat(1)) - damage));
    world.drawDamageLabel(getPosition() + engine::Point(0, getBoundingBox().size.height), static_cast<int>(damage));
    if (effect != 0)
        world.playEffect(effect, getCenterPosition(), false);
    addStatus(MONSTER_STATUS::MONSTER_ATTACKED, getAttackTakeTime());

    if (type == ATTACKED_NORMAL) {
        const int light = shopLevel(SHOP_LIGHT);
        // Three points a level against the roll: level 5 passes on 15 or less. The test for a
        // level above 0 keeps a roll of 0 from passing without the goods.
        procLight = light > 0 && light * 3.0 >= Random::randGlobal(100);
        const int meteor = shopLevel(SHOP_METEOR);
        procMeteor = meteor > 0 && meteor * 3.0 >= Random::randGlobal(100);
    }

    // Returns before the knock-back and flash, since monsterDie stops the body's actions and new
    // ones would move the dead body.
    if (getStat(1) <= 0) {
        monsterDie(hero);
        return true;
    }
    neckBack(hero->getPosition());
    if (getHaveAnimations() & DAMAGE_ANIMATION_BIT)
        setAnimate(MONSTER_ANIMATION_DAMAGE, false, false);
    attackTakeAction();
    if (engine::Node* body = getBodyNode()) {
        const float shake = DeviceConfig::relativePixel(2);
        // The two moves cancel out, so the shake leaves no offset.
        body->runAction(engine::Sequence::create(engine::MoveBy::create(0.01f, engine::Point(shake, 0)),
                                                 engine::MoveBy::create(0.01f, engine::Point(-shake, 0))));
    }
    return false;
}

bool VorlakMonster::monsterDie(VorlakPlayer* hero)
{
    if (!hero)
        return false;
    // From here update no longer calls act, and hitByPlayer refuses further hits, so they cannot
    // pay the loot twice.
    setAlive(false);
    FieldWorld& world = FieldWorld::get();
    world.playEffect(FX_BOOM, getCenterPosition(), false);
    if (engine::Node* body = getBodyNode())
        body->stopAllActions();
    dropLoot(*hero, world.comboCount());
    return true;
}

void VorlakMonster::dropLoot(VorlakPlayer& hero, int combo)
{
    FieldWorld& world = FieldWorld::get();
    const engine::Point at = getPosition();
    const engine::Point twin = at + engine::Point(DeviceConfig::relativePixel(10), DeviceConfig::relativePixel(10));
    if (hero.getStat(6) > Random::randGlobal(100)) {
        // Combo 24 still gives COIN_1, 25 to 99 COIN_2, and 100 upwards COIN_3.
        const int coin = combo <= 24 ? ITEM_TYPE::COIN_1 : combo <= 99 ? ITEM_TYPE::COIN_2 : ITEM_TYPE::COIN_3;
        world.spawnItem(coin, at);
        if (world.usedItem(0))
            world.spawnItem(coin, twin);
    }
    // Independent of the chance above: a kill at combo 100 may drop COIN_3 and also asks for
    // COIN_10. Zero is excluded because 0 % 50 is 0 as well.
    if (combo > 0 && combo % 50 == 0)
        world.spawnItem(ITEM_TYPE::COIN_10, at);
    if (hero.getStat(7) > Random::randGlobal(100)) {
        world.spawnItem(ITEM_TYPE::HP_1, at);
        if (world.usedItem(1))
            world.spawnItem(ITEM_TYPE::HP_1, twin);
    }
}
