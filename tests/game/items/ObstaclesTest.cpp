/*
 * Steps falling weights and spikes frame by frame and checks their timing, sounds, end state and
 * the trap slot they occupy in the battle. `make` builds a trap under `monsterLayer` and gives it
 * an entity, and `frame` moves it on by one step. A trap ends in two stages: it is first marked
 * for deletion, and `removeEntity`, which the tests call themselves, takes it off the field
 * afterwards. The last test swaps the global battle manager, so that weights are created by the
 * battle's own spawn requests.
 */
#include "../effects/EffectsFixture.h"

#include "Framework/DeviceConfig.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/CharacterData.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakObjectManager.h"
#include "objects/obstacle/VorlakObstacleChu.h"
#include "objects/obstacle/VorlakObstacleRip.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "skeleton/SkeletonNode.h"

#include <functional>
#include <string>

namespace {

using namespace effectstest;

/// The battle manager with its spawner replaced: traps it sends in are handed to the test.
class TrapBattleManager : public GameVorlakBattleManager {
public:
    static TrapBattleManager* create()
    {
        // The manager is autoreleased, so a caller that keeps it must hold a reference, as the
        // `RefPtr` in the slot test does.
        auto* manager = new TrapBattleManager();
        manager->autorelease();
        return manager;
    }
    std::function<void(int)> onObstacle;

protected:
    void createNpc(NPC_KIND kind, int id, const engine::Point&, float) override
    {
        // Other kinds of spawn are dropped here. The callback is tested first because calling an
        // empty `std::function` throws.
        if (kind == NPC_OBSTACLE && onObstacle)
            onObstacle(id);
    }
    void createItem(int, const engine::Point&) override {}
};

class ObstaclesTest : public EffectsFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the layer is hung on the battle field node.
        EffectsFixture::SetUp();
        monsterLayer = engine::Layer::create();
        GameVorlakSystem::nodeField->addChild(monsterLayer, 3);
    }

    /// A trap as the factory finishes it, with the given speed.
    template <class T>
    T* make(unsigned type, const char* name, const engine::Point& at, int speed)
    {
        auto* trap = new T();
        trap->setType(type);
        trap->setName(name);
        const std::string skeleton = std::string("skel/") + name;
        // The skeleton file is shared by a family while the atlas is its own: "weight_02" loses
        // its last two characters and loads "skel/weight_01.json" with "skel/weight_02.atlas". A
        // name must therefore end in two digits.
        trap->loadSkeleton(skeleton.substr(0, skeleton.size() - 2) + "01.json", skeleton + ".atlas");
        trap->setAnimate(MONSTER_ANIMATION_RUN, false, false);
        trap->setPosition(at);
        trap->setParent(monsterLayer, 3);
        trap->setEntity(GameVorlakSystem::entityManager->createEntity());
        trap->setStat(0, speed);
        trap->setSpawnPositionY();
        // The target is copied last because the spawn step changes the height: a weight made at y
        // 0 has its target at 800. Copied earlier, the target would still hold the height passed
        // in.
        trap->setMoveTarget(trap->getPosition());
        return trap;
    }

    /// One battle frame for one object: its step, then the engine's actions.
    void frame(VorlakFieldObject& object)
    {
        object.update(kFrame);
        stepFrames(1);
    }

    /// The channel the latest play of a sound went to, from the recording device's log; -1 if none.
    int channelOf(const std::string& sound) const { return audio->lastChannelOf(sound); }

    engine::Layer* monsterLayer = nullptr;
};

} // namespace

