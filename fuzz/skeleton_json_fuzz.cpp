// Feeds bytes to the skeleton JSON reader, then poses every animation it produced.
#include "skeleton/AnimationState.h"
#include "skeleton/Atlas.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
// Region "a" is plain, while "b" is rotated and trimmed, 8 wide out of an original 20, so input
// naming either one reaches a different kind of region.
const char* kAtlas = "page id=0 file=\"p.png\" width=64 height=64\n"
                     "region name=\"a\" page=0 x=0 y=0 width=16 height=16\n"
                     "region name=\"b\" page=0 x=16 y=0 width=8 height=16 rotated=true offsetX=2 origWidth=20\n";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    // Parsed on the first run and shared by the later ones, as only the skeleton JSON varies.
    static const std::shared_ptr<const skeleton::Atlas> atlas = skeleton::Atlas::parse(kAtlas, "fuzz.atlas");
    auto data = skeleton::SkeletonJson::parse(std::string(reinterpret_cast<const char*>(bytes), size), atlas, 1.0f,
                                              "fuzz.json");
    if (!data) return 0;
    skeleton::Skeleton sk(data);
    skeleton::AnimationState state(data);
    for (const skeleton::Animation& a : data->animations) {
        state.setAnimation(a.name, true);
        // The steps run from no time at all to a jump of 10, each followed by a full pose. State
        // and skeleton are reused, so every animation after the first starts from what the
        // previous one left.
        for (float dt : {0.0f, 0.1f, 1.0f, 10.0f}) {
            state.update(dt);
            state.apply(sk);
            sk.updateWorldTransform();
        }
    }
    for (const skeleton::SkinData& skin : data->skins) sk.setSkin(skin.name);
    return 0;
}
