/*
 * Reads the manifest once and answers the tests' questions about it: entries of one kind, and the
 * flat list of names that content code may ask for. The constructor parses the JSON into a single
 * tree, and the other methods derive their results from that tree on each call. The folders come
 * from macros set by the build.
 */
#include "StandInManifest.h"

#include <fstream>

std::string StandInManifest::sourceDir() { return VORLAK_TEST_SOURCE_DIR; }
std::string StandInManifest::resourceDir() { return VORLAK_TEST_RESOURCE_DIR; }

StandInManifest::StandInManifest() {
    std::ifstream in(sourceDir() + "/tools/assets/manifest.json", std::ios::binary);
    Json::CharReaderBuilder rb;
    std::string errors;
    // Any failure leaves a null value, never a half-read tree, so loaded() returns false.
    if (!in || !Json::parseFromStream(rb, in, &root_, &errors)) root_ = Json::Value();
}

const StandInManifest& StandInManifest::get() {
    // Built on the first call and kept until the program ends, so references and pointers into its
    // tree stay valid for the tests.
    static const StandInManifest m;
    return m;
}

std::vector<const Json::Value*> StandInManifest::ofKind(const std::string& kind) const {
    std::vector<const Json::Value*> out;
    for (const Json::Value& e : entries())
        if (e["kind"].asString() == kind) out.push_back(&e);
    return out;
}

std::vector<std::string> StandInManifest::providedNames() const {
    std::vector<std::string> names;
    for (const Json::Value& e : entries()) {
        const std::string kind = e["kind"].asString();
        // The same name may be pushed more than once, for instance when entries share a rig;
        // nothing here removes duplicates.
        names.push_back(e["path"].asString());
        if (e.isMember("image")) names.push_back(e["image"].asString());
        if (e.isMember("page")) names.push_back(e["page"].asString());
        if (kind == "sheet")
            for (const Json::Value& g : e["groups"])
                for (int i = 1; i <= g["count"].asInt(); ++i) names.push_back(g["name"].asString() + "_" + std::to_string(i));
        if (kind == "animations") {
            const std::string p = e["path"].asString();
            // Drops the six characters of ".plist", so "fx/boom.plist" is also offered as
            // "fx/boom".
            names.push_back(p.substr(0, p.size() - 6));  // the game asks by path without ".plist"
            for (const Json::Value& a : e["animations"]) names.push_back(a["name"].asString());
        }
        if (kind == "skeleton") {
            for (const Json::Value& v : e["atlases"]) {
                // A variant is offered bare, as an atlas and as a picture, because code may spell
                // out any of the three forms.
                names.push_back(v.asString());
                names.push_back("skel/" + v.asString() + ".atlas");
                names.push_back("skel/" + v.asString() + ".png");
            }
            const Json::Value& rig = root_["rigs"][e["rig"].asString()];
            for (const char* list : {"animations", "bodySlots", "weaponSlots", "skins"})
                for (const Json::Value& n : rig[list]) names.push_back(n.asString());
        }
    }
    return names;
}
