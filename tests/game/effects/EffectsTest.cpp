/*
 * Checks the effect sheets, particles, chases, linked strikes and world freezes of the effect
 * manager against the live battle services. Time moves in separate ways here: stepFrames advances
 * the engine, effects->update moves whatever chases an object, effectScheduler releases linked
 * strikes, and director->tick steps the field objects. A test calls just the ones it needs, so the
 * order of these calls is part of what it proves. Frame counts are worked out from the animation's
 * own length where an effect has to finish.
 */
#include "EffectsFixture.h"

#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakObjectManager.h"

#include "engine/actions/Animate.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

#include <random>

namespace {

using namespace effectstest;

struct EffectRow {
    EFFECT_NUMBER number;
    const char* name;
    // Index into the list that getBatchNode() returns, 0 to 2.
    int sheet;
};

// One row per effect. The first test checks that there are 40 rows, so a row added or dropped here
// needs that number changed too.
const EffectRow kEffects[] = {
    {EFFECT_ATTACK1, "attack1", 0}, {EFFECT_JUMP, "jump", 0}, {EFFECT_LVUP, "lvup", 0}, {EFFECT_RUN, "run", 0},
    {EFFECT_LIGHT1, "light1", 0}, {EFFECT_LIGHT2, "light2", 0}, {EFFECT_RUSH_DUST, "rush_dust", 0},
    {EFFECT_RUSH_WIND, "rush_wind", 0}, {EFFECT_BOOM, "boom", 0}, {EFFECT_EXPLOSION2, "explosion2", 0},
    {EFFECT_ATTACK4, "attack4", 0}, {EFFECT_STAGECLEAR, "stageclear", 0}, {EFFECT_ZIN_ATTACKA, "zin_attacka", 0},
    {EFFECT_ZIN_ATTACKB, "zin_attackb", 0}, {EFFECT_ZIN_ATTACKC, "zin_attackc", 0}, {EFFECT_DUST2, "dust2", 0},
    {EFFECT_DUST3, "dust3", 0}, {EFFECT_ATTACK2, "attack2", 1}, {EFFECT_EXPLOSION1, "explosion1", 1},
    {EFFECT_FLAME1, "flame1", 1}, {EFFECT_TONADO, "tonado", 1}, {EFFECT_ATTACK3, "attack3", 1},
    {EFFECT_SHAQ_SHADOW, "shaq_shadow", 1}, {EFFECT_SHAQ_ATTACK, "shaq_attack", 1},
    {EFFECT_ENERGYBALL3, "energyball3", 1}, {EFFECT_ENERGYBALL4, "energyball4", 1},
    {EFFECT_SHAQ_ATTACKA, "shaq_attacka", 1}, {EFFECT_SHAQ_ATTACKB, "shaq_attackb", 1}, {EFFECT_DUST1, "dust1", 2},
    {EFFECT_POISON_GROUND, "poison_ground", 2}, {EFFECT_POISON_DOWN, "poison_down", 2},
    {EFFECT_ENERGYBALL1, "energyball1", 2}, {EFFECT_ENERGYBALL2, "energyball2", 2},
    {EFFECT_EXPLOSION3, "explosion3", 2}, {EFFECT_WIND1, "wind1", 2}, {EFFECT_PLANT_PROJECTILE, "plant_projectile", 2},
    {EFFECT_AXE_PROJECTILE, "axe_projectile", 2}, {EFFECT_FEATHER_PROJECTILE, "feather_projectile", 2},
    {EFFECT_POISON_FIRE, "poison_fire", 2}, {EFFECT_BLADE, "blade", 2},
};

/// Frames an effect's animation takes at the fixed frame step, with a few to spare.
int framesToFinish(VorlakBatchNodeEffet& effects, EFFECT_NUMBER n)
{
    EntityAction action;
    effects.getActions(n, action);
    // The cast drops any part frame and the 3 makes up for it: a 0.5 second animation gives 30 + 3
    // = 33 frames.
    return static_cast<int>(action.animation->getDuration() * 60.0f) + 3;
}

class EffectsTest : public EffectsFixture {
protected:
    void SetUp() override
    {
        EffectsFixture::SetUp();
        effects = VorlakBatchNodeEffet::create();
        // The sheets hang under the field node, which the base setup has put in the running scene;
        // sprites on a sheet outside that scene would not be stepped.
        for (engine::SpriteBatchNode* sheet : effects->getBatchNode())
            GameVorlakSystem::nodeField->addChild(sheet, 5);
    }
    void TearDown() override
    {
        // Objects go first, then the effects, then the manager itself, all before the base
        // teardown releases the battle system. Clearing effects can lift a freeze on the director,
        // so the director must still be there.
        clearField();
        effects->clearBatchNode();
        effects.reset();
        EffectsFixture::TearDown();
    }

