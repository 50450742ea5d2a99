#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture2D;

/// One frame of a sprite-sheet plist as written in the file.
struct SheetFrameInfo {
    std::string name;
    Rect rect;              // upright size, origin top left of the page
    bool rotated = false;   // stored turned 90 degrees clockwise
    Point offset;           // trimmed centre from the untrimmed centre, y up
    Size sourceSize;        // untrimmed size
};

/// A parsed sprite-sheet plist: the page image name and its frames.
struct SpriteSheetInfo {
    std::string image;
    int width = 0, height = 0;  // page size when the file gives it
    std::vector<SheetFrameInfo> frames;
};

/// Sprite frames by name, filled from sprite-sheet plists (format in docs/formats.md).
/// Every frame of one page shares the page's texture object from the texture cache.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();
    ~SpriteFrameCache();

    /// Reads a sheet from bytes; false with `error` set when the bytes are not a usable sheet.
    static bool parseSheet(const void* data, size_t size, SpriteSheetInfo& out, std::string* error = nullptr);

    /// Loads every frame of the sheet; its page image is found beside the plist or by the name in it.
    /// False (and one log line) on a missing or broken sheet, which then adds no frame.
    /// A sheet already loaded is not read again.
    bool addSpriteFramesWithFile(const std::string& plist);
    /// The same with the page texture given.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    SpriteFrame* getSpriteFrameByName(const std::string& name) const { return spriteFrameByName(name); }
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    bool isSheetLoaded(const std::string& plist) const;
    size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool addSheet(const std::string& plist, Texture2D* texture);
    std::string sheetKey(const std::string& plist) const;
    void forget(const std::string& name);

    std::map<std::string, SpriteFrame*> frames_;     // retained
    std::map<std::string, std::string> frameSheet_;  // frame name -> sheet key it came from
    std::map<std::string, bool> loadedSheets_;       // by sheet key (the plist's full path)
};

} // namespace engine
