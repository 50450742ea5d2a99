/*
 * Turns random draws into touch and key events and hands them straight to the engine's
 * dispatchers. Each act() picks a finger and a roll from 0 to 99, and the two decide the event.
 * The down_ and at_ arrays carry state between calls: a finger begins only while up, and moves,
 * ends or cancels only while down, at its remembered point. liftAll() closes whatever presses
 * remain.
 */
#include "TouchMonkey.h"

#include "Framework/ButtonLayer.h"

#include "engine/scene/Sprite.h"

#include "engine/director/Director.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

#include <vector>

using namespace engine;

namespace {

constexpr float kWidth = 1136, kHeight = 640;
// Button ids the screens register: small ones, the lobby's slots and the popups' closers.
constexpr int kProbedIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 100, 200, 300, 400, 500, 600,
                              700, 800, 900, 1000, 1100};

TouchDispatcher* touches()
{
    return Director::getInstance()->getTouchDispatcher();
}

bool shown(const Node* n)
{
    // One hidden ancestor hides the node, so the whole parent chain is checked. A null node counts
    // as shown, so callers test for null first.
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

} // namespace

Point TouchMonkey::anywhere()
{
    if (focused_)
        return Point(std::uniform_real_distribution<float>(focus_.getMinX(), focus_.getMaxX())(rng_),
                     std::uniform_real_distribution<float>(focus_.getMinY(), focus_.getMaxY())(rng_));
    // A little beyond the edges too: fingers slide off the screen.
    return Point(std::uniform_real_distribution<float>(-20, kWidth + 20)(rng_),
                 std::uniform_real_distribution<float>(-20, kHeight + 20)(rng_));
}

Point TouchMonkey::onAButton()
{
    if (focused_) return anywhere();
    std::vector<Point> targets;
    std::vector<Node*> open;
    if (Scene* s = Director::getInstance()->getRunningScene()) open.push_back(s);
    // Walks the scene tree with an explicit stack. Without a running scene it starts empty, and
    // the press falls back to anywhere().
    while (!open.empty()) {
        Node* n = open.back();
        open.pop_back();
        if (auto* layer = dynamic_cast<ButtonLayer*>(n); layer && shown(layer)) {
            for (int id : kProbedIds) {
                ButtonLayerBtn* btn = layer->getBtn(id);
                if (!btn || !btn->normalSprite || !shown(btn->normalSprite)) continue;
                Point local;
                layer->getBtnPosition(id, local);
                targets.push_back(layer->convertToWorldSpace(local));
            }
        }
        for (Node* c : n->getChildren()) open.push_back(c);
    }
    // pick() needs at least one choice: with zero targets its range would be 0 to -1.
    if (targets.empty()) return anywhere();
    return targets[static_cast<size_t>(pick(static_cast<int>(targets.size())))];
}

void TouchMonkey::typeSomething()
{
    IMEDispatcher* ime = IMEDispatcher::getInstance();
    if (!ime->getAttachedDelegate()) return;
    static const char* const kKeys[] = {"a", "Z", "7", " ", "\n", "김", "さ", "\xff", "abcdefghijklmnop", "\t"};
    if (pick(4) == 0)
        ime->dispatchDeleteBackward();
    else {
        const char* key = kKeys[pick(static_cast<int>(std::size(kKeys)))];
        ime->dispatchInsertText(key, std::char_traits<char>::length(key));
    }
}

int TouchMonkey::act()
{
    // Counts calls, even one that types nothing for want of a focused field, so a loop waiting on
    // events() still ends.
    ++events_;
    const int finger = pick(kFingers);
    const int roll = pick(100);
    if (roll < 5) {
        typeSomething();
    } else if (!down_[finger]) {
        if (roll < 15) {
            // Two fingers landing in one event.
            const int other = (finger + 1) % kFingers;
            // If the neighbour is already down, control falls through to the single press below,
            // where a roll under 15 also aims at a button.
            if (!down_[other]) {
                at_[finger] = onAButton();
                at_[other] = anywhere();
                down_[finger] = down_[other] = true;
                touches()->touchesBegan({{finger, at_[finger]}, {other, at_[other]}});
                return pick(3);
            }
        }
        at_[finger] = roll < 60 ? onAButton() : anywhere();
        down_[finger] = true;
        touches()->touchesBegan({{finger, at_[finger]}});
    } else if (roll < 50) {
        // Half the moves shift by -30 to 30 on each axis, the others jump.
        at_[finger] = pick(2) ? at_[finger] + Point(float(pick(61) - 30), float(pick(61) - 30)) : anywhere();
        touches()->touchesMoved({{finger, at_[finger]}});
    } else if (roll < 90) {
        down_[finger] = false;
        touches()->touchesEnded({{finger, at_[finger]}});
    } else {
        down_[finger] = false;
        touches()->touchesCancelled({{finger, at_[finger]}});
    }
    // Zero lets the next event come before another frame is stepped.
    return pick(4);
}

void TouchMonkey::liftAll()
{
    for (int f = 0; f < kFingers; ++f)
        if (down_[f]) {
            // Clearing the flag makes a second call send nothing.
            down_[f] = false;
            touches()->touchesCancelled({{f, at_[f]}});
        }
}
