/*
 * Probes the hero's collision areas with tiny boxes placed just inside and just outside their
 * edges. The body, the weapon and the attack area are asked separately, and the probes are placed
 * relative to boxes read from the hero, so the tests hold for any skeleton size. Statuses, facing,
 * shop levels and death change the answers, which makes the order of the steps within a test
 * matter.
 */
#include "HeroFixture.h"

using namespace herotest;
using namespace PlayerTables;
using namespace PLAYER_STATUS;

namespace {
class HeroBoxesTest : public HeroFixture {
protected:
    engine::Rect slot(const char* name) { return hero->getBoundingBox(name); }
    /// A 2x2 box centred on p.
    static engine::Rect dot(float x, float y) { return engine::Rect(x - 1, y - 1, 2, 2); }
};
} // namespace

TEST_F(HeroBoxesTest, TheHeadCountsOnlyByItsMiddleTwoThirds)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    const engine::Rect head = slot("head");
    ASSERT_GT(head.size.width, 12);
    // The probe sits near the top of the head and above the body's box, so a hit can come from the
    // head alone.
    const float y = head.getMaxY() - 1;  // above the body's box
    ASSERT_GT(y, slot("body").getMaxY());
    EXPECT_TRUE(hero->intersectWithBody(dot(head.getMidX(), y)));
    // The probe's centre is 2 in from the edge, and a width above 12 puts that within the outer
    // sixth which the middle two thirds leave out.
    EXPECT_FALSE(hero->intersectWithBody(dot(head.getMinX() + 2, y))) << "the head's left quarter is not body";
    EXPECT_FALSE(hero->intersectWithBody(dot(head.getMaxX() + 50, y)));
}

TEST_F(HeroBoxesTest, WeaponBoxesByHero)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    const engine::Rect sword = slot("weapon");
    ASSERT_GT(sword.size.width, 0);
    const float y = sword.getMidY();
    // The two probes bracket the widening: 18 past the sword's edge is within reach, 24 is not.
    EXPECT_TRUE(hero->intersectWithWeapon(dot(sword.getMaxX() + dp(18), y))) << "widened by 20";
    EXPECT_FALSE(hero->intersectWithWeapon(dot(sword.getMaxX() + dp(24), y)));
    const engine::Rect whole = hero->getBoundingBox();
    EXPECT_FALSE(hero->intersectWithWeapon(dot(whole.getMinX() - dp(25), whole.getMidY())));
    // This status swaps the sword for a box around the whole body. It reaches 28 to the left of
    // the hero, where even 25 was out of reach before.
    hero->addStatus(PLAYER_SPECIAL_PROTECT, 1);
    EXPECT_TRUE(hero->intersectWithWeapon(dot(whole.getMinX() - dp(28), whole.getMidY()))) << "the rush's whole body";
    // Death turns the weapon off although the rush status is still set.
    hero->setAlive(false);
    EXPECT_FALSE(hero->intersectWithWeapon(dot(whole.getMidX(), whole.getMidY())));

    VorlakPlayer* midol = makeHero(VorlakPlayer::HERO_MIDOL, 700);
    const engine::Rect body = midol->getBoundingBox();
    // 45 above the body is out of the tornado's reach at level 0, and the 30 gained at level 1
    // covers it.
    const engine::Point above(body.getMidX(), body.getMaxY() + dp(45));
    EXPECT_FALSE(midol->intersectWithWeapon(dot(body.getMidX(), body.getMidY()))) << "no weapon outside the tornado";
    midol->addStatus(PLAYER_TONADO, 1);
    EXPECT_TRUE(midol->intersectWithWeapon(dot(body.getMidX(), body.getMidY())));
    EXPECT_FALSE(midol->intersectWithWeapon(dot(above.x, above.y)));
    shop(13) = 1;
    EXPECT_TRUE(midol->intersectWithWeapon(dot(above.x, above.y))) << "the tornado height raises it by 30 per level";
}

TEST_F(HeroBoxesTest, AttackAreasByHero)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    const engine::Rect b = hero->getBoundingBox();
    const engine::Point front(b.getMaxX() + b.size.width / 4, b.getMidY());
    const engine::Point behind(b.getMinX() - b.size.width / 4, b.getMidY());
    EXPECT_TRUE(hero->isInAttackArea(dot(front.x, front.y)));
    EXPECT_FALSE(hero->isInAttackArea(dot(behind.x, behind.y)));
    hero->flipX(true);
    // The box is read again after the flip, because the mirrored skeleton need not cover the same
    // span.
    const engine::Rect f = hero->getBoundingBox();
    EXPECT_TRUE(hero->isInAttackArea(dot(f.getMinX() - f.size.width / 4, f.getMidY())));
    EXPECT_FALSE(hero->isInAttackArea(dot(f.getMaxX() + f.size.width / 4, f.getMidY())));

    VorlakPlayer* shaq = makeHero(VorlakPlayer::HERO_SHAQ, 700);
    const engine::Rect s = shaq->getBoundingBox();
    EXPECT_TRUE(shaq->isInAttackArea(dot(s.getMaxX() + s.size.width / 4, s.getMidY())));
    EXPECT_TRUE(shaq->isInAttackArea(dot(s.getMinX() - s.size.width / 4, s.getMidY()))) << "both sides";
    EXPECT_FALSE(shaq->isInAttackArea(dot(s.getMidX(), s.getMaxY() + 100)));

    VorlakPlayer* midol = makeHero(VorlakPlayer::HERO_MIDOL, 1000);
    const engine::Rect m = midol->getBoundingBox();
    // The probe surrounds the midol on all sides, so a miss means that it has no attack area at
    // all.
    EXPECT_FALSE(midol->isInAttackArea(engine::Rect(m.origin.x - 500, m.origin.y - 500, 2000, 2000)));
}
