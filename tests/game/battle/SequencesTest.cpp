/*
 * Follows the field's timed sequences from start to end: the intro with READY, the fever, the walk
 * to the next map after a boss, the shop and the result panel. Each test enters a field, starts a
 * sequence and steps engine time to points between its stages. There it checks the nodes, the stop
 * requests, the controls and the recorded music. The times build on each other, so changing one
 * runSeconds shifts all later checks in that test. Where a sound must belong to one stage, the
 * recorded calls are cleared just before it.
 */
#include "BattleFixture.h"

#include "Framework/Random.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/panels/LayerPlayShop.h"
#include "battle/panels/LayerQDResult2.h"
#include "core/CharacterData.h"
#include "core/ComponentSystem.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <string>

using namespace engine;

namespace {

class SequencesTest : public BattleFixture {
protected:
    // Counts the letter slots that are filled. READY and the fever intro use the same slots, so
    // zero also shows that the earlier letters were taken away.
    int letterCount(LayerGameVorlakField* field) const
    {
        int n = 0;
        for (int i = 0; i < LayerGameVorlakField::LETTER_MAX; ++i) n += field->getLetter(i) != nullptr;
        return n;
    }
};

TEST_F(SequencesTest, MapNameThenReadyThenPlayWithTheirMusic)
{
    LayerGameVorlakField* field = enterField();
    GameVorlakDirector* director = GameVorlakSystem::director;
    VorlakUIManager* ui = GameVorlakSystem::vorlakUi;
    EXPECT_TRUE(heard({"playMusic ost19.mp3 loop=0"}));
    EXPECT_NE(field->getBlackLayer(), nullptr);
    // While the map name shows, two things hold the battle back: the controls are stopped and the
    // director's state is paused. The controls come back first, with the end of the black fade,
    // and play starts only after READY.
    EXPECT_TRUE(ui->getControl()->isStopped());
    EXPECT_EQ(director->getState(), GAME_STATE_PAUSED);

    runSeconds(4.1f);  // READY letters drop in; the intro goes quiet
    EXPECT_EQ(letterCount(field), 6);
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.0f);
    EXPECT_TRUE(heard({"playEffect s_28.mp3"}));

    runSeconds(2.0f);  // the black fade has ended
    EXPECT_EQ(field->getBlackLayer(), nullptr);
    EXPECT_EQ(field->getMapNameSprite(), nullptr);
    EXPECT_FALSE(ui->getControl()->isStopped());
    EXPECT_TRUE(heard({"playEffect s_39.mp3"}));

    // Emptied so that the world music and the sound checked below must come from the end of READY.
    audio->clearCalls();
    runSeconds(2.2f);  // READY ends: play, world music, the HUD in place
    EXPECT_EQ(letterCount(field), 0);
    EXPECT_EQ(director->getState(), GAME_STATE_PLAYING);
    EXPECT_TRUE(heard({"playMusic ost3.mp3 loop=1"}));
    EXPECT_TRUE(heard({"playEffect s_38.mp3"}));
    EXPECT_FLOAT_EQ(audio->musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(ui->getLayerUI()->getPositionY(), 0.0f);
    EXPECT_TRUE(ui->getControl()->isUIOpened());
}

TEST_F(SequencesTest, WorldTracksFollowTheStage)
{
    const char* expected[] = {"snd/ost3.mp3", "snd/ost17.mp3", "snd/ost18.mp3", "snd/ost21.mp3", "snd/ost20.mp3", "snd/ost3.mp3"};
    // Stages 0 to 4 each have a track of their own, and stage 5 gets the one of stage 0 again.
    for (int stage = 0; stage < 6; ++stage) EXPECT_STREQ(LayerGameVorlakField::worldTrack(stage), expected[stage]) << stage;
}

TEST_F(SequencesTest, FeverIntroHoldsTheWorldThenShowsTheBonusField)
{
    LayerGameVorlakField* field = enterField();
    playUntilBattleRuns();
    GameVorlakDirector* director = GameVorlakSystem::director;
    VorlakPlayer* hero = field->peekPlayer();
    ASSERT_NE(hero, nullptr);

    field->feverStart();
    // The fever intro holds the world with stop request 10004 through the letters and the banner,
    // and lets it go when the bonus field appears.
    EXPECT_TRUE(director->isStoping(10004));
    EXPECT_TRUE(hero->isStatus(PLAYER_STATUS::PLAYER_SPECIAL_PROTECT));
    EXPECT_TRUE(director->getPauseEnemy());
    EXPECT_EQ(field->getTintLayer()->getOpacity(), 180);
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.3f);
    EXPECT_EQ(letterCount(field), 5);

