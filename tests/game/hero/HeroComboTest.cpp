/*
 * Checks the attack combos: which animation and effect each step plays, where the effect appears
 * and how the step counter wraps. checkCombo walks a table of steps, calling attackAnimation once
 * per row and comparing the skeleton's current animation, the newest sprite on the effect's sheet
 * and the counter. The counter lives in the hero, so a table must start while it stands at 0.
 */
#include "HeroFixture.h"

#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakSystem.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonNode.h"

#include <string>
#include <vector>

using namespace herotest;
using namespace PlayerTables;

namespace {
class HeroComboTest : public HeroFixture {
protected:
    std::string animation() { return hero->getSkeletonNode()->getAnimationState(0)->getCurrentName(); }
    VorlakBatchNodeEffet* effects() { return GameVorlakSystem::batchNodeEffect; }
    /// The sprite the last effect put on its sheet.
    engine::Sprite* lastOnSheet(int effect)
    {
        // Gives null for a missing or empty sheet. New effects are appended, so the last child is
        // the newest sprite.
        engine::SpriteBatchNode* sheet = effects()->getBatchNode(static_cast<EFFECT_NUMBER>(effect));
        if (!sheet || sheet->getChildren().empty())
            return nullptr;
        return static_cast<engine::Sprite*>(sheet->getChildren().back());
    }

    // dx and dy are offsets from the hero's centre and go through dp before they are compared.
    struct Step {
        const char* animation;
        int effect;
        float dx;
        float dy;
    };
    void checkCombo(const std::vector<Step>& steps, bool facingLeft)
    {
        hero->flipX(facingLeft);
        effects()->getBatchNode();
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            const size_t before = effects()->getPlayingEffectCount();
            hero->attackAnimation();
            EXPECT_EQ(animation(), s.animation) << "step " << i;
            EXPECT_EQ(effects()->getPlayingEffectCount(), before + 1) << "step " << i;
            engine::Sprite* sprite = lastOnSheet(s.effect);
            ASSERT_NE(sprite, nullptr) << "step " << i;
            const engine::Point at = hero->getCenterPosition() + engine::Point(dp(s.dx), dp(s.dy));
            EXPECT_FLOAT_EQ(sprite->getPosition().x, at.x) << "step " << i;
            EXPECT_FLOAT_EQ(sprite->getPosition().y, at.y) << "step " << i;
            EXPECT_EQ(sprite->isFlipX(), facingLeft) << "step " << i;
            // The counter names the step to come: after the four steps of the zin it reads 1, 2, 3
            // and then 0.
            EXPECT_EQ(hero->getComboStep(), static_cast<int>((i + 1) % steps.size())) << "step " << i;
        }
    }
};
} // namespace

TEST_F(HeroComboTest, TheZinsFourSteps)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    checkCombo({{"attack1", 13, 65, -5}, {"attack3", 15, 80, 0}, {"attack1", 13, 65, -5}, {"attack2", 14, 80, 10}},
               false);
}

TEST_F(HeroComboTest, TheZinsStepsFacingLeft)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    // The left-facing offsets are values of their own and not mirrored ones: 65 becomes -75 and 80
    // becomes -50.
    checkCombo({{"attack1", 13, -75, -5}, {"attack3", 15, -50, 0}, {"attack1", 13, -75, -5}, {"attack2", 14, -50, 10}},
               true);
}

TEST_F(HeroComboTest, TheShaqsTwoSteps)
{
    makeHero(VorlakPlayer::HERO_SHAQ);
    checkCombo({{"attack1", 27, 35, -5}, {"attack2", 28, 50, 0}}, false);
    hero->setMoveTarget(engine::Point(500, hero->getBaseY()));
    // The first round ended with the counter back at 0, so this one begins with attack1 again.
    checkCombo({{"attack1", 27, -75, -5}, {"attack2", 28, -50, 0}}, true);
}

TEST_F(HeroComboTest, TheMidolHasNoCombo)
{
    makeHero(VorlakPlayer::HERO_MIDOL);
    const size_t before = effects()->getPlayingEffectCount();
    hero->attackAnimation();
    EXPECT_EQ(effects()->getPlayingEffectCount(), before);
    EXPECT_EQ(hero->getComboStep(), 0);
}

TEST_F(HeroComboTest, AnAttackInTheAirRestartsTheCombo)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    hero->attackAnimation();
    hero->attackAnimation();
    EXPECT_EQ(hero->getComboStep(), 2);
    hero->setJump(true);
    hero->attackAnimation();
    EXPECT_EQ(animation(), "attack1");
    // The counter is the real proof of the restart. The zin's third step also plays attack1, but
    // would leave the counter at 3 instead of 1.
    EXPECT_EQ(hero->getComboStep(), 1);
    EXPECT_TRUE(hero->isAttackAnimating());
    // The frames let the swing run out. The hero is still in the air, so its animation goes back
    // to "jump".
    stepFrames(40);
    EXPECT_EQ(animation(), "jump");
    EXPECT_FALSE(hero->isAttackAnimating());
}

TEST_F(HeroComboTest, TheFirstHitOptionAddsThePushAndTheZinsDust)
{
    for (int type : {VorlakPlayer::HERO_ZIN, VorlakPlayer::HERO_SHAQ}) {
        makeHero(type, 300 + 300 * type);
        // The option lives in the global system object, so it is switched off again at the end of
        // the round.
        gGameVorlakSystem->moveOnFirstHit = true;
        const size_t before = effects()->getPlayingEffectCount();
        hero->attackAnimation();
        EXPECT_EQ(hero->getZoomFrames(), FIRST_HIT_FRAMES) << type;
        // The attack itself adds one effect, and the zin's dust is a second one.
        EXPECT_EQ(effects()->getPlayingEffectCount(), before + (type == VorlakPlayer::HERO_ZIN ? 2u : 1u)) << type;
        heroFrame();
        hero->attackAnimation();
        // The frame in between used up one frame of the push. A second push would have set the
        // count back to FIRST_HIT_FRAMES.
        EXPECT_EQ(hero->getZoomFrames(), FIRST_HIT_FRAMES - 1) << "only the first step pushes";
        gGameVorlakSystem->moveOnFirstHit = false;
    }
}
