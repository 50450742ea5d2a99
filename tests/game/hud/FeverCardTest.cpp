/*
 * Checks how a card handed to the HUD's dynamic layer picks one of five slots, flies there for
 * about a second and lands in the fever collector, and how HP changes play particles at the gauge.
 * The fixture places its sheets and particle layer in the static GameVorlakSystem; the tests read
 * the outcome from the collector and from that layer's children. The slot comes from the global
 * random generator, so a test that needs a certain slot sets the seed just before the hand-over.
 */
#include "BattleHudFixture.h"

#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "battle/sheets/VorlakBatchNodeItem.h"
#include "core/FeverCardCollector.h"
#include "core/GameVorlakBattleManager.h"
#include "core/VorlakGameDataPlayer.h"
#include "core/VorlakObjectManager.h"
#include "objects/item/VorlakItemCard.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "Framework/SimpleProgressB.h"

#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteBatchNode.h"

#include <set>
#include <vector>

using namespace engine;

namespace {

/// The HUD with the effect sheets, a particle layer and the item sheet the cards live on.
class FeverCardTest : public BattleHudFixture {
protected:
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        savedSeed = Random::seedGlobal;
        AudioEngine::getInstance()->useRecordingBackend();
        // The sheets are made here only when the system has none yet; a non-null ownItemSheets
        // then tells TearDown that it must free them and clear the globals.
        if (!GameVorlakSystem::batchNodeItem) {
            GameVorlakSystem::batchNodeItem = ownItemSheets = new VorlakBatchNodeItem();
            ownEffects = VorlakBatchNodeEffet::create();
            GameVorlakSystem::batchNodeEffect = ownEffects.get();
        }
        scene()->addChild(GameVorlakSystem::getFieldNode(), 0);
        particles = Layer::create();
        scene()->addChild(particles.get(), 4);
        GameVorlakSystem::particleLayer = particles.get();
        bool created = false;
        sheet = GameVorlakSystem::batchNodeItem->getBatchNode("A", created);
        GameVorlakSystem::nodeField->addChild(sheet, 4);
    }
    // Cards go first, while the sheet they were parented to still exists, and the particle global
    // is cleared before the fixture lets go of the layer it points to.
    void TearDown() override
    {
        for (VorlakItemCard* card : cards)
            if (card) card->removeEntity();
        cards.clear();
        GameVorlakSystem::particleLayer = nullptr;
        if (ownItemSheets) {
            ownEffects->clearBatchNode();
            ownEffects.reset();
            delete ownItemSheets;
            ownItemSheets = nullptr;
            GameVorlakSystem::batchNodeItem = nullptr;
            GameVorlakSystem::batchNodeEffect = nullptr;
        }
        particles.reset();
        BattleHudFixture::TearDown();
        Random::seedGlobal = savedSeed;  // others draw from the same generator
    }
    VorlakItemCard* card(const Point& at)
    {
        auto* c = new VorlakItemCard();
        c->loadSprite("card");
        c->setPosition(at);
        c->setParent(sheet, 2);
        c->setEntity(GameVorlakSystem::entityManager->createEntity());
        c->setStats(40, at.x, at.y);
        cards.push_back(c);
        return c;
    }
    std::vector<ParticleSystem*> particlesShown() const
    {
        std::vector<ParticleSystem*> out;
        for (Node* n : particles->getChildren())
            if (auto* p = dynamic_cast<ParticleSystem*>(n)) out.push_back(p);
        return out;
    }
    FeverCollector* slots() const { return hud->getDynamic()->getFeverCollector(); }

    RefPtr<Layer> particles;
    SpriteBatchNode* sheet = nullptr;
    std::vector<VorlakItemCard*> cards;
    VorlakBatchNodeItem* ownItemSheets = nullptr;
    RefPtr<VorlakBatchNodeEffet> ownEffects;
    int savedSeed = 0;
};

TEST_F(FeverCardTest, APickedUpCardFliesToARandomSlotWithItsTrailAndLandsInTheCollector)
{
    Random::seedGlobal = int(7);
    VorlakItemCard* c = card(Point(300, 200));
    hud->getDynamic()->addBonudCard(c);
    const int slot = c->getCardIDX();
    EXPECT_GE(slot, 0);
    EXPECT_LT(slot, 5);
    EXPECT_NE(c->getParticle(), nullptr) << "the trail follows the card";
    EXPECT_EQ(particlesShown().size(), 1u);
    EXPECT_FALSE(slots()->hasCard(slot));

    // framesFor(1.0f) gives 61, so 59 frames have run here and the card is still in flight; the
    // next two bring the count to 61, past the landing.
    stepFrames(framesFor(1.0f) - 2);
    EXPECT_FALSE(c->getWaitDelete());
    stepFrames(2);
    EXPECT_EQ(c->getBodyNode()->getPosition(), FeverCollector::getPositionCard(slot));
    EXPECT_TRUE(c->getWaitDelete()) << "the card is deleted after landing";
    EXPECT_EQ(c->getParticle(), nullptr);
    EXPECT_TRUE(slots()->hasCard(slot));
    ASSERT_EQ(particlesShown().size(), 1u) << "the trail gone, the landing burst shown";
    stepFrames(framesFor(1.0f));
    EXPECT_TRUE(particlesShown().empty());
}

