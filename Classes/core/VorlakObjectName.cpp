/*
 * Holds the display names read from one JSON file: class texts by hero type, stat names by
 * position and object names by number. The shared instance loads the file when first asked for and
 * keeps the result until it is purged. Each of the three sections is checked on its own, so a
 * malformed one is logged and skipped while the others still load.
 */
#include "core/VorlakObjectName.h"

#include "core/JsonClient.h"
#include "core/ScriptFile.h"

#include "engine/base/Macros.h"

#include <cstring>

namespace {

const char* const kNameFile = "scripts/objectName.json";

VorlakObjectName* gSharedObjectName = nullptr;

/// Element 0 of an array member, when it is an object.
const Json::Value* firstObject(const Json::Value& root, const char* key)
{
    // A missing key yields a null value and is passed over without a log line. The root must be an
    // object, which readNames checks before calling.
    const Json::Value& v = root[key];
    if (v.isNull())
        return nullptr;
    if (!v.isArray() || v.empty() || !v[0].isObject()) {
        ENGINE_LOG("%s: \"%s\" is not an array holding an object; skipped", kNameFile, key);
        return nullptr;
    }
    return &v[0];
}

} // namespace

VorlakObjectName* VorlakObjectName::sharedObjectName()
{
    // The file is read once per instance: if that fails, the names stay empty until a purge and a
    // new request.
    if (!gSharedObjectName) {
        gSharedObjectName = new VorlakObjectName();
        gSharedObjectName->loadScript();
    }
    return gSharedObjectName;
}

// Pointers obtained earlier are invalid after this; the next sharedObjectName call builds and
// loads a new instance.
void VorlakObjectName::purgeSharedObjectName()
{
    delete gSharedObjectName;
    gSharedObjectName = nullptr;
}

void VorlakObjectName::loadScript()
{
    Json::Value root;
    if (!JsonClient::readJson(kNameFile, root))
        return;
    readNames(root);
}

void VorlakObjectName::readNames(const Json::Value& root)
{
    if (!root.isObject()) {
        ENGINE_LOG("%s: not a JSON object; skipped", kNameFile);
        return;
    }
    if (const Json::Value* classes = firstObject(root, "class")) {
        static const char* const kTypes[] = {"0", "1", "2"};
        for (int t = 0; t < 3; ++t) {
            const Json::Value& texts = (*classes)[kTypes[t]];
            if (texts.isNull())
                continue;
            if (!texts.isArray()) {
                ENGINE_LOG("%s: class \"%s\" is not an array; skipped", kNameFile, kTypes[t]);
                continue;
            }
            for (Json::ArrayIndex i = 0; i < 3; ++i) {
                char* dst = classNames[t].n[i];
                // Zeroing first and copying at most size - 1 bytes keeps the text terminated;
                // longer text is cut, and a missing or non-string one leaves an empty name.
                std::memset(dst, 0, sizeof classNames[t].n[i]);
                if (i < texts.size() && texts[i].isString()) {
                    std::string text = texts[i].asString();
                    std::strncpy(dst, text.c_str(), sizeof classNames[t].n[i] - 1);
                }
            }
        }
    }
    const Json::Value& stats = root["stats"];
    if (stats.isArray()) {
        for (const Json::Value& s : stats) {
            // A skipped entry leaves no gap, so later names move down: "HP", 5, "SP" puts "SP" at
            // index 1.
            if (s.isString())
                statNames.push_back(s.asString());
            else
                ENGINE_LOG("%s: a stat name is not a string; skipped", kNameFile);
        }
    } else if (!stats.isNull()) {
        ENGINE_LOG("%s: \"stats\" is not an array; skipped", kNameFile);
    }
    if (const Json::Value* byId = firstObject(root, "name")) {
        for (const std::string& key : byId->getMemberNames()) {
            const Json::Value& text = (*byId)[key];
            if (!text.isString()) {
                ENGINE_LOG("%s: name %s is not a string; skipped", kNameFile, key.c_str());
                continue;
            }
            // emplace keeps the first name when two keys convert to the same number.
            names.emplace(ScriptFile::toInt(key.c_str()), text.asString());
        }
    }
}

// Returns the first of the three stored texts, or an empty string for a type outside 0 to 2.
std::string VorlakObjectName::getClassName(int type, int unused) const
{
    if (type < 0 || type > 2)
        return std::string();
    return classNames[type].n[0];
}

std::string VorlakObjectName::getStatName(unsigned index) const
{
    // The index is unsigned, so this one comparison covers the whole range; anything past the end
    // gives an empty string.
    return index < statNames.size() ? statNames[index] : std::string();
}
