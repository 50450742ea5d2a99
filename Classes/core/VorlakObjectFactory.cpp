/*
 * Turns bare field objects into ones ready for play. Each create loads or checks the body first
 * and gives up before touching the parent if there is none. Then it places and parents the object,
 * and most kinds get an entity through fileNewEntity before their stats are set. Heroes and fever
 * coins skip that step, because they arrive with an entity. The move target of monsters, traps and
 * specials is set after their final position, so they start with no distance left to go.
 */
#include "core/VorlakObjectFactory.h"

#include "core/NPCSpawnManager.h"
#include "core/VorlakGameDataMonster.h"
#include "core/VorlakObjectManager.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "objects/item/VorlakItem.h"
#include "objects/item/VorlakItemTypes.h"
#include "objects/monster/VorlakMonster.h"
#include "objects/obstacle/VorlakObstacle.h"
#include "objects/player/VorlakPlayer.h"
#include "objects/projectile/VorlakProjectile.h"
#include "objects/special/VorlakSpecialmon.h"

#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kHeroStartX = -800.0f;
constexpr float kItemRaise = 80.0f;
constexpr float kItemStatsFirst = 40.0f;
constexpr float kProjectileSpeed = 80.0f;
constexpr int kProjectilePower = 15;

// One row per item type that createItem builds from a sprite; a type without a row is refused.
struct ItemLook {
    int type;
    const char* sprite;
    bool raised;  // placed 80 dp above the point
    bool typed;   // only coins carry their type id
};

using namespace ITEM_TYPE;

const ItemLook kItemLooks[] = {
    {COIN_1, "coinSS", true, true}, {COIN_2, "coinSG", true, true}, {COIN_3, "coinBG", true, true},
    {COIN_10, "coinGG", true, true}, {HP_1, "hp1", true, false},    {HP_2, "hp2", true, false},
    {SP_1, "sp1", true, false},      {SP_2, "sp2", true, false},    {CARD, "card", false, false},
};

const ItemLook* findItemLook(int type)
{
    for (const ItemLook& look : kItemLooks) {
        if (look.type == type)
            return &look;
    }
    return nullptr;
}

/// An edge-entering kind comes in at the left or, on an even draw, the right edge.
engine::Point randomEdgePoint()
{
    // Only x is chosen here: 0 is the left edge, and y stays 0.
    engine::Point p(0, 0);
    if (Random::randGlobal(10) % 2 == 0)
        p.x = DeviceConfig::relativePixel(DeviceConfig::winSize.width);
    return p;
}

/// Loads the body of a monster kind; false (with a line naming the files) when none could be made.
bool loadSharedSkeleton(VorlakSkeletonObject* object)
{
    // The skeleton file is shared by all variants of a kind, while the atlas keeps the object's
    // own name, so variants can differ in their artwork.
    const std::string json = VorlakObjectFactory::skeletonJsonPath(object->getName(), true);
    const std::string atlas = VorlakObjectFactory::skeletonAtlasPath(object->getName());
    object->loadSkeleton(json, atlas);
    // Success is judged by the node that now exists; the result of loadSkeleton is not used here,
    // whereas createPlayer uses it to tell a first load.
    if (object->loadedSkeletonNode())
        return true;
    ENGINE_LOG("VorlakObjectFactory: no skeleton for %u from %s and %s", object->getType(), json.c_str(),
               atlas.c_str());
    return false;
}

} // namespace

// Callers have already parented the object when they get here, which is why a refused entity must
// also take the object off its parent with remove().
bool VorlakObjectFactory::fileNewEntity(VorlakFieldObject* object)
{
    if (!manager)
        return false;
    if (object->takeNewEntity(manager))
        return true;
    ENGINE_LOG("VorlakObjectFactory: object %u did not take a new entity; not put on the field", object->getType());
    object->remove();
    return false;
}

VorlakObjectFactory::VorlakObjectFactory(VorlakObjectManager* manager) : manager(manager) {}

