#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace skeleton {

class Atlas;
class SkeletonData;

/// Parsed atlases by file and skeleton data by (JSON file, atlas file, scale), found through the
/// engine's search paths; monsters spawn often, so each pair is read once.
class SkeletonCache {
public:
    static SkeletonCache* getInstance();
    static void destroyInstance();

    /// Null (logged) when either file is missing or broken.
    std::shared_ptr<const SkeletonData> getSkeletonData(const std::string& jsonPath, const std::string& atlasPath,
                                                        float scale);
    std::shared_ptr<const Atlas> getAtlas(const std::string& atlasPath);
    void clear();
    size_t skeletonCount() const { return skeletons_.size(); }
    size_t atlasCount() const { return atlases_.size(); }

private:
    SkeletonCache() = default;
    std::map<std::string, std::shared_ptr<const Atlas>> atlases_;  // by full path
    std::map<std::tuple<std::string, std::string, float>, std::shared_ptr<const SkeletonData>> skeletons_;
};

} // namespace skeleton
