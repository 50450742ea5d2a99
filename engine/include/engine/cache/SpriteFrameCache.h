#pragma once

#include <map>
#include <string>

namespace engine {

class SpriteFrame;
class Texture2D;

/// Sprite frames by name, filled from sprite-sheet plists (format in docs/formats.md).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();
    ~SpriteFrameCache();

    /// Loads every frame of the sheet; its page image is found beside the plist or by the name in it.
    /// False (and one log line) on a missing or broken sheet.
    bool addSpriteFramesWithFile(const std::string& plist);
    /// The same with the page texture given.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    bool isSheetLoaded(const std::string& plist) const;
    size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    std::map<std::string, SpriteFrame*> frames_;  // retained
    std::map<std::string, std::string> frameSheet_;  // frame name -> plist it came from
    std::map<std::string, bool> loadedSheets_;
};

} // namespace engine
