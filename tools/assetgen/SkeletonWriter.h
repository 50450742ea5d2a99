#pragma once

#include "Labeler.h"
#include "Output.h"

#include <json/json.h>

#include <string>
#include <vector>

namespace assetgen {

// Writes a skeleton JSON for a rig, and for each variant name an atlas with its page in that variant's colours.
class SkeletonWriter {
public:
    SkeletonWriter(const Output& out, Labeler& labeler, const Json::Value& rigs) : out_(out), labeler_(labeler), rigs_(rigs) {}
    bool write(const Json::Value& entry);

    struct Region {
        std::string name, shape;
        int w, h;
        Rgba color;
        int x = 0, y = 0;
    };

private:
    Json::Value heroSkeleton(const std::string& hero, const Json::Value& rig, std::vector<Region>& regions, Rgba base) const;
    Json::Value creatureSkeleton(const std::string& rigName, const Json::Value& rig, std::vector<Region>& regions, Rgba base) const;
    bool writeAtlas(const std::string& variant, std::vector<Region> regions, const std::string& label) const;

    const Output& out_;
    Labeler& labeler_;
    const Json::Value& rigs_;
};

}  // namespace assetgen
