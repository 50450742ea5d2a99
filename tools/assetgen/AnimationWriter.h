#pragma once

#include "Output.h"

#include <json/json.h>

namespace assetgen {

// Writes a frame-animation list over frames of the sheets it names.
class AnimationWriter {
public:
    explicit AnimationWriter(const Output& out) : out_(out) {}
    bool write(const Json::Value& entry);

private:
    const Output& out_;
};

}  // namespace assetgen
