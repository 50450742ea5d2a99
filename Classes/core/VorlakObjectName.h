#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

/// Three texts for one hero class.
struct CLASS_NAMES {
    char n[3][50] = {};
};

/// Display names from "scripts/objectName.json": hero classes, stats and names by id.
class VorlakObjectName {
public:
    static VorlakObjectName* sharedObjectName();
    /// Drops the table so the next sharedObjectName loads it again (tests).
    static void purgeSharedObjectName();

    void loadScript();
    /// Fills the tables from a parsed file; members of the wrong shape are skipped with a log line.
    void readNames(const Json::Value& root);
    /// The first text of a hero type's class names; empty outside 0-2.
    std::string getClassName(int type, int unused) const;
    /// The stat name at index; empty past the end.
    std::string getStatName(unsigned index) const;
    const std::map<int, std::string>& getNames() const { return names; }

private:
    std::map<int, std::string> names;
    CLASS_NAMES classNames[3];
    std::vector<std::string> statNames;
};