    // Fever asked again while its intro runs: no second set of letters.
    field->feverStart();
    EXPECT_EQ(letterCount(field), 5);

    runSeconds(1.9f);  // the fourth letter has landed: the letters go, the banner comes
    EXPECT_EQ(letterCount(field), 0);
    EXPECT_NE(field->getFeverText(), nullptr);
    EXPECT_TRUE(director->isStoping(10004));

    audio->clearCalls();
    // This brings the time since the start of the fever to 3.4 s, when the banner is gone and the
    // world runs again.
    runSeconds(1.5f);
    EXPECT_EQ(field->getFeverText(), nullptr);
    EXPECT_FALSE(director->isStoping(10004));
    EXPECT_NE(field->getFeverBg(0), nullptr);
    EXPECT_NE(field->getStar(9), nullptr);
    EXPECT_NE(GameVorlakSystem::feverMon, nullptr);
    EXPECT_TRUE(heard({"playMusic ost16.mp3 loop=0"}));
    EXPECT_EQ(field->getTintLayer()->getOpacity(), 0);

    // The fever end: tiles and stars fade, then go.
    field->setFeverFadeout();
    runSeconds(2.1f);
    EXPECT_EQ(field->getFeverBg(0)->getOpacity(), 0);
    field->showFerverMap(false);
    EXPECT_EQ(field->getFeverBg(0), nullptr);
    EXPECT_EQ(field->getStar(0), nullptr);
}

TEST_F(SequencesTest, FeverStarsFallAcrossTheRealWindowWidth)
{
    // The window is made wider than 960 before the field is built, so a star beyond x = 960 shows
    // that the real width is used.
    GLView::sharedOpenGLView()->setFrameSize(1600, 640);
    GLView::sharedOpenGLView()->setDesignResolutionSize(1600, 640, ResolutionPolicy::ShowAll);
    // A fixed seed gives the same star positions in each run, so the limits on the spread and on
    // the wraps do not depend on chance.
    Random::seedGlobal = 12345;
    LayerGameVorlakField* field = enterField();
    field->showFerverMap(true);
    float widest = 0;
    int wraps = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // Stars move down, so one that is higher after the frame than before it must have been put
        // back at the top.
        float before[LayerGameVorlakField::STAR_MAX];
        for (int i = 0; i < LayerGameVorlakField::STAR_MAX; ++i) before[i] = field->getStar(i)->getPositionY();
        stepFrames(1);
        for (int i = 0; i < LayerGameVorlakField::STAR_MAX; ++i) {
            const Point p = field->getStar(i)->getPosition();
            EXPECT_GE(p.x, 0.0f);
            EXPECT_LE(p.x, 1600.0f);
            widest = std::max(widest, p.x);
            // A star that fell below the screen comes back between 640 and 840.
            if (p.y > before[i]) {
                ++wraps;
                EXPECT_GE(p.y, 640.0f);
                EXPECT_LE(p.y, 840.0f);
            }
        }
        // At most one tile wraps per frame; the two always cover the screen between them.
        EXPECT_GT(field->getFeverBg(0)->getPositionY(), -320.0f - 30.0f);
    }
    EXPECT_GT(widest, 960.0f);
    // Without enough wraps the height checks inside the loop would hardly have run, so their
    // number is checked as well.
    EXPECT_GT(wraps, 10);
}

