/*
 * Loads sprite sheets described by property lists and hands out their frames by name. parseSheet
 * turns the bytes into plain frame records without touching the cache; addSheet then finds the
 * page texture, checks each frame against it, and only after that creates and stores the frames,
 * so a sheet goes in whole or not at all. Three maps share the state: the retained frames, the
 * sheet each frame came from, and the sheets already loaded. The last two are tied together by the
 * key from sheetKey, which adding, querying and removing a sheet all go through.
 */
#include "engine/cache/SpriteFrameCache.h"

#include "engine/base/Macros.h"
#include "engine/cache/PlistValue.h"
#include "engine/cache/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"

#include <cmath>
#include <filesystem>

namespace engine {

namespace {
SpriteFrameCache* gFrameCache = nullptr;

// Pixel coordinates beyond this are hostile input, not content.
constexpr double kMaxPixels = 1 << 16;

// Returns false, with error filled in, when the frame has to be refused. A missing or non-numeric
// optional value returns true and leaves out untouched, so the caller's preset stands. An optional
// number that is present but out of range still fails.
bool readInt(const PlistValue& d, const char* key, double lo, int& out, bool required, std::string& error,
             const std::string& frame)
{
    const PlistValue* v = d.find(key);
    if (!v || !v->isNumber()) {
        if (required) error = "frame \"" + frame + "\" has no " + key;
        return !required;
    }
    // Rounding down comes before the range check: a "w" of 0.5 becomes 0 and fails its lower limit
    // of 1, and an "x" of -0.5 becomes -1 and fails its limit of 0.
    double n = std::floor(v->asNumber());
    if (n < lo || n > kMaxPixels) {
        error = "frame \"" + frame + "\" has " + key + " out of range";
        return false;
    }
    out = int(n);
    return true;
}
} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    if (!gFrameCache) gFrameCache = new SpriteFrameCache();
    return gFrameCache;
}

void SpriteFrameCache::destroyInstance()
{
    delete gFrameCache;
    gFrameCache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache()
{
    removeSpriteFrames();
}

bool SpriteFrameCache::parseSheet(const void* data, size_t size, SpriteSheetInfo& out, std::string* error)
{
    std::string err;
    out = SpriteSheetInfo();
    PlistValue root = PlistValue::parse(data, size, &err);
    // Each failure exit goes through here and empties out again, so a caller never sees the frames
    // read before the broken one. The error pointer may be null.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        out = SpriteSheetInfo();
        return false;
    };
    if (root.isNone()) return fail(err);
    const PlistValue* frames = root.find("frames");
    const PlistValue* meta = root.find("metadata");
    if (!frames || !frames->isDict()) return fail("no \"frames\" dictionary");
    if (!meta || !meta->isDict() || meta->stringFor("image").empty()) return fail("no \"metadata\" image");
    out.image = meta->stringFor("image");
    double pw = meta->numberFor("width", 0), ph = meta->numberFor("height", 0);
    // A bad page size does not fail the sheet: missing, zero, negative or above 65536 all become
    // 0. The bounds check in addSheet uses the real texture's size instead.
    out.width = pw > 0 && pw <= kMaxPixels ? int(pw) : 0;
    out.height = ph > 0 && ph <= kMaxPixels ? int(ph) : 0;

    for (size_t i = 0; i < frames->keys().size(); ++i) {
        // Keys and items are parallel lists: index i gives both the frame's name and its
        // dictionary.
        const std::string& name = frames->keys()[i];
        const PlistValue& d = frames->items()[i];
        if (!d.isDict()) return fail("frame \"" + name + "\" is not a dictionary");
        int x = 0, y = 0, w = 0, h = 0;
        if (!readInt(d, "x", 0, x, true, err, name) || !readInt(d, "y", 0, y, true, err, name) ||
            !readInt(d, "w", 1, w, true, err, name) || !readInt(d, "h", 1, h, true, err, name))
            return fail(err);
        // Preset to the frame's own size, so a 40x30 frame without "sourceW" and "sourceH" gets a
        // source size of 40x30.
        int sw = w, sh = h;
        if (!readInt(d, "sourceW", 1, sw, false, err, name) || !readInt(d, "sourceH", 1, sh, false, err, name))
            return fail(err);
        double ox = d.numberFor("offsetX", 0), oy = d.numberFor("offsetY", 0);
        // Offsets may be negative, so the limit applies to their magnitude. Unlike the sizes they
        // are not rounded and keep their fractions.
        if (std::fabs(ox) > kMaxPixels || std::fabs(oy) > kMaxPixels) return fail("frame \"" + name + "\" offset out of range");
        SheetFrameInfo f;
        f.name = name;
        f.rect = Rect(float(x), float(y), float(w), float(h));
        f.rotated = d.boolFor("rotated", false);
        f.offset = Point(float(ox), float(oy));
        f.sourceSize = Size(float(sw), float(sh));
        out.frames.push_back(std::move(f));
    }
    if (error) error->clear();
    return true;
}

