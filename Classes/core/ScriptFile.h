#pragma once

#include <cstddef>
#include <string>

namespace pugi {
class xml_document;
class xml_node;
}

/// Reading of the game's XML script assets: whole file through the engine's file utilities,
/// parsed from memory with the default options; a miss or a parse error is one log line.
class ScriptFile {
public:
    static bool loadXml(const char* name, pugi::xml_document& doc);
    /// Parses a buffer; `name` only labels the log line.
    static bool parseXml(const void* data, size_t size, pugi::xml_document& doc, const char* name);
    /// `atoi` without its overflow: leading blanks, a sign, digits; saturates; 0 without digits.
    static int toInt(const char* text);
    /// Truncates toward zero into int; NaN gives 0 and values out of range saturate.
    static int floatToInt(double value);
};
