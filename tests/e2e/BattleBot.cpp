/*
 * Plays a battle by turning what it sees in the scene into touches, paced by the caller's frame
 * number. The shop is looked at first on each call, because that sets the flag deciding whether
 * steering runs at all. Steering, skill and shop use separate finger numbers.
 */
#include "BattleBot.h"
#include "WorldPoint.h"

#include "battle/LayerGameVorlakField.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/panels/LayerPlayShop.h"
#include "core/GameVorlakSystem.h"
#include "core/NPCSpawnManager.h"
#include "objects/VorlakFieldObject.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/director/Director.h"
#include "engine/input/MenuItemImage.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kSkillPoints = 2;    // the hero's SP stat
constexpr int kFullSkill = 100;
constexpr float kDeadZone = 5;     // closer than this the hero keeps its facing

// Searches the running scene with an explicit stack; null when no shop is open. The last child
// pushed is looked at first.
LayerPlayShop* openShop()
{
    Scene* scene = Director::getInstance()->getRunningScene();
    std::vector<Node*> open{scene};
    while (!open.empty()) {
        Node* n = open.back();
        open.pop_back();
        if (auto* shop = dynamic_cast<LayerPlayShop*>(n)) return shop;
        for (Node* c : n->getChildren()) open.push_back(c);
    }
    return nullptr;
}

} // namespace

void BattleBot::tap(const Point& at, int finger)
{
    TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
    touches->touchesBegan({{finger, at}});
    touches->touchesEnded({{finger, at}});
}

void BattleBot::play(LayerGameVorlakField& field, int frame)
{
    shop(frame);
    if (!inShop_) steer(field, frame);
}

void BattleBot::steer(LayerGameVorlakField& field, int frame)
{
    VorlakPlayer* hero = field.peekPlayer();
    VorlakUI_ControlLayer* controls = GameVorlakSystem::vorlakUi ? GameVorlakSystem::vorlakUi->getControl() : nullptr;
    if (!hero || !controls || !controls->isUIOpened() || controls->isStopped() || frame % 6 != 0) return;
    const float x = hero->getBoundingBox().getMidX();
    float nearest = 0;
    bool any = false;
    for (const auto& [id, monster] : GameVorlakSystem::npcSpawnManager->getObjects()) {
        const float dx = monster->getBoundingBox().getMidX() - x;
        // Compares sizes but keeps the sign, which gives the side. With the hero at 300 and
        // monsters at 250 and 380, the distances are -50 and 80, so -50 wins and the hero should
        // face left. The first monster is taken unconditionally, since the initial 0 would beat
        // every distance.
        if (!any || std::abs(dx) < std::abs(nearest)) nearest = dx;
        any = true;
    }
    // Nothing to fight: walk on to the right, where the next map is.
    const bool wantLeft = any ? nearest < 0 : false;
    // Taps only when the facing has to change. A monster 3 units away lies inside the dead zone
    // and causes no turn.
    if ((!any || std::abs(nearest) > kDeadZone) && wantLeft != hero->isFlipX())
        tap(worldPointOf(wantLeft ? controls->getLeftPadDefault() : controls->getRightPadDefault()), 5);
    // 60 is a multiple of the 6 tested above, so this frame is never filtered out there.
    if (any && frame % 60 == 0 && hero->getStat(kSkillPoints) >= kFullSkill) tap(worldPointOf(controls->getSkillDefault()), 6);
}

void BattleBot::shop(int frame)
{
    LayerPlayShop* shop = openShop();
    if (!shop) {
        inShop_ = false;
        return;
    }
    // Entered once per visit, when a shop first appears; the step restarts and the visit is
    // counted.
    if (!inShop_) {
        inShop_ = true;
        shopStep_ = 0;
        ++shopVisits_;
    }
    if (shop->isShuffling() || frame % 30 != 0) return;
    // The step advances even if there is no buy item to tap, so the bot cannot get stuck. For a
    // shop first seen at frame 95 and not shuffling, frame 120 picks the slot, 150 buys, 180 taps
    // the exit, and 210 taps it again if the shop is still open.
    switch (shopStep_++) {
    case 0: tap(shop->convertToWorldSpace(shop->slotCentre(LayerPlayShop::kMeatSlot)), 7); break;
    case 1:
        if (MenuItemImage* buy = shop->getBuyItem()) tap(worldPointOf(buy), 7);
        break;
    default: tap(shop->convertToWorldSpace(shop->exitCentre()), 7); break;
    }
}