// With speed 80 the top speed is 8 a frame. The first drop is 8 / 8 = 1 and each later one adds
// 0.08, so drop 50 is 1 + 50 * 0.08 = 5. Drop 95 would be 8.6 but is held at 8; the limit is
// reached at drop 88.
TEST_F(ObstaclesTest, AWeightWarnsThenFallsFasterAndFaster)
{
    VorlakObstacleChu* weight = make<VorlakObstacleChu>(5000, "weight_01", engine::Point(300, 0), 80);
    EXPECT_FLOAT_EQ(weight->getMoveTarget().y, 800);
    clearSounds();
    frame(*weight);
    // The warning mark where it will fall.
    EXPECT_EQ(GameVorlakSystem::batchNodeEffect->getPlayingEffectCount(), 1u);
    float y = weight->getMoveTarget().y;
    int firstDrop = -1;
    std::vector<float> drops;
    // The limit of 600 frames, ten seconds, ends the loop if the weight never lands. Frames
    // without movement are not recorded, so `drops` starts with the first real fall.
    for (int i = 1; weight->getMoveTarget().y > weight->getBaseY() && i < 600; ++i) {
        frame(*weight);
        if (weight->getMoveTarget().y != y) {
            if (firstDrop < 0)
                firstDrop = i;
            drops.push_back(y - weight->getMoveTarget().y);
        }
        y = weight->getMoveTarget().y;
    }
    // Half a second under its warning, then one eighth of its top speed, a hundredth more each frame.
    EXPECT_NEAR(firstDrop, 30, 1);
    // This has to stop the test on failure, since `drops[95]` is read below.
    ASSERT_GT(drops.size(), 100u);
    EXPECT_NEAR(drops[0], 1.0f, 1e-4);
    EXPECT_NEAR(drops[1], 1.08f, 1e-4);
    EXPECT_NEAR(drops[50], 5.0f, 1e-3);
    EXPECT_NEAR(drops[95], 8.0f, 1e-4);
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"s_45.mp3"});
    const int fallChannel = channelOf("s_45.mp3");
    ASSERT_GE(fallChannel, 0);

    // The log is emptied so that its first entry belongs to the landing frame. The order matters:
    // the fall sound's channel must be stopped before anything new is played.
    audio->clearCalls();
    frame(*weight);
    // The thud: the fall sound stops, then the landing sound and the dust play.
    ASSERT_GE(audio->calls().size(), 2u);
    EXPECT_EQ(audio->calls()[0], "stopChannel " + std::to_string(fallChannel));
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"s_46.mp3"});
    // The weight is marked one frame after its thud, because by now it is far older than the 0.8
    // seconds checked in the next test.
    frame(*weight);
    EXPECT_TRUE(weight->getWaitDelete());
    EXPECT_FALSE(weight->getAlive());
    EXPECT_TRUE(weight->hasReportedRemoval());
    weight->removeEntity();
}

TEST_F(ObstaclesTest, AWeightThatLandsAtOnceGoesAtPointEightSeconds)
{
    VorlakObstacleChu* weight = make<VorlakObstacleChu>(5001, "weight_02", engine::Point(300, 0), 80);
    // Three units need three drops, 1 + 1.08 + 1.16 = 3.24, so after the half-second warning the
    // weight is down at about frame 33. It must still stay until 0.8 seconds, which is 48 frames
    // at 60 a second.
    weight->setMoveTarget(engine::Point(300, weight->getBaseY() + 3));
    int frames = 0;
    while (!weight->getWaitDelete() && frames < 200) {
        frame(*weight);
        ++frames;
    }
    EXPECT_GE(frames, 48);
    EXPECT_LE(frames, 51);
    weight->removeEntity();
}

TEST_F(ObstaclesTest, AWeightWithoutSpeedNeverFallsNorLeaves)
{
    // Both the starting speed and the gain per frame are fractions of the top speed, so a speed of
    // 0 makes every drop 0. As it never lands it is never marked, and the test has to remove it.
    VorlakObstacleChu* weight = make<VorlakObstacleChu>(5002, "weight_03", engine::Point(300, 0), 0);
    for (int i = 0; i < 600; ++i)
        frame(*weight);
    EXPECT_FLOAT_EQ(weight->getMoveTarget().y, 800);
    EXPECT_FALSE(weight->getWaitDelete());
    weight->removeEntity();
}

TEST_F(ObstaclesTest, AWeightTakenFromTheFieldMidFallStopsItsSoundAndReportsOnce)
{
    VorlakObstacleChu* weight = make<VorlakObstacleChu>(5000, "weight_01", engine::Point(300, 0), 80);
    // Forty frames cover the 30 of the warning and about ten small drops, so the weight is still
    // high in the air with its fall sound running.
    for (int i = 0; i < 40; ++i)
        frame(*weight);
    ASSERT_TRUE(weight->isFallSoundPlaying());
    const int fallChannel = channelOf("s_45.mp3");
    ASSERT_GE(fallChannel, 0);
    ASSERT_TRUE(audio->isChannelBusy(fallChannel));
    // The boss phase's clearing marks it; the component system then removes it.
    weight->SetWaitDelete();
    EXPECT_FALSE(weight->hasReportedRemoval());
    weight->removeEntity();
    EXPECT_FALSE(audio->isChannelBusy(fallChannel));
}