// Different spellings that lead to the same file share one key once the path is normalized, for
// example "ui/../hud.plist" and "hud.plist". A name that is not found serves as its own key.
std::string SpriteFrameCache::sheetKey(const std::string& plist) const
{
    std::string path = FileUtils::getInstance()->findFile(plist);
    return path.empty() ? plist : std::filesystem::path(path).lexically_normal().string();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addSheet(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture)
{
    return addSheet(plist, texture);
}

bool SpriteFrameCache::addSheet(const std::string& plist, Texture2D* texture)
{
    FileUtils* fu = FileUtils::getInstance();
    const std::string key = sheetKey(plist);
    // An already loaded sheet counts as success without being read again; a texture passed along
    // with it is then ignored.
    if (loadedSheets_.count(key)) return true;

    bool ok = false;
    std::vector<uint8_t> bytes = fu->getFileData(plist, &ok);
    if (!ok) {
        ENGINE_LOG("sprite sheet \"%s\" could not be read; no frames added", plist.c_str());
        return false;
    }
    SpriteSheetInfo sheet;
    std::string error;
    if (!parseSheet(bytes.data(), bytes.size(), sheet, &error)) {
        ENGINE_LOG("sprite sheet \"%s\" is broken (%s); no frames added", plist.c_str(), error.c_str());
        return false;
    }
    // A texture from the caller takes the place of the image named in the sheet. Otherwise the
    // image name is resolved relative to the sheet's own path, which is what key holds here.
    if (!texture) {
        std::string imagePath = fu->fullPathFromRelativeFile(sheet.image, key);
        texture = TextureCache::getInstance()->addImage(imagePath);
        if (!texture) {
            ENGINE_LOG("sprite sheet \"%s\": page image \"%s\" could not be loaded; no frames added", plist.c_str(),
                       sheet.image.c_str());
            return false;
        }
    }
    const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
    for (const SheetFrameInfo& f : sheet.frames) {
        // The rect keeps the upright size, but a rotated frame lies on its side in the page, so
        // width and height swap. A rotated 40x100 frame at x 200 reaches to x 300 and is refused
        // on a page 256 wide, while upright it would end at 240.
        float usedW = f.rotated ? f.rect.size.height : f.rect.size.width;
        float usedH = f.rotated ? f.rect.size.width : f.rect.size.height;
        if (f.rect.origin.x + usedW > tw || f.rect.origin.y + usedH > th) {
            ENGINE_LOG("sprite sheet \"%s\": frame \"%s\" lies outside its %dx%d page; no frames added", plist.c_str(),
                       f.name.c_str(), int(tw), int(th));
            return false;
        }
    }
    for (const SheetFrameInfo& f : sheet.frames) {
        SpriteFrame* frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize);
        addSpriteFrame(frame, f.name);
        // Has to follow addSpriteFrame, which erases the frame's sheet entry. The other way round,
        // removeSpriteFramesFromFile would not find the frame.
        frameSheet_[f.name] = key;
    }
    // Set only after the last frame is in, so a sheet that failed earlier can be tried again.
    loadedSheets_[key] = true;
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame) return;
    // Retained before the old frame is released: if the same frame is added again under its name,
    // releasing first could destroy it.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
    // A frame added directly belongs to no sheet, so it stays when the sheet whose frame it
    // replaced is removed.
    frameSheet_.erase(name);
}

// The pointer is borrowed: the cache keeps its own reference, and a caller that needs the frame
// beyond its removal must retain it. Unknown names give null.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

// Leaves frameSheet_ to the caller, because removeSpriteFramesFromFile is iterating over that map
// when it calls this.
void SpriteFrameCache::forget(const std::string& name)
{
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    forget(name);
    frameSheet_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    const std::string key = sheetKey(plist);
    for (auto it = frameSheet_.begin(); it != frameSheet_.end();) {
        // If two sheets define the same name, the later one owns it, so removing the earlier sheet
        // leaves that frame in place.
        if (it->second == key) {
            // The name is a reference into the map entry, so this must run before the entry is
            // erased.
            forget(it->first);
            it = frameSheet_.erase(it);
        } else {
            ++it;
        }
    }
    // Without this the next add of the sheet would return early and bring no frames back.
    loadedSheets_.erase(key);
}

void SpriteFrameCache::removeSpriteFrames()
{
    for (auto& [name, f] : frames_) f->release();
    frames_.clear();
    frameSheet_.clear();
    loadedSheets_.clear();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const { return loadedSheets_.count(sheetKey(plist)) > 0; }

} // namespace engine
