/*
 * Drives the battle HUD through its dynamic layer and reads the results back from widgets, the
 * battle manager and a recording audio backend. Kills go in through the layer and come out twice:
 * as a combo count held by the battle manager and as progress on the phase's quota. Coins run the
 * other way, set on the battle manager and followed by the HUD's counter. Time moves by
 * hudFrames() where the HUD itself must step and by stepFrames() where running actions are enough,
 * as for the boss warning and the strike banner.
 */
#include "BattleHudFixture.h"

#include "battle/hud/PlayerCombo.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "core/FeverCardCollector.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakDirector.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/SimpleProgressB.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

class KillCounterTest : public BattleHudFixture {
protected:
    VorlakUI_DynamicLayer* dyn() const { return hud->getDynamic(); }
    GameVorlakBattleManager* battle() const { return GameVorlakSystem::battleManager; }
};

TEST_F(KillCounterTest, KillsInsideTheWindowRaiseTheComboAndAKillAfterItStartsAgainAtOne)
{
    PlayerCombo* combo = dyn()->getCombo();
    dyn()->addKillCount(1);
    EXPECT_EQ(battle()->getComboCount(), 1);
    EXPECT_EQ(combo->getCountLabel()->getString(), "1");
    // The window is 90 frames long, so 89 of them leave the second kill one frame to arrive in.
    // That kill refills the window, which is why a whole kWindowFrames has to pass before the
    // gauge reads zero.
    hudFrames(89);
    dyn()->addKillCount(7);  // the argument is not a count
    EXPECT_EQ(battle()->getComboCount(), 2) << "one frame of the window was left";
    EXPECT_EQ(combo->getCountLabel()->getString(), "2");
    hudFrames(PlayerCombo::kWindowFrames);
    EXPECT_FLOAT_EQ(combo->getComboGauge()->getValue(), 0.0f);
    dyn()->addKillCount(1);
    EXPECT_EQ(battle()->getComboCount(), 1) << "the window had drained";
    hudFrames(1);
    EXPECT_TRUE(combo->isShown()) << "slides back in on the next frame";
}

TEST_F(KillCounterTest, EveryKillAlsoCountsDownThePhasesQuota)
{
    // The quota is 10. Four kills leave 6, while the bar shows the share already done, 4 / 10 =
    // 0.4, and not the share left.
    dyn()->setRamains(0, 10);
    for (int i = 0; i < 4; ++i) dyn()->addKillCount(1);
    EXPECT_EQ(dyn()->getRemainsValue(), 6);
    EXPECT_FLOAT_EQ(dyn()->getRemainProgressbar()->getTargetValue(), 0.4f);
    // The target jumps at once but the drawn value follows over several frames, so the two are
    // checked apart.
    hudFrames(20);
    EXPECT_FLOAT_EQ(dyn()->getRemainProgressbar()->getValue(), 0.4f);
}

TEST_F(KillCounterTest, TheCoinCounterRollsOneCoinAFrameTowardTheBattlesCount)
{
    battle()->setCoin(30);
    // 30 coins at one per frame: 29 frames must show 29, which catches a counter that jumps or
    // starts a frame late.
    hudFrames(29);
    EXPECT_EQ(dyn()->getTargetCoin(), 29);
    hudFrames(1);
    EXPECT_EQ(dyn()->getTargetCoin(), 30);
    EXPECT_EQ(dyn()->getCoinLabel()->getString(), "30");
    hudFrames(5);
    EXPECT_EQ(dyn()->getTargetCoin(), 30) << "and stays there";
    battle()->setCoin(27);  // a purchase
    // The counter also rolls downward at one coin a frame, so 30 to 27 takes three frames.
    hudFrames(3);
    EXPECT_EQ(dyn()->getCoinLabel()->getString(), "27");
}

TEST_F(KillCounterTest, WhileTheShopHoldsTheBattleTheCountersMoveButTheComboWindowDoesNot)
{
    dyn()->addKillCount(1);
    hudFrames(10);
    // Ten frames in, the gauge is partly drained, so a frozen window can be told from both a full
    // and an empty one.
    const float left = dyn()->getCombo()->getComboGauge()->getValue();
    battle()->setCoin(5);
    dyn()->setHpGauge(0.5f, false);
    ASSERT_TRUE(GameVorlakSystem::director->stopRequest(STOP_PLAY_SHOP));
    // 120 frames outlast the 90-frame window. Had the combo clock run on under the hold, the gauge
    // would now be empty, while the coin counter needs just 5 of these frames.
    hudFrames(120);
    EXPECT_FLOAT_EQ(dyn()->getCombo()->getComboGauge()->getValue(), left);
    EXPECT_EQ(dyn()->getTargetCoin(), 5);
    EXPECT_FLOAT_EQ(dyn()->getHpProgressbar()->getValue(), 0.5f);
    GameVorlakSystem::director->stopDelete(STOP_PLAY_SHOP);
    hudFrames(1);
    EXPECT_LT(dyn()->getCombo()->getComboGauge()->getValue(), left);
}

TEST_F(KillCounterTest, TheBossWarningPlaysItsMusicAndBlinksForSixSeconds)
{
    auto backend = std::make_unique<RecordingAudioBackend>();
    // The raw pointer is taken before the move, because ownership passes to the audio engine and
    // the unique_ptr is empty afterwards.
    RecordingAudioBackend* audio = backend.get();
    AudioEngine::getInstance()->setBackend(std::move(backend));
    dyn()->bossAlert();
    const auto& calls = audio->calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.find("playMusic ost7.mp3 loop=1") == 0; }));
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.5f);
    Node* warning = hud->getLayerUI()->getChildByTag(VorlakUI_DynamicLayer::kBossAlertTag);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getPosition(), Point(winWidth() / 2, 320));
    stepFrames(framesFor(0.2f) - 1);
    EXPECT_EQ(warning->getColor().r, 255);
    EXPECT_LT(warning->getColor().g, 40) << "tinted red";
    // Together with the frames already stepped this stands three frames short of the six second
    // mark, so the warning must still be there. The next three reach the mark and it must be gone.
    stepFrames(framesFor(6.0f) - framesFor(0.2f) - 2);
    EXPECT_NE(hud->getLayerUI()->getChildByTag(VorlakUI_DynamicLayer::kBossAlertTag), nullptr);
    stepFrames(3);
    EXPECT_EQ(hud->getLayerUI()->getChildByTag(VorlakUI_DynamicLayer::kBossAlertTag), nullptr);
}

TEST_F(KillCounterTest, TheStrikeBannerSlidesThroughAndGoes)
{
    dyn()->showStrike(3);
    Node* banner = hud->getLayerUI()->getChildByTag(VorlakUI_DynamicLayer::kStrikeTag);
    ASSERT_NE(banner, nullptr);
    auto* number = dynamic_cast<CustomLabelBMFont*>(banner->getChildByTag(VorlakUI_DynamicLayer::kStrikeNumberTag));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "3");
    // The banner starts left of the screen, stands in the middle after 0.3 s and has removed
    // itself 0.9 s after the call.
    EXPECT_LT(banner->getPositionX(), 0);
    stepFrames(framesFor(0.3f));
    EXPECT_FLOAT_EQ(banner->getPositionX(), winWidth() / 2);
    stepFrames(framesFor(0.6f));
    EXPECT_EQ(hud->getLayerUI()->getChildByTag(VorlakUI_DynamicLayer::kStrikeTag), nullptr);
}

TEST_F(KillCounterTest, TheFeverSlotsAreOnTheHud)
{
    FeverCollector* slots = dyn()->getFeverCollector();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->getParent(), hud->getLayerUI());
}

} // namespace
