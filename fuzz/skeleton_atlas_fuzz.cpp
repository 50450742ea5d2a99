// Feeds bytes to the atlas reader, then binds a fixed skeleton's regions against what it produced.
#include "skeleton/Atlas.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
// Two slots on different bones ask for regions "a" and "b", so the lookup runs twice against the
// fuzzed atlas. Bone "b" is a rotated child of the root, which gives the world transform a parent
// to combine with.
const char* kJson = R"({"bones": [{"name": "root"}, {"name": "b", "parent": "root", "rotation": 30}],
  "slots": [{"name": "s", "bone": "b", "attachment": "a"}, {"name": "t", "bone": "root", "attachment": "b"}],
  "skins": {"default": {"s": {"a": {"width": 10, "height": 20}}, "t": {"b": {"width": 5, "height": 5}}}}})";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    auto atlas = skeleton::Atlas::parse(std::string(reinterpret_cast<const char*>(bytes), size), "fuzz.atlas");
    if (!atlas) return 0;
    auto data = skeleton::SkeletonJson::parse(kJson, atlas, 1.0f, "fuzz.json");
    // The JSON is constant, so what varies from run to run is the atlas the regions are bound to.
    if (data) {
        skeleton::Skeleton sk(data);
        sk.updateWorldTransform();
    }
    return 0;
}
