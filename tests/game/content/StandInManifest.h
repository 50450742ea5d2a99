#pragma once

#include <json/json.h>

#include <string>
#include <vector>

// The stand-in content manifest (tools/assets/manifest.json) as the tests read it.
class StandInManifest {
public:
    static const StandInManifest& get();

    const Json::Value& root() const { return root_; }
    const Json::Value& entries() const { return root_["entries"]; }
    std::vector<const Json::Value*> ofKind(const std::string& kind) const;
    // Every name the manifest provides: files, frames, animations, skeleton variants, skins, slots.
    std::vector<std::string> providedNames() const;
    bool loaded() const { return entries().isArray() && entries().size() > 0; }

    static std::string sourceDir();
    static std::string resourceDir();

private:
    StandInManifest();
    Json::Value root_;
};
