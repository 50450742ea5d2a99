#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteBatchNode.h"

#include <map>
#include <string>

namespace engine {
class Sprite;
}

/// Sprite sheets of one family (prefix + key + ".plist" / ".png"), loaded on first use and held until cleared.
class SheetRegistry {
public:
    explicit SheetRegistry(std::string prefix) : prefix(std::move(prefix)) {}

    /// The sheet of that key, loading it the first time; `created` tells whether this call loaded it.
    engine::SpriteBatchNode* getBatchNode(const std::string& key, bool& created);
    /// The sheet of that key if it is loaded, else null.
    engine::SpriteBatchNode* findBatchNode(const std::string& key) const;
    void clear() { sheets.clear(); }
    size_t size() const { return sheets.size(); }

    /// A new sprite of the key's first frame (prefix + key + "_1") retained for the caller; null (one log line)
    /// when the frame is missing.
    engine::Sprite* retainedFirstFrame(const std::string& key) const { return retainedSprite(prefix + key + "_1"); }
    /// A new sprite of that frame retained for the caller; null (one log line) when the frame is missing.
    static engine::Sprite* retainedSprite(const std::string& frameName);

private:
    std::string prefix;
    // Held, so a sheet that the scene drops is never reached through a stale pointer.
    std::map<std::string, engine::RefPtr<engine::SpriteBatchNode>> sheets;
};