TEST_F(ObstaclesTest, SpikeRushLastsByTheTypesLastDigit)
{
    // The cases sit on the borders: a last digit of 3 still gives four seconds, 4 gives three, and
    // 5 already gives the two that 9 also has.
    struct Case {
        unsigned type;
        float seconds;
    } cases[] = {{5010, 4}, {5013, 4}, {5014, 3}, {5015, 2}, {5019, 2}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(VorlakObstacleRip::rushSeconds(c.type), c.seconds) << c.type;
}

TEST_F(ObstaclesTest, ASpikeFallsStrikesAndRushesToTheMiddleThenGoes)
{
    const float middle = DeviceConfig::winSize.width / 2;
    // A spike stops 40 short of the middle on the side it came from. In a window 1000 wide, one
    // from x 20 ends at 460 and one from 980 at 540. One that starts exactly in the middle goes to
    // the right-hand stop but is not mirrored, so the two choices treat that border differently.
    struct Case {
        unsigned type;
        float x;
        float targetX;
        bool mirrored;
    } cases[] = {
        {5010, 20, middle - 40, false},
        {5014, DeviceConfig::winSize.width - 20, middle + 40, true},
        {5019, middle, middle + 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        VorlakObstacleRip* spike = make<VorlakObstacleRip>(c.type, "spike_01", engine::Point(c.x, 0), 400);
        EXPECT_EQ(spike->isNodeFlipX(), c.mirrored);
        int frames = 0;
        while (!spike->isStruck() && frames++ < 100)
            frame(*spike);
        ASSERT_TRUE(spike->isStruck());
        EXPECT_FLOAT_EQ(spike->getMoveTarget().y, spike->getBaseY());
        // The rush must begin within 61 frames of the strike, about one second.
        for (int i = 0; i < 61 && !spike->isRushing(); ++i)
            frame(*spike);
        ASSERT_TRUE(spike->isRushing());
        // Type 5014 rushes for 3 * 60 = 180 frames: it must still be there after 178 and be gone
        // after 183. The margin allows for rounding in the summed frame times.
        const int rushFrames = static_cast<int>(VorlakObstacleRip::rushSeconds(c.type) * 60);
        for (int i = 0; i < rushFrames - 2; ++i)
            frame(*spike);
        EXPECT_FALSE(spike->getWaitDelete());
        for (int i = 0; i < 5; ++i)
            frame(*spike);
        EXPECT_NEAR(spike->getPosition().x, c.targetX, 0.01f);
        EXPECT_TRUE(spike->getWaitDelete());
        EXPECT_TRUE(spike->hasReportedRemoval());
        spike->removeEntity();
    }
}

// Stage 1's third phase drops weights. A weight reports its slot free when it ends; its removal
// afterwards must not free the slot a second time (the next weight holds it by then), and a
// weight that the field's clearing takes away reports when it is removed.
TEST_F(ObstaclesTest, AWeightFreesItsTrapSlotExactlyOnce)
{
    engine::RefPtr<TrapBattleManager> battle(TrapBattleManager::create());
    GameVorlakBattleManager* original = GameVorlakSystem::battleManager;
    // Traps report to the global manager, so it has to be this one before the first weight exists.
    GameVorlakSystem::battleManager = battle.get();
    std::vector<VorlakObstacleChu*> weights;
    battle->onObstacle = [&](int id) {
        weights.push_back(make<VorlakObstacleChu>(static_cast<unsigned>(id), "weight_01", engine::Point(300, 0), 80));
    };
    CharacterData::sharedCharacterData()->currentStage = 0;
    battle->startStage(true);
    // Six kills and then eight carry the battle through two phases into the third, whose first
    // trap is the weight 5000.
    for (int kill = 0; kill < 6 + 8; ++kill)
        battle->addKillCount(1, 1000);
    ASSERT_EQ(battle->currentPhase()->tr1, 5000);

    // Only the battle is stepped, for at most two minutes of frames. The weights get no updates,
    // so they end only when the test ends them. The condition is tested before each step, so one
    // that already holds costs none.
    auto runUntil = [&](auto done) {
        for (int i = 0; i < 60 * 120 && !done(); ++i)
            battle->update(kFrame);
    };
    runUntil([&] { return battle->isTrapActive(1); });
    ASSERT_EQ(weights.size(), 1u);
    // This frees the slot at once, while the weight itself stays until its `removeEntity` below,
    // after the second weight has taken the slot.
    weights[0]->deleteThis();
    EXPECT_FALSE(battle->isTrapActive(1));
    runUntil([&] { return battle->isTrapActive(1); });
    ASSERT_EQ(weights.size(), 2u);
    weights[0]->removeEntity();
    EXPECT_TRUE(battle->isTrapActive(1));

    // Marking alone reports nothing, so here it is the removal that must free the slot.
    weights[1]->SetWaitDelete();
    weights[1]->removeEntity();
    EXPECT_FALSE(battle->isTrapActive(1));

    // The fixture's manager goes back while `battle` is still held, so the global never names a
    // released one.
    GameVorlakSystem::battleManager = original;
}
