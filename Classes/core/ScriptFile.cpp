/*
 * Reads script assets into XML documents and converts numbers without undefined overflow. loadXml
 * fetches the bytes and hands them to parseXml, which also serves buffers already in memory; both
 * return false on failure after logging it.
 */
#include "core/ScriptFile.h"

#include "engine/base/Macros.h"
#include "engine/files/FileUtils.h"

#include <pugixml.hpp>

#include <cctype>
#include <climits>
#include <cmath>
#include <vector>

bool ScriptFile::loadXml(const char* name, pugi::xml_document& doc)
{
    bool ok = false;
    std::vector<uint8_t> data = engine::FileUtils::getInstance()->getFileData(name, &ok);
    if (!ok) {
        ENGINE_LOG("%s: cannot be read; skipped", name);
        return false;
    }
    return parseXml(data.data(), data.size(), doc, name);
}

bool ScriptFile::parseXml(const void* data, size_t size, pugi::xml_document& doc, const char* name)
{
    pugi::xml_parse_result result = doc.load_buffer(data, size);
    if (!result) {
        ENGINE_LOG("%s: XML error at offset %lld (%s); skipped", name, static_cast<long long>(result.offset),
                   result.description());
        return false;
    }
    return true;
}

int ScriptFile::toInt(const char* text)
{
    if (!text)
        return 0;
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*text))) {
        // Capping at 2147483648 on each digit keeps long input from overflowing, yet leaves room
        // for INT_MIN: "-2147483648" converts exactly, while "2147483648" becomes INT_MAX.
        value = value * 10 + (*text++ - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

int ScriptFile::floatToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Both limits are tested before the cast, because casting an out-of-range double to int is
    // undefined; 3e9 gives INT_MAX and -2.9 gives -2.
    if (value >= 2147483647.0)
        return INT_MAX;
    if (value <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(value);
}
