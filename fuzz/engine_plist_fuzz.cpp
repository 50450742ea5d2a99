// Feeds arbitrary bytes to the plist readers of sprite sheets, frame animations and particles.
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/particles/ParticleSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    engine::SpriteSheetInfo sheet;
    engine::SpriteFrameCache::parseSheet(data, size, sheet, &error);
    engine::AnimationListInfo animations;
    engine::AnimationCache::parseAnimationList(data, size, animations, &error);
    engine::ParticleConfig particles;
    engine::ParticleSystem::parseConfig(data, size, particles, &error);
    return 0;
}
