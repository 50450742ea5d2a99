#pragma once

#include "Output.h"

#include <json/json.h>

#include <string>

namespace assetgen {

// Copies a system CJK font into the resources under the name the game asks for.
class TtfWriter {
public:
    explicit TtfWriter(const Output& out) : out_(out) {}
    bool write(const Json::Value& entry);
    static std::string findSource(const Json::Value& entry);

private:
    const Output& out_;
};

}  // namespace assetgen
