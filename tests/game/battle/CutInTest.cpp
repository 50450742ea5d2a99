/*
 * Plays the hero's skill cut-in and the effects around it on a real field layer, and checks what
 * they hold and what they give back. Most tests start with startAs, which picks the hero type,
 * enters the field and plays on until the battle runs. The cut-in then goes forward by stepped
 * frames, while the director's stop requests, the cut-in sprites, the recorded audio lines and the
 * hero's status show how far it has come. The other tests call the shadow attack, the shakes and a
 * freezing effect directly.
 */
#include "BattleFixture.h"

#include "battle/LayerGameVorlakField.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/CharacterData.h"
#include "core/ComponentSystem.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <string>

using namespace engine;

namespace {

class CutInTest : public BattleFixture {
protected:
    LayerGameVorlakField* field = nullptr;
    VorlakPlayer* hero = nullptr;

    // The type is written to the profile before enterField, because the field makes its hero while
    // it is being built. A failed ASSERT returns from this method alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void startAs(int heroType)
    {
        CharacterData::sharedCharacterData()->selectedCharacter = heroType;
        field = enterField();
        playUntilBattleRuns();
        hero = field->peekPlayer();
        ASSERT_NE(hero, nullptr);
        hero->addStatus(PLAYER_STATUS::VALUES(100), 0);
        hero->setStats(2, 100);
    }
    /// Steps until the cut-in reaches `step` (a step is performed every third frame).
    void stepUntil(int step)
    {
        // The limit of 200 frames keeps a cut-in that is stuck from hanging the test; the
        // expectations after the call then fail instead. Reaching step 8 takes about 24 frames.
        int guard = 0;
        while (field->getCutInStep() < step && guard++ < 200) stepFrames(1);
    }
    // Sprites 0 to 3 are the lights. Sprites 4 and 5 hold the skill name and the cut picture, so
    // they are checked apart from these.
    bool lightShown(int i) const { return field->getCutInSprite(i)->isVisible(); }
};

TEST_F(CutInTest, LightsTakeTurnsAndTheZinRushesAtTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(startAs(0));
    field->pressedSkillButton();
    ASSERT_TRUE(field->isCutInRunning());
    // 10001 is the stop request the cut-in holds from the button press to its end.
    EXPECT_TRUE(GameVorlakSystem::director->isStoping(10001));
    EXPECT_EQ(field->getTintLayer()->getOpacity(), 180);
    EXPECT_TRUE(heard({"playEffect s_22.wav"}));
    EXPECT_TRUE(heard({"playEffect s_49.mp3 loop=1"}));  // the zin's focus loop

    // The step counter names the step that comes next, so waiting for 8 means that step 7 has been
    // done and its light can be checked.
    stepUntil(8);  // step 7 performed
    EXPECT_TRUE(lightShown(0));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(lightShown(i)) << i;
    stepUntil(12);  // step 11 performed
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(lightShown(i)) << i;
    EXPECT_TRUE(field->getCutInSprite(4)->isVisible());
    EXPECT_TRUE(field->getCutInSprite(5)->isVisible());

    // Sixteen steps of three frames are 48 frames, so 100 leave ample room for the cut-in to end
    // by itself.
    int guard = 0;
    while (field->isCutInRunning() && guard++ < 100) stepFrames(1);
    EXPECT_FALSE(field->isCutInRunning());
    EXPECT_FALSE(GameVorlakSystem::director->isStoping(10001));
    for (int i = 0; i < LayerGameVorlakField::CUT_IN_MAX; ++i) EXPECT_FALSE(field->getCutInSprite(i)->isVisible()) << i;
    EXPECT_TRUE(hero->isStatus(PLAYER_STATUS::PLAYER_RUSH));
    EXPECT_TRUE(heard({"stopChannel"}));  // the focus loop ended with the cut-in
}

TEST_F(CutInTest, OtherHeroesEndWithoutTheFocusLook)
{
    ASSERT_NO_FATAL_FAILURE(startAs(2));
    // The shaq's pictures are those of hero number 3.
    EXPECT_NE(field->getCutInSprite(4)->getTexture()->getPath().find("skill_3_skillname.png"), std::string::npos);
    EXPECT_NE(field->getCutInSprite(5)->getTexture()->getPath().find("skill_3_cut.png"), std::string::npos);
    field->pressedSkillButton();
    ASSERT_TRUE(field->isCutInRunning());
    EXPECT_FALSE(heard({"s_49.mp3"}));
    int frames = 0;
    while (field->isCutInRunning() && frames++ < 100) stepFrames(1);
    // Sixteen steps, one every third frame.
    EXPECT_GE(frames, 45);
    EXPECT_LE(frames, 51);
    EXPECT_FALSE(GameVorlakSystem::director->isStoping(10001));
    EXPECT_TRUE(hero->isStatus(PLAYER_STATUS::PLAYER_SHADOW_READY));
}

TEST_F(CutInTest, ShadowStepsWithoutTargetsEndTheAttack)
{
    ASSERT_NO_FATAL_FAILURE(startAs(2));
    // The monsters go before the attack stages are called, and two frames pass so that the removal
    // has taken effect.
    GameVorlakSystem::componentSystem->removeMonsterAll();
    stepFrames(2);
    field->setSkillEvent(true);
    hero->addStatus(PLAYER_STATUS::VALUES(11), 99999);
    // No position left: the first step hands over to the second stage, which finds no monster.
    field->attackShadowScheduler1(0.08f);
    EXPECT_FALSE(field->getSkillEvent());
    // The first stage has already cleared the flag, so it is set again to see the second stage
    // clear it by itself.
    field->setSkillEvent(true);
    field->attackShadowScheduler2(0.08f);
    EXPECT_FALSE(field->getSkillEvent());
    EXPECT_FALSE(hero->isStatus(11));
}

TEST_F(CutInTest, TheFocusLoopStopsWhenTheFieldLeaves)
{
    ASSERT_NO_FATAL_FAILURE(startAs(0));
    field->pressedSkillButton();
    ASSERT_TRUE(field->isCutInRunning());
    // Emptied so that the stopChannel line looked for below has to come from taking the field
    // away, not from earlier play.
    audio->clearCalls();
    field->removeFromParentAndCleanup(true);
    EXPECT_TRUE(heard({"stopChannel"}));
    EXPECT_FALSE(field->isCutInRunning());
}

TEST_F(CutInTest, ShakesReturnToTheOriginInTheirTime)
{
    ASSERT_NO_FATAL_FAILURE(startAs(1));
    struct Case {
        int kind;
        float seconds;  // 0: no shake
    } cases[] = {{1, 0.2f}, {2, 0.45f}, {3, 0.9f}, {4, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Counting the running actions before the shake shows that a known kind adds exactly one
        // and leaves none behind, and that kinds 4 and 0 add nothing.
        const unsigned before = field->numberOfRunningActions();
        field->shakeFiled(c.kind);
        if (c.seconds == 0) {
            EXPECT_EQ(field->numberOfRunningActions(), before);
            continue;
        }
        EXPECT_EQ(field->numberOfRunningActions(), before + 1);
        // Two frames are enough to see the field off its origin. The full time of the shake
        // follows on top, so kind 1 is checked at rest after 2 + 12 = 14 frames.
        stepFrames(2);
        EXPECT_NE(field->getPosition(), Point(0, 0));
        runSeconds(c.seconds);
        EXPECT_EQ(field->getPosition(), Point(0, 0));
        EXPECT_EQ(field->numberOfRunningActions(), before);
    }
}

TEST_F(CutInTest, AFreezingEffectHoldsTheWorldAndPutsTheFieldBack)
{
    ASSERT_NO_FATAL_FAILURE(startAs(1));
    GameVorlakDirector* director = GameVorlakSystem::director;
    // Kept to show at the end that the same hero runs on, and not a new one put in its place.
    const unsigned heroId = hero->getEntityID();
    // Moved off the origin on purpose: if the field already stood at (0, 0), the check after the
    // effect could not tell whether it was put back.
    field->setPosition(Point(12, -7));
    const Point before = hero->getPosition();
    // The stop request the effect takes has the effect's own number, 5, so the checks below ask
    // the director for 5.
    GameVorlakSystem::batchNodeEffect->playEffect(EFFECT_NUMBER(5), Point(300, 300), true, false, 0, 1.0f);
    EXPECT_TRUE(director->isStoping(5));
    stepFrames(5);
    // Held: the hero is not stepped, so it does not run on.
    EXPECT_EQ(hero->getPosition(), before);
    int frames = 0;
    while (director->isStoping(5) && frames++ < 600) stepFrames(1);
    EXPECT_FALSE(director->isStoping(5));
    EXPECT_EQ(field->getPosition(), Point(0, 0));
    stepFrames(5);
    EXPECT_NE(hero->getPosition(), before);
    EXPECT_EQ(hero->getEntityID(), heroId);
}

} // namespace