std::string VorlakObjectFactory::skeletonJsonPath(const std::string& name, bool sharedByKind)
{
    std::string path = "skel/" + name + ".json";
    // The last seven characters are the two-digit variant plus ".json": "skel/bat_03.json" becomes
    // "skel/bat_01.json". A name shorter than two characters is left alone, since the replacement
    // would overwrite the slash.
    if (sharedByKind && name.size() >= 2)
        path.replace(path.size() - 7, 2, "01");
    return path;
}

std::string VorlakObjectFactory::skeletonAtlasPath(const std::string& name)
{
    return "skel/" + name + ".atlas";
}

// Serves both a new hero and one whose equipment changed. It makes no entity, because allocPlayer
// has already given the hero one.
bool VorlakObjectFactory::createPlayer(engine::Node* parent, VorlakPlayer* hero)
{
    if (!hero)
        return false;
    const std::string json = skeletonJsonPath(hero->getName(), false);
    const std::string atlas = skeletonAtlasPath(hero->getName());
    // Body, position and facing are read before loadSkeleton, so the re-equip branch below can put
    // back what the hero had before the new body.
    const bool hadBody = hero->loadedSkeletonNode();
    const engine::Point keptPosition = hero->getPosition();
    const bool keptFlip = hero->isFlipX();
    const bool first = hero->loadSkeleton(json, atlas);
    if (!hero->loadedSkeletonNode()) {
        ENGINE_LOG("VorlakObjectFactory: no hero skeleton from %s and %s", json.c_str(), atlas.c_str());
        return false;
    }
    if (first || !hadBody) {
        hero->setSceneActing(true);
        engine::Point start(DeviceConfig::relativePixel(kHeroStartX), hero->getBaseY());
        hero->setPosition(start);
        // The target equals the start, so the hero does not set off towards an older target.
        hero->setMoveTarget(start);
    } else {
        hero->setPosition(keptPosition);
        hero->flipX(keptFlip);
    }
    hero->setParent(parent, Z_PLAYER);
    // Runs on both paths, so a change of equipment also sets the stats again.
    hero->setCharacterStats();
    return true;
}

// The entity is filed before the stats, and the position is settled before the move target is
// copied from it; keep that order when adding steps.
bool VorlakObjectFactory::createMonster(engine::Node* parent, VorlakMonster* monster, const engine::Point&)
{
    if (!monster || !loadSharedSkeleton(monster))
        return false;
    monster->setAnimate(MONSTER_ANIMATION_RUN, false, false);
    monster->setParent(parent, Z_MONSTER);
    if (!fileNewEntity(monster))
        return false;
    monster->setCharacterStats();
    monster->setSpawnPositionY();
    monster->setSpawnPositionX();
    // Must follow setSpawnPositionX, because for these kinds the edge point replaces the ordinary
    // horizontal placement.
    if (NPCSpawnManager::isTrObject(static_cast<int>(monster->getType())))
        monster->setSpawnPositionX_forSpecial(randomEdgePoint());
    monster->setMoveTarget(monster->getPosition());
    MONSTER_STATS row;
    VorlakGameDataMonster::getMonsterStats(static_cast<int>(monster->getType()), row);
    monster->loadAi(row.ai.c_str());
    monster->customInit();
    return true;
}

bool VorlakObjectFactory::createObstacle(engine::Node* parent, VorlakObstacle* obstacle, const engine::Point& point)
{
    if (!obstacle || !loadSharedSkeleton(obstacle))
        return false;
    obstacle->setAnimate(MONSTER_ANIMATION_RUN, false, false);
    // The given point is set first; setSpawnPositionY and, for falling traps, the edge placement
    // then adjust it.
    obstacle->setPosition(point);
    obstacle->setParent(parent, Z_MONSTER);
    if (!fileNewEntity(obstacle))
        return false;
    obstacle->setCharacterStats();
    obstacle->setSpawnPositionY();
    // Falling traps enter at an edge; rushing traps keep the point they were given.
    if (!NPCSpawnManager::isSpike(static_cast<int>(obstacle->getType())))
        obstacle->setSpawnPositionX_forSpecial(randomEdgePoint());
    obstacle->setMoveTarget(obstacle->getPosition());
    return true;
}

