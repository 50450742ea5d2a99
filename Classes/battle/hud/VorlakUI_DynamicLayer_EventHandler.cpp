#include "battle/hud/VorlakUI_DynamicLayer_EventHandler.h"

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

void VorlakUI_DynamicLayer_EventHandler::arrivedCard(VorlakItemCard*) {}
