/*
 * Keeps animations by name and fills itself from property list files. A file is first parsed
 * completely into plain data, then its sprite sheets are loaded, and only then are frame names
 * looked up and animations built. Names are reduced to the part after the last slash on every way
 * in and out. The cache holds one reference per animation and also remembers which names each file
 * added, to avoid reading it twice.
 */
#include "engine/cache/AnimationCache.h"

#include "engine/base/Macros.h"
#include "engine/cache/Animation.h"
#include "engine/cache/PlistValue.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
AnimationCache* gAnimationCache = nullptr;

// Longer than any animation a sheet holds; stops hostile numbers from meaning years.
constexpr double kMaxDelay = 3600;
constexpr double kMaxLoops = 1e6;

// "hero/run" and "enemy/run" both become "run", so the one added later replaces the other.
std::string lastComponent(const std::string& name)
{
    size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}
} // namespace

AnimationCache* AnimationCache::getInstance()
{
    if (!gAnimationCache) gAnimationCache = new AnimationCache();
    return gAnimationCache;
}

void AnimationCache::destroyInstance()
{
    delete gAnimationCache;
    gAnimationCache = nullptr;
}

AnimationCache::~AnimationCache()
{
    removeAllAnimations();
}

// Only turns bytes into data and touches no cache. It is all or nothing: one malformed animation
// empties out and fails the whole list, while entries of the wrong type inside a sheet or frame
// array are just skipped.
bool AnimationCache::parseAnimationList(const void* data, size_t size, AnimationListInfo& out, std::string* error)
{
    std::string err;
    out = AnimationListInfo();
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        out = AnimationListInfo();
        return false;
    };
    PlistValue root = PlistValue::parse(data, size, &err);
    if (root.isNone()) return fail(err);
    if (const PlistValue* sheets = root.find("sheets")) {
        if (!sheets->isArray()) return fail("\"sheets\" is not an array");
        for (const PlistValue& s : sheets->items())
            if (s.getType() == PlistValue::Type::String && !s.asString().empty()) out.sheets.push_back(s.asString());
    }
    const PlistValue* anims = root.find("animations");
    if (!anims || !anims->isDict()) return fail("no \"animations\" dictionary");
    // keys() and items() run in parallel, so index i is one name with its value.
    for (size_t i = 0; i < anims->keys().size(); ++i) {
        const PlistValue& d = anims->items()[i];
        AnimationInfo a;
        a.name = anims->keys()[i];
        if (!d.isDict()) return fail("animation \"" + a.name + "\" is not a dictionary");
        const PlistValue* frames = d.find("frames");
        if (!frames || !frames->isArray()) return fail("animation \"" + a.name + "\" has no frame list");
        for (const PlistValue& f : frames->items())
            if (f.getType() == PlistValue::Type::String) a.frames.push_back(f.asString());
        double delay = d.numberFor("delayPerUnit", 0.1);
        // A missing delay becomes 0.1, and -1 becomes 0.
        a.delayPerUnit = float(std::clamp(delay, 0.0, kMaxDelay));
        double loops = std::floor(d.numberFor("loops", 1));
        // Limited before the cast, since converting an out-of-range double to unsigned is
        // undefined. 2.9 gives 2, 0 or -3 gives 1, and 5e9 gives 1000000.
        a.loops = loops < 1 ? 1u : unsigned(std::min(loops, kMaxLoops));
        a.restoreOriginalFrame = d.boolFor("restoreOriginalFrame", false);
        out.animations.push_back(std::move(a));
    }
    if (error) error->clear();
    return true;
}

bool AnimationCache::addAnimationsWithFile(const std::string& plist)
{
    FileUtils* fu = FileUtils::getInstance();
    std::string path = fu->findFile(plist);
    if (path.empty()) {
        fu->recordMiss(plist);
        ENGINE_LOG("animation list \"%s\" not found; no animations added", plist.c_str());
        return false;
    }
    if (auto it = fileAnimations_.find(path); it != fileAnimations_.end()) {
        // The file counts as loaded only while every name it added is still cached. After one of
        // them is removed, the whole file is read again and its animations replace those still
        // present.
        bool all = true;
        for (const std::string& n : it->second) all = all && animations_.count(n);
        if (all) return true;
    }
    bool ok = false;
    std::vector<uint8_t> bytes = fu->getFileData(path, &ok);
    AnimationListInfo list;
    // Stands as the reason when reading fails, because parseAnimationList is then not called;
    // otherwise the parser overwrites it.
    std::string error = "could not be read";
    if (!ok || !parseAnimationList(bytes.data(), bytes.size(), list, &error)) {
        ENGINE_LOG("animation list \"%s\" is broken (%s); no animations added", plist.c_str(), error.c_str());
        return false;
    }

    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const std::string& sheet : list.sheets) {
        // Sheet names are relative to the list file, not to the search paths. Sheets must be
        // loaded before the loop below, which finds frames by name in the frame cache.
        std::string sheetPath = fu->fullPathFromRelativeFile(sheet, path);
        if (!frames->isSheetLoaded(sheetPath)) frames->addSpriteFramesWithFile(sheetPath);
    }

    std::vector<std::string> added;
    for (const AnimationInfo& info : list.animations) {
        Animation* a = Animation::create();
        for (const std::string& name : info.frames) {
            if (SpriteFrame* f = frames->spriteFrameByName(name))
                a->addSpriteFrame(f);
            else {
                ENGINE_LOG("animation \"%s\" in \"%s\": frame \"%s\" is not in the frame cache; skipped",
                           info.name.c_str(), plist.c_str(), name.c_str());
                // A missing frame shortens the animation instead of dropping it: with one of three
                // missing, two are played.
                fu->recordMiss(name);
            }
        }
        if (a->getFrameCount() == 0) {
            ENGINE_LOG("animation \"%s\" in \"%s\" has no usable frame; not added", info.name.c_str(), plist.c_str());
            continue;
        }
        a->setDelayPerUnit(info.delayPerUnit);
        a->setLoops(info.loops);
        a->setRestoreOriginalFrame(info.restoreOriginalFrame);
        addAnimation(a, info.name);
        // Must be the same key that addAnimation stores under; with the full name, the check at
        // the top would never find it and would reload the file each time.
        added.push_back(lastComponent(info.name));
    }
    fileAnimations_[path] = added;
    return !added.empty();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    if (!animation) return;
    const std::string key = lastComponent(name);
    // Retained before the old entry is released, so that adding the same object again under its
    // own name cannot destroy it.
    animation->retain();
    auto it = animations_.find(key);
    if (it != animations_.end()) {
        it->second->release();
        it->second = animation;
    } else {
        animations_[key] = animation;
    }
}

// The cache keeps its reference; a caller that needs the animation after it is removed or replaced
// must retain it.
Animation* AnimationCache::animationByName(const std::string& name) const
{
    auto it = animations_.find(lastComponent(name));
    return it == animations_.end() ? nullptr : it->second;
}

// The file records stay as they are, so loading the list again notices the gap and restores the
// animation.
void AnimationCache::removeAnimationByName(const std::string& name)
{
    auto it = animations_.find(lastComponent(name));
    if (it == animations_.end()) return;
    it->second->release();
    animations_.erase(it);
}

void AnimationCache::removeAllAnimations()
{
    for (auto& [name, a] : animations_) a->release();
    animations_.clear();
    // Cleared too, so that each list is read afresh next time.
    fileAnimations_.clear();
}

} // namespace engine
