/*
 * Collects fever cards in five slots and switches fever on and off. addCard fills a slot and
 * checks the set; the fifth different card empties the row and tells the battle field to start
 * fever. Ending takes two steps: feverEnd starts the fade, and endBgFadeOut restores the field
 * after the delay.
 */
#include "core/FeverCardCollector.h"

#include "core/ComponentSystem.h"
#include "core/GameVorlakSystem.h"
#include "battle/LayerGameVorlakField.h"
#include "objects/player/PlayerStatusList.h"
#include "objects/player/VorlakPlayer.h"

#include "Framework/DeviceConfig.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

#include <cstdio>

FeverCollector* FeverCollector::create()
{
    return engine::initAutoreleased(new FeverCollector(), [](FeverCollector* c) { return c->init(); });
}

FeverCollector::~FeverCollector()
{
    clear();
}

engine::Point FeverCollector::getPositionCard(int kind)
{
    // Slots are 46 design pixels apart: kind 0 sits at x 466 and kind 4 at 650.
    return engine::Point(DeviceConfig::relativePixel(466.0f + 46.0f * kind), DeviceConfig::relativePixel(598));
}

bool FeverCollector::hasCard(int kind) const
{
    return kind >= 0 && kind < CARD_KINDS && cards[kind] != nullptr;
}

int FeverCollector::cardCount() const
{
    int n = 0;
    for (engine::Sprite* card : cards)
        n += card ? 1 : 0;
    return n;
}

void FeverCollector::addCard(int kind)
{
    // A duplicate (or an unknown kind) would only flash and vanish; it is never made.
    if (kind < 0 || kind >= CARD_KINDS || cards[kind])
        return;
    char file[32];
    std::snprintf(file, sizeof file, "ui/card_%d.png", kind);
    engine::Sprite* card = engine::Sprite::create(file);
    if (!card)
        return;
    // The slot holds its own reference besides the parent's, so the pointer stays valid if the
    // card leaves the scene.
    card->retain();
    card->setPosition(getPositionCard(kind));
    addChild(card);
    cards[kind] = card;
    // This may empty all slots at once, including the one just filled.
    checkCollection();
}

void FeverCollector::checkCollection()
{
    if (cardCount() == CARD_KINDS)
        feverStart();
}

void FeverCollector::feverStart()
{
    // Taken by reference so that the release can empty the slot itself. The row is cleared before
    // the field is told, so fever begins with no cards held.
    for (engine::Sprite*& card : cards) {
        if (!card)
            continue;
        card->stopAllActions();
        card->removeFromParentAndCleanup(true);
        engine::safeRelease(card);
    }
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField)
        field->feverStart();
}

// The wake-up is timed on the field when there is one, otherwise on this layer.
void FeverCollector::feverEnd()
{
    auto wake = engine::Sequence::create(engine::DelayTime::create(FEVER_END_DELAY),
                                         engine::CallFunc::create(this, callfunc_selector(FeverCollector::endBgFadeOut)));
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField) {
        field->setFeverFadeout();
        field->runAction(wake);
    } else {
        runAction(wake);
    }
}

void FeverCollector::endBgFadeOut()
{
    // Enemies wake first, then the hero loses the fever protection. Each service is checked
    // because it may be gone when the delay ends.
    if (ComponentSystem* components = GameVorlakSystem::componentSystem)
        components->startFeverMode(false);
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField) {
        if (VorlakPlayer* hero = field->peekPlayer())
            hero->subStatus(PLAYER_STATUS::PLAYER_SPECIAL_PROTECT);
        field->setBgUpperColor(engine::Color3B(0, 0, 0), 0);
        field->showFerverMap(false);
        field->playBGMusic();
    }
}

// The card sprites are not detached from their parent here; feverStart does that.
void FeverCollector::clear()
{
    for (engine::Sprite*& card : cards)
        engine::safeRelease(card);
}
