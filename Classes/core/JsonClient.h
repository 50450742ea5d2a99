#pragma once

#include <json/json.h>

#include <cstddef>
#include <string>

/// Reads JSON files and buffers into values.
class JsonClient {
public:
    /// Reads the file (found through the search paths) into root; true when it parsed.
    static bool readJson(const char* path, Json::Value& root);
    /// Parses exactly those bytes (comments collected); never throws.
    static bool parseJson(const char* data, size_t size, Json::Value& root, std::string* error = nullptr);
    /// Indented text, one member per line.
    static std::string writeStyled(const Json::Value& root);
};
