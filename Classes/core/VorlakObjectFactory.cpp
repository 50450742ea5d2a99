#include "core/VorlakObjectFactory.h"

VorlakObjectFactory::VorlakObjectFactory(VorlakObjectManager* manager) : manager(manager) {}

std::string VorlakObjectFactory::skeletonJsonPath(const std::string& name, bool sharedByKind)
{
    std::string path = "skel/" + name + ".json";
    if (sharedByKind && name.size() >= 2)
        path.replace(path.size() - 7, 2, "01");
    return path;
}

std::string VorlakObjectFactory::skeletonAtlasPath(const std::string& name)
{
    return "skel/" + name + ".atlas";
}

bool VorlakObjectFactory::createPlayer(engine::Node*, VorlakPlayer*) { return false; }
bool VorlakObjectFactory::createMonster(engine::Node*, VorlakMonster*, const engine::Point&) { return false; }
bool VorlakObjectFactory::createObstacle(engine::Node*, VorlakObstacle*, const engine::Point&) { return false; }
bool VorlakObjectFactory::createSpecialmon(engine::Node*, VorlakSpecialmon*, const engine::Point&) { return false; }
bool VorlakObjectFactory::createItem(engine::Node*, VorlakItem*, int, const engine::Point&) { return false; }
bool VorlakObjectFactory::createProjectile(int, engine::Node*, VorlakProjectile*, const engine::Point&,
                                           const engine::Point&, int, int)
{
    return false;
}
void VorlakObjectFactory::arrangeRectSize(engine::Sprite*) {}
