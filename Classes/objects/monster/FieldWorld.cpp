/*
 * Hands out the installed world if there is one, else a single game world built on the first get.
 */
#include "objects/monster/FieldWorld.h"

#include "objects/monster/GameFieldWorld.h"

namespace {
FieldWorld* installed = nullptr;  // not owned
}

FieldWorld& FieldWorld::get()
{
    static GameFieldWorld game;
    return installed ? *installed : game;
}

void FieldWorld::install(FieldWorld* world)
{
    installed = world;
}
