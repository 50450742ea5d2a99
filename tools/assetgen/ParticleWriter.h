#pragma once

#include "Output.h"

#include <json/json.h>

#include <string>

namespace assetgen {

// Writes a particle emitter plist from a named preset and the entry's colours.
class ParticleWriter {
public:
    explicit ParticleWriter(const Output& out);
    bool write(const Json::Value& entry);

private:
    const Output& out_;
    std::string texture_;  // base64 PNG of a soft dot, shared by every emitter
};

}  // namespace assetgen
