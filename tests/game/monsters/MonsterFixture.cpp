/*
 * Builds and tears down the small battle field that the monster tests run on. SetUp installs the
 * fake world and resets shared settings, finish and finishProjectile take an object through its
 * setup calls, and frame advances the components and then the engine. Objects must be finished
 * before the first frame, and TearDown removes what is left while the manager and the world still
 * exist.
 */
#include "MonsterFixture.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "core/CharacterData.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <vector>

void MonsterFixture::SetUp()
{
    EngineFixture::SetUp();
    runEmptyScene();
    scene = engine::Director::getInstance()->getRunningScene();
    DeviceConfig::winSize = engine::Size(WIDTH, 640);
    DeviceConfig::rightEdge = WIDTH;
    manager = new VorlakObjectManager();
    components = new ComponentSystem(manager);
    world.manager = manager;
    FieldWorld::install(&world);
    CharacterData* profile = CharacterData::sharedCharacterData();
    // The profile is shared between tests, so levels bought by an earlier one would change damage
    // and drop chances here.
    for (int& level : profile->playshop)
        level = 0;
    Random::seedGlobal = 20261231;
}

void MonsterFixture::TearDown()
{
    // Owners are removed before the manager is deleted and the world uninstalled, because a
    // removal reports to both.
    for (int f = 0; f < FAMILY_MAX; ++f) {
        std::vector<Entity*> left;
        manager->getEntities(static_cast<FAMILY_ID>(f), left);
        for (Entity* e : left) {
            if (manager->getEntity(e->id) == e && e->owner)
                e->owner->removeEntity();
        }
    }
    for (VorlakPlayer* hero : heroes)
        hero->release();
    heroes.clear();
    components->release();
    delete manager;
    FieldWorld::install(nullptr);
    EngineFixture::TearDown();
}

void MonsterFixture::finish(VorlakMonster* monster, unsigned type, const std::string& skeletonName, int speed, int hp,
                            int power, int bulletSpeed, int spawnGroup)
{
    monster->retain();
    monster->setType(type);
    monster->setName(skeletonName);
    monster->loadSkeleton("skel/" + skeletonName + ".json", "skel/" + skeletonName + ".atlas");
    monster->setAnimate(MONSTER_ANIMATION_RUN, false, false);
    // The order from here on matters: the stats come before the spawn position and customInit, and
    // the move target is copied from the position only once both coordinates are set.
    monster->setParent(scene, 3);
    monster->setEntity(manager->createEntity());
    monster->setStat(0, speed);
    monster->setStat(1, hp);
    monster->setStat(3, hp);
    monster->setStat(9, power);
    monster->setStat(10, bulletSpeed);
    monster->setStat(11, spawnGroup);
    monster->setSpawnPositionY();
    monster->setSpawnPositionX();
    monster->setMoveTarget(monster->getPosition());
    monster->customInit();
}

void MonsterFixture::finishProjectile(VorlakProjectile* projectile, unsigned kind, engine::Point from, engine::Point to,
                                      int speed, float power)
{
    projectile->retain();
    projectile->setType(kind);
    projectile->setPosition(from);
    projectile->setParent(scene, 3);
    projectile->setEntity(manager->createEntity());
    projectile->setStats(static_cast<float>(speed), from.x, from.y, power);
    projectile->setDestinationFinal(to);
}

VorlakPlayer* MonsterFixture::makeHero(int type)
{
    VorlakPlayer* hero = VorlakPlayer::createHero(type);
    heroes.push_back(hero);
    return hero;
}

void MonsterFixture::frame()
{
    components->update(FRAME);
    engine::Director::getInstance()->stepFrame();
}

void MonsterFixture::frameActionsFirst()
{
    engine::Director::getInstance()->stepFrame();
    components->update(FRAME);
}

void MonsterFixture::frames(int n)
{
    for (int i = 0; i < n; ++i)
        frame();
}

void MonsterFixture::seconds(float s)
{
    // Adding 0.5 rounds to the nearest frame, so 2.3 s is 138 frames even if the product lands
    // just below it.
    frames(static_cast<int>(s * 60.0f + 0.5f));
}
