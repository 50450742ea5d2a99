/*
 * Turns one JSON entry into a plist holding a sheet array and a dictionary of animations keyed by
 * name, then hands the text to Output.
 */
#include "AnimationWriter.h"

#include "Plist.h"

namespace assetgen {

bool AnimationWriter::write(const Json::Value& e) {
    Plist p;
    p.key("sheets").beginArray();
    for (const Json::Value& s : e["sheets"]) p.string(s.asString());
    p.endArray();
    p.key("animations").beginDict();
    for (const Json::Value& a : e["animations"]) {
        p.key(a["name"].asString()).beginDict();
        p.key("frames").beginArray();
        for (const Json::Value& f : a["frames"]) p.string(f.asString());
        p.endArray();
        // When the entry leaves them out, the delay is 0.1, the loop count 1 and the restore flag
        // false.
        p.key("delayPerUnit").real(a.get("delayPerUnit", 0.1).asDouble());
        p.key("loops").integer(a.get("loops", 1).asInt());
        p.key("restoreOriginalFrame").boolean(a.get("restoreOriginalFrame", false).asBool());
        p.endDict();
    }
    p.endDict();
    return out_.writeText(e["path"].asString(), p.finish());
}

}  // namespace assetgen
