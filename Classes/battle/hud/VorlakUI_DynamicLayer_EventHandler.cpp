/*
 * Holds the callbacks that end the dynamic layer's timed effects: the strike banner and boss
 * warning are taken off the HUD, and a landed card is passed to the fever collector. Being
 * reference-counted, the handler can outlive the layer while an action holds it, so owner is
 * tested before use.
 */
#include "battle/hud/VorlakUI_DynamicLayer_EventHandler.h"

#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/FeverCardCollector.h"
#include "core/GameVorlakSystem.h"
#include "objects/item/VorlakItemCard.h"

#include "engine/scene/Node.h"

using namespace engine;

VorlakUI_DynamicLayer_EventHandler* VorlakUI_DynamicLayer_EventHandler::create(VorlakUI_DynamicLayer* owner)
{
    auto* handler = new VorlakUI_DynamicLayer_EventHandler(owner);
    handler->autorelease();
    return handler;
}

void VorlakUI_DynamicLayer_EventHandler::strikeEnd(Node* node)
{
    if (!node) return;
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

void VorlakUI_DynamicLayer_EventHandler::bossAlertEnd(Node* node)
{
    if (!node) return;
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

void VorlakUI_DynamicLayer_EventHandler::arrivedCard(VorlakItemCard* card)
{
    // A card already marked for deletion is ignored, and SetWaitDelete below marks this one, so a
    // second call cannot add it twice.
    if (!card || card->getWaitDelete()) return;
    VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect;
    if (RECYCLE_PARTICLE_INFO* trail = card->getParticle()) {
        // The sheets free the record with its system.
        card->setParticle(nullptr);
        if (effects) effects->removeParticleEffect(nullptr, trail);
    }
    Node* body = card->getBodyNode();
    if (effects && body) effects->playParticle(PARTICLE_CARD_INSERT, body->getPosition(), false);
    card->SetWaitDelete();
    if (owner)
        if (FeverCollector* slots = owner->getFeverCollector()) slots->addCard(card->getCardIDX());
}