TEST_F(FeverCardTest, TheSlotIsChosenFromTheGlobalGeneratorAndEverySlotCanBeHit)
{
    std::set<int> hit;
    for (int i = 0; i < 40; ++i) {
        Random::seedGlobal = i;
        const int expected = Random::randGlobal(100) % 5;
        // The prediction above moved the generator on, so the seed is set again. Building the card
        // comes between this and the hand-over and must draw no number itself, or the slot would
        // differ from the expected one.
        Random::seedGlobal = i;
        VorlakItemCard* c = card(Point(100, 100));
        hud->getDynamic()->addBonudCard(c);
        EXPECT_EQ(c->getCardIDX(), expected);
        hit.insert(c->getCardIDX());
    }
    EXPECT_EQ(hit.size(), 5u);
}

TEST_F(FeverCardTest, AFullSetOfCardsStartsFeverAndEmptiesTheSlots)
{
    std::vector<int> kinds;
    // Tries seeds upward and launches a card only for a slot not yet taken. No frame runs between
    // the launches, so the five flights end together. The cap of 500 ends the search if some slot
    // never comes up, and the assert below then reports it.
    for (unsigned seed = 0; kinds.size() < 5 && seed < 500; ++seed) {
        Random::seedGlobal = int(seed);
        const int k = Random::randGlobal(100) % 5;
        if (std::find(kinds.begin(), kinds.end(), k) != kinds.end()) continue;
        Random::seedGlobal = int(seed);
        hud->getDynamic()->addBonudCard(card(Point(200, 150)));
        kinds.push_back(k);
    }
    ASSERT_EQ(kinds.size(), 5u);
    stepFrames(framesFor(1.0f) + 1);
    EXPECT_EQ(slots()->cardCount(), 0) << "all five present: fever took them";
}

TEST_F(FeverCardTest, ACardMarkedForDeletionOnTheWayDoesNotLand)
{
    VorlakItemCard* c = card(Point(300, 200));
    hud->getDynamic()->addBonudCard(c);
    // The mark is set before the flight's first frame. The 62 frames that follow outlast the
    // flight, so an empty collector means the landing was refused.
    c->SetWaitDelete();
    stepFrames(framesFor(1.0f) + 1);
    EXPECT_EQ(slots()->cardCount(), 0);
}

TEST_F(FeverCardTest, ACardRemovedOnTheWayTakesItsFlightWithIt)
{
    VorlakItemCard* c = card(Point(300, 200));
    hud->getDynamic()->addBonudCard(c);
    stepFrames(10);
    // The list is emptied first so that TearDown does not remove the same card a second time.
    cards.clear();
    c->removeEntity();
    stepFrames(framesFor(1.0f));
    EXPECT_EQ(slots()->cardCount(), 0);
}

TEST_F(FeverCardTest, AnHpLossPlaysTheParticleAtTheGaugesNewEndAndAGainDoesNot)
{
    int stats[12] = {};
    stats[1] = 100;
    stats[3] = 120;
    VorlakGameDataPlayer::addValue(1, stats, 50, true);
    EXPECT_TRUE(particlesShown().empty()) << "a gain plays nothing";
    // The gain of 50 on 100 stopped at the maximum of 120 in stats[3]. Losing 60 leaves 60, and 60
    // / 120 gives the factor 0.5 below; without the cap, 90 / 120 would give 0.75.
    VorlakGameDataPlayer::addValue(1, stats, -60, true);
    ASSERT_EQ(particlesShown().size(), 1u);
    const Point bar = hud->getDynamic()->getHpProgressbar()->getBarPos();
    EXPECT_EQ(particlesShown()[0]->getPosition(), Point(bar.x + DeviceConfig::relativePixel(272) * 0.5f, bar.y));
    // A loss larger than the 60 left stops at zero, which puts the particle at the bar's origin.
    // No frame has run since the first loss, so both particles are counted.
    VorlakGameDataPlayer::addValue(1, stats, -500, true);
    ASSERT_EQ(particlesShown().size(), 2u);
    EXPECT_EQ(particlesShown()[1]->getPosition(), bar) << "the gauge's left end";
    VorlakGameDataPlayer::setValue(1, stats, 10, true);
    EXPECT_EQ(particlesShown().size(), 2u) << "setting HP plays nothing";
    stepFrames(framesFor(1.0f));
    EXPECT_TRUE(particlesShown().empty()) << "not kept";
}

} // namespace