TEST_F(SequencesTest, BossKillClearsTheStageAndWalksOnToTheNextMap)
{
    LayerGameVorlakField* field = enterField();
    playUntilBattleRuns();
    GameVorlakDirector* director = GameVorlakSystem::director;
    VorlakPlayer* hero = field->peekPlayer();
    ASSERT_NE(hero, nullptr);
    hero->addStatus(PLAYER_STATUS::VALUES(100), 0);  // the monsters must not end the run meanwhile
    CharacterData* profile = CharacterData::sharedCharacterData();
    // Asserted so that stage 1 later on means a step forward and not a value the profile began
    // with.
    ASSERT_EQ(profile->currentStage, 0);

    // The banner is started directly and not by a kill, so the test first takes the stop request
    // that the end of the banner gives back.
    ASSERT_TRUE(director->stopRequest(10002));
    field->showKilledText();
    EXPECT_NE(field->getBossKillBanner(), nullptr);
    EXPECT_EQ(field->getTintLayer()->getOpacity(), 180);
    runSeconds(2.5f);  // the banner has slid out
    EXPECT_EQ(field->getBossKillBanner(), nullptr);
    EXPECT_FALSE(director->isStoping(10002));
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.0f);

    runSeconds(3.1f);  // the go arrow
    ASSERT_NE(field->getGoArrow(), nullptr);
    // When the arrow appears the right edge still holds the hero; it is let go within the second
    // that follows.
    EXPECT_FALSE(hero->getReleaseRightEdge());
    // Turned this way the hero runs to the right, towards the edge it has to cross to start the
    // change of map.
    hero->flipX(false);
    runSeconds(1.0f);
    // Released, the running hero walks off the right edge, which fades the field out.
    int frames = 0;
    while (!field->getBlackLayer() && frames++ < 600) stepFrames(1);
    // The loop gives up after 600 frames, or 10 s, so this assertion tells a hero that walked off
    // from one that got stuck.
    ASSERT_NE(field->getBlackLayer(), nullptr);
    EXPECT_TRUE(hero->getSceneActing());
    EXPECT_TRUE(GameVorlakSystem::vorlakUi->getControl()->isStopped());
    audio->clearCalls();
    runSeconds(2.6f);
    // The stage, the map picture and the music have changed together: ost17 is the world track of
    // stage 1.
    EXPECT_EQ(profile->currentStage, 1);
    EXPECT_EQ(field->getBgName(), "map_2.png");
    EXPECT_NE(field->getMapParticle(), nullptr);
    EXPECT_EQ(field->getGoArrow(), nullptr);
    EXPECT_TRUE(heard({"playMusic ost17.mp3 loop=1"}));
    ASSERT_NE(field->getMapNameSprite(), nullptr);
    // The hero has been moved from beyond the right edge to the left of the screen, so that it
    // walks in on the new map.
    EXPECT_LT(hero->getPosition().x, 0.0f);

    runSeconds(2.0f);  // the map name is gone, with the black layer and the stop of the controls
    EXPECT_EQ(field->getMapNameSprite(), nullptr);
    EXPECT_EQ(field->getBlackLayer(), nullptr);
    EXPECT_FALSE(GameVorlakSystem::vorlakUi->getControl()->isStopped());
    EXPECT_FALSE(hero->getSceneActing());
}

TEST_F(SequencesTest, TheMerchantOpensTheShopOverEverything)
{
    LayerGameVorlakField* field = enterField();
    playUntilBattleRuns();
    GameVorlakSystem::director->showPlayShop();
    LayerPlayShop* shop = nullptr;
    // The field has no getter for the shop, so it is found among the children by its type. The
    // same search finds the result panel in the next test.
    for (Node* child : field->getChildren())
        if (auto* s = dynamic_cast<LayerPlayShop*>(child)) shop = s;
    ASSERT_NE(shop, nullptr);
    // At 255 the shop lies over the field's other layers, such as the black layer at 4 and the HUD
    // at 1.
    EXPECT_EQ(shop->getZOrder(), 255);
    EXPECT_TRUE(GameVorlakSystem::director->isStoping(10003));
}

TEST_F(SequencesTest, ALostRunOpensTheRunOverPanel)
{
    LayerGameVorlakField* field = enterField();
    playUntilBattleRuns();
    field->showResult(false);
    LayerQDResult2* panel = nullptr;
    for (Node* child : field->getChildren())
        if (auto* p = dynamic_cast<LayerQDResult2*>(child)) panel = p;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getZOrder(), 2);
    EXPECT_TRUE(heard({"playMusic ost4.mp3 loop=0"}));
    // The stop request is looked for after two frames, when the panel has been stepped in the
    // running scene.
    stepFrames(2);
    // The panel holds the world while it is up.
    EXPECT_TRUE(GameVorlakSystem::director->isStoping(LayerQDResult2::kStopRequest));
}

TEST_F(SequencesTest, ResultRaisesTheLastStageAndLeavesOnlyForChoicesZeroAndThree)
{
    LayerGameVorlakField* field = enterField();
    CharacterData* profile = CharacterData::sharedCharacterData();
    profile->currentStage = 2;
    profile->last_stage = 1;
    field->showResult(true);
    // A won run on stage 2 opens the next one: 2 + 1 = 3 is above the stored 1, so last_stage
    // rises.
    EXPECT_EQ(profile->last_stage, 3);
    EXPECT_TRUE(heard({"playMusic ost4.mp3 loop=0"}));

    Scene* battle = Director::getInstance()->getRunningScene();
    for (int choice : {1, 2}) {
        field->successedGame(choice);
        // One second is long enough to tell the choices apart, since choice 3 has left the battle
        // after the same time.
        runSeconds(1.0f);
        EXPECT_EQ(Director::getInstance()->getRunningScene(), battle) << choice;
    }
    field->successedGame(3);
    runSeconds(1.0f);
    // The old scene may be gone by now, so its address is compared and not followed.
    EXPECT_NE(Director::getInstance()->getRunningScene(), battle);
}

} // namespace
