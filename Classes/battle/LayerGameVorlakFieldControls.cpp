// Touch routing and the three presses the HUD's controls report.
#include "battle/LayerGameVorlakField.h"

#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/input/Touch.h"

using namespace engine;

namespace {
// Null while no HUD is registered, before it is built or after the battle has gone; the touch
// handlers then drop the touch.
VorlakUI_ControlLayer* controls()
{
    VorlakUIManager* ui = GameVorlakSystem::vorlakUi;
    return ui ? ui->getControl() : nullptr;
}
} // namespace

void LayerGameVorlakField::onTouchesBegan(const std::vector<Touch*>& touches)
{
    VorlakUI_ControlLayer* c = controls();
    if (!c) return;
    for (Touch* t : touches) c->touchBegan(t, false);
}

void LayerGameVorlakField::onTouchesMoved(const std::vector<Touch*>& touches)
{
    VorlakUI_ControlLayer* c = controls();
    if (!c) return;
    // A sliding finger is a new press that arrives by moving; only the pad takes it.
    for (Touch* t : touches) c->touchBegan(t, true);
}

void LayerGameVorlakField::onTouchesEnded(const std::vector<Touch*>& touches)
{
    VorlakUI_ControlLayer* c = controls();
    if (!c) return;
    for (Touch* t : touches) c->touchEnded(t);
}

void LayerGameVorlakField::onTouchesCancelled(const std::vector<Touch*>& touches)
{
    onTouchesEnded(touches);
}

bool LayerGameVorlakField::onTouchBegan(Touch* touch)
{
    if (VorlakUI_ControlLayer* c = controls()) c->touchBegan(touch, false);
    // Claims the touch even without controls, since a refused touch would get no move or end
    // events.
    return true;
}

void LayerGameVorlakField::onTouchMoved(Touch* touch)
{
    if (VorlakUI_ControlLayer* c = controls()) c->touchMoved(touch);
}

void LayerGameVorlakField::onTouchEnded(Touch* touch)
{
    if (VorlakUI_ControlLayer* c = controls()) c->touchEnded(touch);
}

void LayerGameVorlakField::onTouchCancelled(Touch* touch)
{
    onTouchEnded(touch);
}

// Pressing the side the hero does not face turns him; pressing the side he faces may dash. Presses
// at 10.0 and 10.2 are 0.2 s apart, under 0.3, so the second dashes; at 10.4 it would only restart
// the count. A turn also sets the time, so turning and quickly tapping again dashes. A hero of
// type 1 never dashes.
void LayerGameVorlakField::pressedArrowButton(bool left, bool fromMove)
{
    if (!hero) return;
    const bool dashing = hero->getType() != 1;
    if (hero->isFlipX() == left) {
        // A finger sliding on the faced side is not a second tap: it leaves before the dash test
        // and before the time is refreshed.
        if (fromMove) return;
        if (dashing && pressNow() - lastArrowTime < kDashTapSeconds) hero->setDash();
    } else {
        hero->flipX(left);
    }
    if (dashing) lastArrowTime = pressNow();
}

void LayerGameVorlakField::pressedActionButton()
{
    if (hero) hero->action();
}

void LayerGameVorlakField::pressedSkillButton()
{
    // A running skill event blocks another one.
    if (!hero || skillEvent) return;
    VorlakPlayer* player = getPlayer();
    if (!player->lunchableSpecialSkill()) return;
    // The points are paid only once the world has agreed to stop for the cut-in.
    if (!GameVorlakSystem::director->stopRequest(STOP_SKILL_CUT_IN)) return;
    if (!player->specialInvoke()) {
        // The stop was already granted, so it must be withdrawn when the skill refuses; otherwise
        // the world would stay stopped with no cut-in to end it.
        GameVorlakSystem::director->stopDelete(STOP_SKILL_CUT_IN);
        return;
    }
    startCutIn();
}
