/*
 * Checks the changing parts of the battle HUD: HP, SP and remaining-enemy gauges, coin count,
 * next-phase icon, casting circle and buff icons. A real VorlakUIManager is created for each test
 * and its dynamic layer is used directly, while hero stat changes go through VorlakGameDataPlayer
 * to show that they reach the gauges. A gauge takes its target at once but its shown value slides
 * there, so tests read the target straight away and the value only after stepping.
 */
#include "HudFixture.h"

#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "core/VorlakGameDataPlayer.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"
#include "Framework/SimpleProgressB.h"

#include "engine/base/RefPtr.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

class DynamicLayerTest : public HudFixture {
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        hud = VorlakUIManager::create();
        scene()->addChild(hud->getLayerUI(), 1);
        // Borrowed from the manager, so it must not be used once hud is reset.
        dyn = hud->getDynamic();
    }
    void TearDown() override
    {
        // The layer leaves the scene while its manager still exists; only then is the manager
        // dropped.
        hud->getLayerUI()->removeFromParentAndCleanup(true);
        hud.reset();
        HudFixture::TearDown();
    }
    // Steps the gauges by hand. They move once per call whatever the dt, so zero will do, and 20
    // calls complete a slide of 20 frames.
    void gaugeFrames(int n)
    {
        for (int i = 0; i < n; ++i) {
            dyn->getHpProgressbar()->update(0);
            dyn->getMpProgressbar()->update(0);
            dyn->getRemainProgressbar()->update(0);
        }
    }
    static bool shows(Sprite* s, const char* image)
    {
        return s && s->getTexture() == TextureCache::getInstance()->addImage(image);
    }
    RefPtr<VorlakUIManager> hud;
    VorlakUI_DynamicLayer* dyn = nullptr;
};

TEST_F(DynamicLayerTest, GaugesAndCounterStartAtTheirFirstValues)
{
    EXPECT_FLOAT_EQ(dyn->getHpProgressbar()->getValue(), 1.0f);
    EXPECT_FLOAT_EQ(dyn->getMpProgressbar()->getValue(), 0.5f);
    EXPECT_FLOAT_EQ(dyn->getRemainProgressbar()->getValue(), 1.0f);
    EXPECT_EQ(dyn->getHpProgressbar()->getBarPos(), Point(104, 622));
    EXPECT_EQ(dyn->getMpProgressbar()->getBarPos(), Point(123, 586));
    EXPECT_EQ(dyn->getRemainProgressbar()->getBarPos(), Point(winWidth() - 171, 558));
    for (SimpleProgressB* g : {dyn->getHpProgressbar(), dyn->getMpProgressbar(), dyn->getRemainProgressbar()})
        EXPECT_EQ(g->getDurationFrame(), 20);
    EXPECT_EQ(dyn->getCoinLabel()->getString(), "0");
    EXPECT_EQ(dyn->getTargetCoin(), 0);
    EXPECT_EQ(dyn->getCoinLabel()->getSpaceBTWLetters(), 4);
}

TEST_F(DynamicLayerTest, TheHeroGaugesFollowItsStatChanges)
{
    int stats[12] = {};
    stats[1] = 120;  // HP
    stats[3] = 120;  // max HP
    stats[2] = 20;   // SP
    stats[4] = 80;   // max SP
    // HP goes from 120 to 90, and 90 / 120 = 0.75. The SP change below gives 40 / 80 = 0.5.
    VorlakGameDataPlayer::addValue(1, stats, -30, true);
    EXPECT_FLOAT_EQ(dyn->getHpProgressbar()->getTargetValue(), 0.75f);
    VorlakGameDataPlayer::addValue(2, stats, 20, true);
    EXPECT_FLOAT_EQ(dyn->getMpProgressbar()->getTargetValue(), 0.5f);
    gaugeFrames(20);
    EXPECT_FLOAT_EQ(dyn->getHpProgressbar()->getValue(), 0.75f);
    EXPECT_FLOAT_EQ(dyn->getMpProgressbar()->getValue(), 0.5f);
    // Takes off far more than the 90 left; the target stops at 0 instead of going negative.
    VorlakGameDataPlayer::addValue(1, stats, -500, true);
    EXPECT_FLOAT_EQ(dyn->getHpProgressbar()->getTargetValue(), 0.0f);
    gaugeFrames(20);
    EXPECT_FLOAT_EQ(dyn->getHpProgressbar()->getValue(), 0.0f);
    VorlakGameDataPlayer::setValue(1, stats, 60, true);
    EXPECT_FLOAT_EQ(dyn->getHpProgressbar()->getTargetValue(), 0.5f);
}

TEST_F(DynamicLayerTest, TheHpLossParticleSitsAtTheGaugesNewEnd)
{
    const Point bar = dyn->getHpProgressbar()->getBarPos();
    EXPECT_EQ(dyn->hpLossPoint(0.0f), bar) << "the left end when HP is gone";
    // The offset is the full bar length times the HP share, so half HP puts the particle halfway
    // along.
    EXPECT_EQ(dyn->hpLossPoint(0.5f), Point(bar.x + DeviceConfig::relativePixel(272) * 0.5f, bar.y));
    EXPECT_EQ(dyn->hpLossPoint(1.0f), Point(bar.x + DeviceConfig::relativePixel(272), bar.y));
}