bool VorlakObjectFactory::createSpecialmon(engine::Node* parent, VorlakSpecialmon* special, const engine::Point& point)
{
    if (!special || !loadSharedSkeleton(special))
        return false;
    special->setAnimate(MONSTER_ANIMATION_RUN, false, false);
    special->setPosition(point);
    special->setParent(parent, Z_MONSTER);
    if (!fileNewEntity(special))
        return false;
    special->setCharacterStats();
    special->setSpawnPositionY();
    // Specials are always handed the point (0, 0) here, with no random choice of edge as for
    // falling traps.
    special->setSpawnPositionX_forSpecial(engine::Point(0, 0));
    special->setMoveTarget(special->getPosition());
    return true;
}

bool VorlakObjectFactory::createItem(engine::Node* parent, VorlakItem* item, int type, const engine::Point& point)
{
    if (!item)
        return false;
    // Handled before the table lookup, because kItemLooks has no row for this type and it would be
    // refused there.
    if (type == ITEM_TYPE::FEVER_COIN) {
        // The pool already gave it its sprite, value and entity.
        if (!item->getBodyNode())
            return false;
        item->setPosition(point);
        item->setParent(parent, Z_ITEM);
        item->setDest();
        return true;
    }
    const ItemLook* look = findItemLook(type);
    if (!look)
        return false;
    item->loadSprite(look->sprite);
    if (!item->getBodyNode()) {
        ENGINE_LOG("VorlakObjectFactory: no sprite \"%s\" for item %d", look->sprite, type);
        return false;
    }
    const float raise = DeviceConfig::relativePixel(kItemRaise);
    item->setPosition(look->raised ? engine::Point(point.x, point.y + raise) : point);
    item->setParent(parent, Z_ITEM);
    if (!fileNewEntity(item))
        return false;
    // Every type passes the raised height, even the card, whose sprite was placed at the point
    // itself.
    item->setStats(kItemStatsFirst, point.x, point.y + raise);
    if (look->typed)
        item->setType(static_cast<unsigned>(type));
    return true;
}

bool VorlakObjectFactory::createProjectile(int kind, engine::Node* parent, VorlakProjectile* projectile,
                                           const engine::Point& from, const engine::Point& to, int speed, int power)
{
    if (!projectile)
        return false;
    // The type comes first, because the checks below look at the body and name that belong to this
    // kind.
    projectile->setType(static_cast<unsigned>(kind));
    if (!projectile->getBodyNode() || !projectile->isLaunchable()) {
        ENGINE_LOG("VorlakObjectFactory: no sprite for projectile %d (\"%s\")", kind, projectile->getName().c_str());
        return false;
    }
    projectile->setPosition(from);
    projectile->setParent(parent, Z_PROJECTILE);
    if (!fileNewEntity(projectile))
        return false;
    // Common values for every kind; the switch below calls setStats again for the kinds that
    // differ.
    projectile->setStats(kProjectileSpeed, from.x, from.y, kProjectilePower);
    projectile->setDestinationFinal(to);
    // The caller's speed and power count only for the kinds in the third group. Kind 3005 called
    // with speed 300 and power 20 still flies at 100 with power 50, and a kind not listed keeps 80
    // and 15.
    switch (kind) {
    case 3001:
        projectile->setStats(250.0f, from.x, from.y, 50);
        break;
    case 3005:
    case 3006:
        projectile->setStats(100.0f, from.x, from.y, 50);
        break;
    case 3000:
    case 3002:
    case 3003:
    case 3004:
    case 3007:
    case 3008:
        projectile->setStats(static_cast<float>(speed), from.x, from.y, power);
        break;
    default:
        break;  // the others keep the common speed and power
    }
    return true;
}

void VorlakObjectFactory::arrangeRectSize(engine::Sprite* sprite)
{
    // The engine draws at a content scale of 1: the rectangle is already in the right units.
    if (sprite)
        sprite->setTextureRect(sprite->getTextureRect());
}
