#pragma once

#include "Labeler.h"
#include "Output.h"

#include <json/json.h>

namespace assetgen {

// Writes a sprite sheet: every frame of every group drawn, shelf-packed into one page, plus its plist.
class SheetWriter {
public:
    SheetWriter(const Output& out, Labeler& labeler) : out_(out), labeler_(labeler) {}
    bool write(const Json::Value& entry);

private:
    void drawFrame(Canvas& c, int ox, int oy, int w, int h, const std::string& look, Rgba color, const std::string& label, int index, int count);

    const Output& out_;
    Labeler& labeler_;
};

}  // namespace assetgen
