/*
 * Builds the battle services for hero tests on a plain layer and takes them down again. SetUp
 * starts the services, swaps in the quiet battle manager, adds effect sheets if there are none and
 * gives the spawners their layer; makeHero and addMonster then put entities on it. The tests drive
 * time through heroFrame, which updates the hero alone, or frame, which steps the engine first.
 * TearDown removes the entities, then the effects, then the services.
 */
#include "HeroFixture.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "battle/hud/FieldObjectLabelManager.h"
#include "core/CharacterData.h"
#include "core/NPCSpawnManager.h"
#include "core/ProjectileSpawnManager.h"
#include "core/ComponentSystem.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakObjectManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace herotest {

// Setting the entity files the monster under its family, which is where TearDown finds it; the
// caller owns nothing. hp goes to both stats[1], which hits lower, and stats[3].
FakeMonster* FakeMonster::spawn(FAMILY_ID family, engine::Node* parent, const engine::Rect& box, int hp, int type)
{
    auto* monster = new FakeMonster(family);
    monster->setType(static_cast<unsigned>(type));
    monster->loadSkeleton("skel/slime_01.json", "skel/slime_01.atlas");
    monster->setParent(parent, 0);
    monster->setEntity(GameVorlakSystem::entityManager->createEntity());
    monster->stats[1] = hp;
    monster->stats[3] = hp;
    monster->stats[9] = 7;
    monster->box = box;
    // Inside its own bounds, so the lightning may pick it.
    const engine::Point at(box.getMidX(), 200);
    monster->setPosition(at);
    monster->setMoveTarget(at);
    return monster;
}

QuietBattleManager* QuietBattleManager::create()
{
    auto* manager = new QuietBattleManager();
    manager->autorelease();
    return manager;
}

void HeroFixture::SetUp()
{
    EngineFixture::SetUp();
    runEmptyScene();
    audio = engine::AudioEngine::getInstance()->useRecordingBackend();
    // A fixed seed makes the random picks repeat from run to run.
    Random::seedGlobal = 20261231;
    CharacterData* profile = CharacterData::sharedCharacterData();
    // The profile is shared, so goods set by an earlier test would still be there.
    profile->clearPlayshop();
    profile->currentStage = 0;
    savedRightEdge = DeviceConfig::rightEdge;
    DeviceConfig::rightEdge = 1136;

    GameVorlakSystem::Init();
    battle = QuietBattleManager::create();
    battle->retain();
    // The manager made by Init is released before its pointer is overwritten; the retain above
    // keeps the replacement alive.
    GameVorlakSystem::battleManager->release();
    GameVorlakSystem::battleManager = battle;
    GameVorlakSystem::componentSystem->setClearEffect([](int, const engine::Point&) {});

    // ownEffects stays null when the sheets already exist, which tells TearDown to leave them
    // alone.
    if (!GameVorlakSystem::batchNodeEffect) {
        ownEffects = VorlakBatchNodeEffet::create();
        ownEffects->retain();
        GameVorlakSystem::batchNodeEffect = ownEffects;
    }
    layer = engine::Layer::create();
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    GameVorlakSystem::particleLayer = static_cast<engine::Layer*>(layer);
    // What the field layer does when it builds its world: the spawners' delayed work runs on stage,
    // and the floating labels have their layer.
    GameVorlakSystem::projectileSpawnManager->setParentNode(layer);
    GameVorlakSystem::npcSpawnManager->setParentNode(layer);
    GameVorlakSystem::fieldObjectLabelManager->setParentLayer(FieldObjectLabelManager::LABEL_COIN,
                                                              static_cast<engine::Layer*>(layer));
    VorlakPlayer::setDashClock([this] { return clockSeconds; });
}

void HeroFixture::TearDown()
{
    // The clock captured this fixture, so it must go before the fixture does.
    VorlakPlayer::setDashClock(nullptr);
    DeviceConfig::rightEdge = savedRightEdge;
    // Everything still filed leaves the field the way the spawners would remove it.
    if (VorlakObjectManager* manager = GameVorlakSystem::entityManager) {
        // Each family is copied to a local list first, since removing an owner may change what the
        // manager holds.
        for (int f = FAMILY_PLAYER; f < FAMILY_MAX; ++f) {
            std::vector<Entity*> entities;
            manager->getEntities(static_cast<FAMILY_ID>(f), entities);
            for (Entity* e : entities) {
                if (e->owner)
                    e->owner->removeEntity();
            }
        }
    }
    hero = nullptr;
    if (ownEffects) {
        ownEffects->clearBatchNode();
        ownEffects->release();
        GameVorlakSystem::batchNodeEffect = nullptr;
        ownEffects = nullptr;
    }
    GameVorlakSystem::Release();
    EngineFixture::TearDown();
}

// type picks the skeleton name and must be 0 to 2. A second call moves the hero pointer on, but
// the earlier hero stays filed until it is removed or TearDown runs.
VorlakPlayer* HeroFixture::makeHero(int type, float x)
{
    static const char* const names[] = {"zin_01", "midol_01", "shaq_01"};
    VorlakPlayer* h = VorlakPlayer::createHero(type);
    const std::string name = names[type];
    h->loadSkeleton("skel/" + name + ".json", "skel/" + name + ".atlas");
    h->setParent(layer, 0);
    h->setEntity(GameVorlakSystem::entityManager->createEntity());
    h->setCharacterStats();
    // No drops: the tests count what the hero does, not what the monsters leave.
    h->stats[6] = 0;
    h->stats[7] = 0;
    const engine::Point at(x, h->getBaseY());
    h->setPosition(at);
    h->setMoveTarget(at);
    hero = h;
    return h;
}

FakeMonster* HeroFixture::addMonster(FAMILY_ID family, const engine::Rect& box, int hp, int type)
{
    return FakeMonster::spawn(family, layer, box, hp, type);
}

// Hits a throwaway monster of 100 HP once and looks for a loss in stats[1]. The hero must have
// been made before, and the probe is removed so that it is no target later.
bool HeroFixture::monstersReady()
{
    FakeMonster* probe = addMonster(FAMILY_MONSTER_GROUND, engine::Rect(5000, 5000, 1, 1), 100);
    bool light = false;
    bool meteor = false;
    probe->hitByPlayer(ATTACKED_LIGHT, hero, light, meteor);
    const bool hit = probe->stats[1] < 100;
    probe->removeEntity();
    return hit;
}

void HeroFixture::heroFrame(float dt)
{
    hero->update(dt);
}

void HeroFixture::frame(float dt)
{
    stepFrames(1);
    hero->update(dt);
}

int HeroFixture::played(const std::string& file) const
{
    // The file name without its folder, closed by a space so that a longer name does not match:
    // snd/s_57.mp3 gives "playEffect s_57.mp3 ". Without a slash rfind gives npos, and adding 1
    // starts at 0.
    const std::string needle = "playEffect " + file.substr(file.rfind('/') + 1) + " ";
    return static_cast<int>(std::count_if(audio->calls().begin(), audio->calls().end(), [&](const std::string& c) {
        return c.compare(0, needle.size(), needle) == 0;
    }));
}

// A reference into the shared profile, so shop(4) = 1 grants the good and 0 takes it away.
int& HeroFixture::shop(int good)
{
    return CharacterData::sharedCharacterData()->playshop[good];
}

float HeroFixture::dp(float v) const
{
    return DeviceConfig::relativePixel(v);
}

} // namespace herotest
