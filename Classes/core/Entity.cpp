/*
 * Defines the object manager pointer shared by all entities, initially null.
 */
#include "core/Entity.h"

VorlakObjectManager* Entity::objectManager = nullptr;
