#pragma once

#include "Labeler.h"
#include "Output.h"

#include <json/json.h>

namespace assetgen {

// Writes one stand-in picture: a coloured shape by its look with a short label.
class ImageWriter {
public:
    ImageWriter(const Output& out, Labeler& labeler) : out_(out), labeler_(labeler) {}
    bool write(const Json::Value& entry);
    // Draws a picture of the given look into an existing canvas area (sheets reuse it).
    void draw(Canvas& c, const std::string& look, Rgba color, const std::string& label, int groundTop);

private:
    const Output& out_;
    Labeler& labeler_;
};

}  // namespace assetgen