    engine::RefPtr<VorlakBatchNodeEffet> effects;
};

} // namespace

TEST_F(EffectsTest, EveryEffectResolvesItsSheetFrameAndAnimation)
{
    ASSERT_EQ(std::size(kEffects), 40u);
    const std::vector<engine::SpriteBatchNode*> sheets = effects->getBatchNode();
    // An assert, because the rows index this list directly and a short list would be read past its
    // end.
    ASSERT_EQ(sheets.size(), 3u);
    for (const EffectRow& row : kEffects) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(VorlakBatchNodeEffet::getEffectName(row.number), row.name);
        EXPECT_EQ(effects->getBatchNode(row.number), sheets[row.sheet]);
        engine::Sprite* sprite = nullptr;
        effects->getStartSprite(row.number, sprite);
        ASSERT_NE(sprite, nullptr);
        // Drawn through its sheet: the frame comes from the sheet's own page.
        EXPECT_EQ(sprite->getTexture(), sheets[row.sheet]->getTexture());
        // getStartSprite hands over a reference along with the sprite, and it is given back here
        // once the texture has been compared.
        sprite->release();
        EntityAction action;
        effects->getActions(row.number, action);
        ASSERT_NE(action.animate, nullptr);
        EXPECT_GT(action.animation->getFrameCount(), 0u);
    }
}

TEST_F(EffectsTest, EveryParticleLoadsAndAnUnknownNumberGivesNothing)
{
    for (int k = 0; k < PARTICLE_EFFECT_COUNT; ++k) {
        SCOPED_TRACE(k);
        // Every particle is started as kept, so none expires and the record count below must equal
        // the number of kinds.
        RECYCLE_PARTICLE_INFO* record =
            effects->playParticle(static_cast<tagPARTICLE_EFFECT>(k), engine::Point(100, 100), true, nullptr, 1.0f);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->inUse);
        EXPECT_EQ(record->system->getParent(), particleLayer);
    }
    EXPECT_EQ(effects->getParticleRecordCount(), size_t(PARTICLE_EFFECT_COUNT));
    // Numbers outside the table, above and below, must yield null; the unchanged count afterwards
    // shows that neither left a record behind.
    EXPECT_EQ(effects->playParticle(static_cast<tagPARTICLE_EFFECT>(28), engine::Point(), true), nullptr);
    EXPECT_EQ(effects->playParticle(static_cast<tagPARTICLE_EFFECT>(-1), engine::Point(), true), nullptr);
    EXPECT_EQ(effects->getParticleRecordCount(), size_t(PARTICLE_EFFECT_COUNT));
}

TEST_F(EffectsTest, AnEffectPlaysOnceOnItsSheetAndIsGone)
{
    // After the position come freeze, flip, delay in seconds and scale. The checks below read flip
    // and scale back from the sprite.
    effects->playEffect(EFFECT_BOOM, engine::Point(300, 200), false, true, 0, 2.0f);
    ASSERT_EQ(effects->getPlayingEffectCount(), 1u);
    engine::SpriteBatchNode* sheetA = effects->getBatchNode(EFFECT_BOOM);
    ASSERT_EQ(sheetA->getChildrenCount(), 1u);
    auto* sprite = static_cast<engine::Sprite*>(sheetA->getChildren()[0]);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FLOAT_EQ(sprite->getScale(), 2.0f);
    EXPECT_EQ(sprite->getPosition(), engine::Point(300, 200));
    stepFrames(framesToFinish(*effects, EFFECT_BOOM));
    EXPECT_EQ(effects->getPlayingEffectCount(), 0u);
    EXPECT_EQ(sheetA->getChildrenCount(), 0u);
}

TEST_F(EffectsTest, ADelayedEffectWaitsBeforeItPlays)
{
    // The delay is 1 second, or 60 frames. If the animation lasts 30 frames, this is 33: long
    // enough to finish without a delay, but here the effect has yet to start. After 60 more, frame
    // 93 is past its end at 90.
    const int frames = framesToFinish(*effects, EFFECT_DUST1);
    effects->playEffect(EFFECT_DUST1, engine::Point(10, 10), false, false, 1.0f, 1.0f);
    stepFrames(frames);
    EXPECT_EQ(effects->getPlayingEffectCount(), 1u);
    stepFrames(60);
    EXPECT_EQ(effects->getPlayingEffectCount(), 0u);
}