TEST_F(DynamicLayerTest, TheRemainsGaugeFillsAsThePhasesKillsAccumulate)
{
    dyn->setRamains(0, 10);
    EXPECT_EQ(dyn->getRemainsValue(), 10);
    EXPECT_FLOAT_EQ(dyn->getRemainProgressbar()->getTargetValue(), 0.0f);
    // The gauge shows kills, not enemies left: after 4 of 10 it is (10 - 6) / 10 = 0.4.
    for (int i = 0; i < 4; ++i) dyn->decRemains();
    EXPECT_EQ(dyn->getRemainsValue(), 6);
    EXPECT_FLOAT_EQ(dyn->getRemainProgressbar()->getTargetValue(), 0.4f);
    for (int i = 0; i < 6; ++i) dyn->decRemains();
    EXPECT_FLOAT_EQ(dyn->getRemainProgressbar()->getTargetValue(), 1.0f);
    // An eleventh kill in a phase of ten must change nothing.
    dyn->decRemains();
    EXPECT_EQ(dyn->getRemainsValue(), 0) << "never below zero";
    EXPECT_FLOAT_EQ(dyn->getRemainProgressbar()->getTargetValue(), 1.0f) << "never past full";
}

TEST_F(DynamicLayerTest, APhaseWithoutAQuotaNeverDividesByZero)
{
    // With no quota the share would be a division by zero, so such a phase counts as finished:
    // none left and a full gauge, even after a kill.
    for (int total : {0, -3}) {
        dyn->setRamains(1, total);
        dyn->decRemains();
        EXPECT_EQ(dyn->getRemainsValue(), 0);
        EXPECT_FLOAT_EQ(dyn->getRemainProgressbar()->getTargetValue(), 1.0f) << total;
    }
}

TEST_F(DynamicLayerTest, EachPhaseReplacesTheNextIcon)
{
    LayerColor* ui = hud->getLayerUI();
    const size_t before = ui->getChildrenCount();
    dyn->setRamains(0, 5);
    EXPECT_TRUE(shows(dyn->getNextIcon(), "ui/icon_next_card.png"));
    EXPECT_EQ(dyn->getNextIcon()->getPosition(), Point(winWidth() - 25, 548));
    dyn->setRamains(1, 5);
    EXPECT_TRUE(shows(dyn->getNextIcon(), "ui/icon_next_boss.png"));
    // One more than at the start, not two: the second phase takes its predecessor's icon off the
    // layer before adding its own.
    EXPECT_EQ(ui->getChildrenCount(), before + 1) << "the old icon is gone";
    dyn->setRemainsVisible(false);
    EXPECT_FALSE(dyn->getNextIcon()->isVisible());
    EXPECT_FALSE(dyn->getRemainBack()->isVisible());
    EXPECT_FALSE(dyn->getRemainProgressbar()->isVisible());
    dyn->setRemainsVisible(true);
    EXPECT_TRUE(dyn->getNextIcon()->isVisible());
    EXPECT_DEATH(dyn->setRamains(2, 5), "unknown next-icon kind");
}

TEST_F(DynamicLayerTest, SetCoinShowsTheCountAtOnce)
{
    dyn->setCoin(10000);
    EXPECT_EQ(dyn->getTargetCoin(), 10000);
    EXPECT_EQ(dyn->getCoinLabel()->getString(), "10000");
}

TEST_F(DynamicLayerTest, TheCastingCircleComesAndGoes)
{
    LayerColor* ui = hud->getLayerUI();
    const size_t before = ui->getChildrenCount();
    // Hiding with no circle up is harmless, so callers need not track whether one is shown.
    dyn->showMidolCasting(Point(300, 200), false);
    EXPECT_EQ(ui->getChildrenCount(), before) << "nothing to hide";
    dyn->showMidolCasting(Point(300, 200), true);
    ASSERT_NE(dyn->getCastingCircle(), nullptr);
    EXPECT_EQ(dyn->getCastingReady()->getPosition(), Point(300, 200));
    EXPECT_FLOAT_EQ(dyn->getCastingReady()->getScale(), 6.0f);
    EXPECT_EQ(ui->getChildrenCount(), before + 2);
    dyn->showMidolCasting(Point(310, 200), true);
    EXPECT_EQ(ui->getChildrenCount(), before + 2) << "a second cast replaces the first";
    // The ready ring shrinks from scale 6 to 1 in 0.7 s.
    stepFrames(framesFor(0.7f));
    EXPECT_FLOAT_EQ(dyn->getCastingReady()->getScale(), 1.0f);
    // The position is not needed for hiding. Both pointers must be cleared along with the sprites,
    // or a later call would reach removed ones.
    dyn->showMidolCasting(Point(), false);
    EXPECT_EQ(dyn->getCastingCircle(), nullptr);
    EXPECT_EQ(dyn->getCastingReady(), nullptr);
    EXPECT_EQ(ui->getChildrenCount(), before);
}

TEST_F(DynamicLayerTest, BuffIconsLineUpFiftyApart)
{
    dyn->addBuf(0);
    dyn->addBuf(2);
    ASSERT_EQ(dyn->getBuffs().size(), 2u);
    EXPECT_EQ(dyn->getBuffs()[0]->getPosition(), Point(184, 618));
    // Places follow the order of adding, not the kind: kind 2 comes second and sits at 184 + 50 =
    // 234. Its image number is the kind plus one, hence buff3.
    EXPECT_EQ(dyn->getBuffs()[1]->getPosition(), Point(234, 618));
    EXPECT_TRUE(shows(dyn->getBuffs()[1], "mainUI/buff/buff3.png"));
}

} // namespace
