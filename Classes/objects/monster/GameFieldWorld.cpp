#include "objects/monster/GameFieldWorld.h"

VorlakPlayer* GameFieldWorld::hero() { return nullptr; }
engine::Point GameFieldWorld::heroPosition() { return engine::Point(); }
engine::Point GameFieldWorld::heroGuardPosition(int) { return engine::Point(); }
void GameFieldWorld::kickOutHero(int) {}
bool GameFieldWorld::usedItem(int) { return false; }
void GameFieldWorld::shakeField(int) {}
void GameFieldWorld::pauseFieldNodeActions() {}
int GameFieldWorld::comboCount() { return 0; }
void GameFieldWorld::addMonsterDamage(int) {}
bool GameFieldWorld::reportKill(unsigned) { return false; }
void GameFieldWorld::spawnItem(int, const engine::Point&) {}
void GameFieldWorld::lunch(int, const engine::Point&, const engine::Point&, float, int, int) {}
void GameFieldWorld::monsterRemoved(unsigned) {}
void GameFieldWorld::projectileRemoved(unsigned) {}
VorlakObjectManager* GameFieldWorld::objects() { return nullptr; }
void GameFieldWorld::playEffect(int, const engine::Point&, bool) {}
void GameFieldWorld::drawDamageLabel(const engine::Point&, int) {}
RECYCLE_PARTICLE_INFO* GameFieldWorld::playParticle(int, const engine::Point&) { return nullptr; }
RECYCLE_PARTICLE_INFO* GameFieldWorld::playParticleChase(int, unsigned) { return nullptr; }
void GameFieldWorld::removeParticle(RECYCLE_PARTICLE_INFO*) {}
bool GameFieldWorld::effectBody(int, bool, EFFECT_BODY&) { return false; }