TEST_F(EffectsTest, AFreezingEffectHoldsTheWorldUntilItHasPlayed)
{
    GameVorlakDirector* director = GameVorlakSystem::director;
    ASSERT_NE(director, nullptr);
    effects->playEffect(EFFECT_LIGHT1, engine::Point(100, 416), true, false, 0, 1.0f);
    // Checked before any frame is stepped: the freeze has to begin inside playEffect, or the world
    // could move once before it takes hold.
    EXPECT_TRUE(director->isStoping(EFFECT_LIGHT1));
    stepFrames(2);
    EXPECT_TRUE(director->isStoping(EFFECT_LIGHT1));
    stepFrames(framesToFinish(*effects, EFFECT_LIGHT1));
    EXPECT_FALSE(director->isStoping(EFFECT_LIGHT1));
    EXPECT_EQ(effects->getPlayingEffectCount(), 0u);
}

TEST_F(EffectsTest, WhileAFreezingEffectPlaysTheBattleFrameStepsNothing)
{
    GameVorlakDirector* director = GameVorlakSystem::director;
    MarkerObject* monster = MarkerObject::spawn(GameVorlakSystem::nodeField, engine::Point(100, 100));
    director->startGame();
    // One tick before the freeze proves that the marker is stepped at all; otherwise an unchanged
    // count later would mean nothing.
    director->tick(kFrame);
    ASSERT_EQ(monster->steps, 1);
    effects->playEffect(EFFECT_STAGECLEAR, engine::Point(568, 320), true, false, 0, 1.0f);
    const int frames = framesToFinish(*effects, EFFECT_STAGECLEAR);
    int held = 0;
    // The cap ends the loop if the freeze is never lifted, so the test fails on the checks below
    // and does not hang.
    while (director->isStoping(EFFECT_STAGECLEAR) && held < 2 * frames) {
        // The tick tries to step the marker, while stepFrames moves the effect towards its end.
        // Both are needed each round, since the tick alone is not what plays the animation.
        director->tick(kFrame);
        stepFrames(1);
        ++held;
    }
    EXPECT_EQ(monster->steps, 1);
    // Held for the length of its animation (give or take the frame it started and ended in).
    EXPECT_GE(held, frames - 4);
    // For a 60 frame animation, frames is 63, so the hold must last from 59 to 63 rounds.
    EXPECT_LE(held, frames);
    // With the freeze over, a single tick must reach the marker again and bring its count from 1
    // to 2.
    director->tick(kFrame);
    EXPECT_EQ(monster->steps, 2);
    monster->removeEntity();
}

TEST_F(EffectsTest, TwoFreezesOfOneNumberHoldUntilTheLastEnds)
{
    GameVorlakDirector* director = GameVorlakSystem::director;
    const int frames = framesToFinish(*effects, EFFECT_LIGHT1);
    effects->playEffect(EFFECT_LIGHT1, engine::Point(), true, false, 0, 1.0f);
    // Starts half a second, or 30 frames, after the first. With a 30 frame animation the first
    // ends at 30 and this one at 60, so at frame 33 one effect is left and must still hold the
    // world. A plain flag cleared by the first would fail here; by frame 63 both are done.
    effects->playEffect(EFFECT_LIGHT1, engine::Point(), true, false, 0.5f, 1.0f);
    stepFrames(frames);
    EXPECT_EQ(effects->getPlayingEffectCount(), 1u);
    EXPECT_TRUE(director->isStoping(EFFECT_LIGHT1));
    stepFrames(30);
    EXPECT_FALSE(director->isStoping(EFFECT_LIGHT1));
}

TEST_F(EffectsTest, ClearingWhileFrozenReleasesTheWorld)
{
    effects->playEffect(EFFECT_LIGHT2, engine::Point(), true, false, 0, 1.0f);
    ASSERT_TRUE(GameVorlakSystem::director->isStoping(EFFECT_LIGHT2));
    // No frame has been stepped, so the effect cannot have ended by itself: clearing has to lift
    // the freeze as well as drop the sprite.
    effects->clearBatchNode();
    EXPECT_FALSE(GameVorlakSystem::director->isStoping(EFFECT_LIGHT2));
    EXPECT_EQ(effects->getPlayingEffectCount(), 0u);
}

