#pragma once

#include "Labeler.h"
#include "Output.h"

#include <json/json.h>

#include <string>

namespace assetgen {

// Writes a text .fnt bitmap font and its page, rendered from the TTF.
class FontWriter {
public:
    FontWriter(const Output& out, Labeler& labeler, std::string extraGlyphs)
        : out_(out), labeler_(labeler), extra_(std::move(extraGlyphs)) {}
    bool write(const Json::Value& entry);

    static std::vector<Uint32> decodeUtf8(const std::string& s);

private:
    const Output& out_;
    Labeler& labeler_;
    std::string extra_;
};

}  // namespace assetgen