TEST_F(EffectsTest, AChasingEffectFollowsMirrorsAndStaysWhereItsObjectDied)
{
    MarkerObject* target = MarkerObject::spawn(GameVorlakSystem::nodeField, engine::Point(200, 300));
    engine::Sprite* sprite =
        effects->playEffectChase(EFFECT_ATTACK2, engine::Point(200, 300), target->getEntityID(), engine::Point(20, 5), 1.0f);
    ASSERT_NE(sprite, nullptr);
    // Start point plus offset, (200 + 20, 300 + 5), in place before the first update.
    EXPECT_EQ(sprite->getPosition(), engine::Point(220, 305));
    EXPECT_EQ(effects->getChasedEffectCount(), 1u);

    target->setPosition(engine::Point(400, 300));
    target->flipX(true);
    effects->update(kFrame);
    // A flipped target mirrors the x offset, 400 - 20 = 380, while y keeps its + 5.
    EXPECT_EQ(sprite->getPosition(), engine::Point(380, 305));
    EXPECT_TRUE(sprite->isFlipX());

    target->removeEntity();
    effects->update(kFrame);
    // With its object gone the sprite keeps its last place and plays on; it still counts as chased
    // until the animation ends.
    EXPECT_EQ(sprite->getPosition(), engine::Point(380, 305));
    EXPECT_EQ(effects->getChasedEffectCount(), 1u);
    stepFrames(framesToFinish(*effects, EFFECT_ATTACK2));
    EXPECT_EQ(effects->getChasedEffectCount(), 0u);
    EXPECT_EQ(effects->getPlayingEffectCount(), 0u);
}

TEST_F(EffectsTest, AParticleThatIsNotKeptGoesAfterOneSecond)
{
    RECYCLE_PARTICLE_INFO* record = effects->playParticle(PARTICLE_CARD_INSERT, engine::Point(50, 50), false);
    ASSERT_NE(record, nullptr);
    // Holds its own reference, so the system can still be examined after its record and its parent
    // have let it go.
    engine::RefPtr<engine::ParticleSystem> system(record->system);
    // 55 frames are about 0.92 seconds and 65 about 1.08, so the two checks sit on either side of
    // the one second limit.
    stepFrames(55);
    EXPECT_EQ(system->getParent(), particleLayer);
    stepFrames(10);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(effects->getParticleRecordCount(), 0u);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(EffectsTest, RemovingAParticleTwiceIsHarmless)
{
    RECYCLE_PARTICLE_INFO* kept = effects->playParticle(PARTICLE_LIGHTBUG, engine::Point(), true);
    RECYCLE_PARTICLE_INFO* other = effects->playParticle(PARTICLE_FIRE, engine::Point(), true);
    ASSERT_NE(kept, nullptr);
    // Taken before the removal, because the record must not be read afterwards; from then on the
    // test passes kept only as a bare pointer.
    engine::RefPtr<engine::ParticleSystem> system(kept->system);
    effects->removeParticleEffect(nullptr, kept);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(effects->getParticleRecordCount(), 1u);
    // A late second removal, even after new systems started, touches none of them.
    std::vector<RECYCLE_PARTICLE_INFO*> later;
    for (int i = 0; i < 8; ++i)
        later.push_back(effects->playParticle(PARTICLE_LIGHTBUG, engine::Point(), true));
    effects->removeParticleEffect(nullptr, kept);
    effects->removeParticleEffect(nullptr, nullptr);
    // The one left from before plus eight new ones; neither the stale pointer nor null may lower
    // this.
    EXPECT_EQ(effects->getParticleRecordCount(), 9u);
    EXPECT_EQ(other->system->getParent(), particleLayer);
    for (RECYCLE_PARTICLE_INFO* record : later)
        EXPECT_EQ(record->system->getParent(), particleLayer);
}

TEST_F(EffectsTest, AChasingParticleFollowsAndStopsWhenItsObjectDies)
{
    MarkerObject* target = MarkerObject::spawn(GameVorlakSystem::nodeField, engine::Point(100, 100));
    RECYCLE_PARTICLE_INFO* record =
        effects->playParticleChase(PARTICLE_CARD_DROP, target->getEntityID(), engine::Point(10, 0), true);
    ASSERT_NE(record, nullptr);
    engine::RefPtr<engine::ParticleSystem> system(record->system);
    // No start point is passed, so until the first update the system sits at the bare offset. The
    // update then adds the target's position, giving (110, 100), and a flip turns that into 100 -
    // 10 = 90.
    EXPECT_EQ(system->getPosition(), engine::Point(10, 0));
    effects->update(kFrame);
    EXPECT_EQ(system->getPosition(), engine::Point(110, 100));
    target->flipX(true);
    effects->update(kFrame);
    EXPECT_EQ(system->getPosition(), engine::Point(90, 100));

    target->removeEntity();
    effects->update(kFrame);
    // Unlike a chasing effect, a chasing particle ends with its object, even though it was started
    // as kept.
    EXPECT_EQ(effects->getChasedParticleCount(), 0u);
    EXPECT_EQ(effects->getParticleRecordCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_FALSE(system->isActive());
}

TEST_F(EffectsTest, ShadowsStrikeOnePerStepInPlacementOrder)
{
    const engine::Point places[] = {engine::Point(100, 200), engine::Point(300, 200), engine::Point(500, 200)};
    for (const engine::Point& at : places)
        effects->playEffectLink(LINK_EFFECT_SHADOW_ATTACK, EFFECT_LINKED{0, at});
    // Gives the shadows a second to fade in before the strikes are released; all three must still
    // be waiting after it.
    stepFrames(60);
    ASSERT_EQ(effects->getLinkedEffectCount(), 3u);
    effects->playEffectLink2(LINK_EFFECT_SHADOW_ATTACK);
    engine::SpriteBatchNode* sheetB = effects->getBatchNode(EFFECT_SHAQ_ATTACK);
    for (int i = 0; i < 3; ++i) {
        // Each call releases one strike, so the waiting count falls 2, 1, 0.
        effects->effectScheduler(kFrame);
        EXPECT_EQ(effects->getLinkedEffectCount(), size_t(2 - i));
        // The strike shows where the shadow stood, raised by its fade-in.
        bool struckHere = false;
        // Children tagged 24 are passed over, so one of them at the same spot cannot count as the
        // strike. For the first shadow, at (100, 200), the match must stand at (100, 230).
        for (engine::Node* child : sheetB->getChildren())
            struckHere |= child->getTag() != 24 && child->getPosition() == places[i] + engine::Point(0, 30);
        EXPECT_TRUE(struckHere) << i;
    }
    // No frames pass between the two counts, so a change could only come from a strike started
    // with nothing left waiting.
    const size_t playing = effects->getPlayingEffectCount();
    effects->effectScheduler(kFrame);
    effects->effectScheduler(kFrame);
    EXPECT_EQ(effects->getPlayingEffectCount(), playing);
}

// Runs many seconds of a battle's particle use with objects that come and go, some particles
// never removed by their callers: the records must not pile up.
TEST_F(EffectsTest, ParticleRecordsStayBoundedOverALongRun)
{
    // The fixed seed makes each run draw the same numbers, so a failure can be repeated.
    std::mt19937 random(1234);
    std::vector<MarkerObject*> targets;
    size_t most = 0;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        // Out of 100 rolls, 0 to 19 start a particle that expires, 20 to 24 add a target with a
        // kept one, and 25 to 29 remove a target if there is one. The rest only let time pass.
        const int roll = static_cast<int>(random() % 100);
        const auto kind = static_cast<tagPARTICLE_EFFECT>(random() % PARTICLE_EFFECT_COUNT);
        if (roll < 20) {
            effects->playParticle(kind, engine::Point(float(random() % 1000), 200), false);
        } else if (roll < 25) {
            MarkerObject* target = MarkerObject::spawn(GameVorlakSystem::nodeField, engine::Point(300, 300));
            targets.push_back(target);
            effects->playParticleChase(kind, target->getEntityID(), engine::Point(), true);
        } else if (roll < 30 && !targets.empty()) {
            const size_t i = random() % targets.size();
            targets[i]->removeEntity();
            // Dropped from the list as soon as it is removed, so neither a later roll nor the
            // final loop can touch it again.
            targets.erase(targets.begin() + static_cast<long>(i));
        }
        effects->update(kFrame);
        stepFrames(1);
        // Tracks the peak, since a pile-up in mid-run could be gone again by the last frame.
        most = std::max(most, effects->getParticleRecordCount());
    }
    // About 12 one-second particles at a time, plus one per living target.
    EXPECT_LE(effects->getParticleRecordCount(), 25u + targets.size());
    EXPECT_LE(most, 60u);
    for (MarkerObject* target : targets) {
        target->removeEntity();
    }
    // The update drops the particles whose targets were just removed; the 61 frames after it
    // outlast the one second of the others, so no record may remain.
    effects->update(kFrame);
    stepFrames(61);
    EXPECT_EQ(effects->getParticleRecordCount(), 0u);
}
