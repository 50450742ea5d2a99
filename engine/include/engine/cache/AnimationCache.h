#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class Animation;

/// One animation of an animation-list plist as written in the file.
struct AnimationInfo {
    std::string name;
    std::vector<std::string> frames;  // sprite-frame names in playing order
    float delayPerUnit = 0.1f;
    unsigned loops = 1;
    bool restoreOriginalFrame = false;
};

/// A parsed animation-list plist.
struct AnimationListInfo {
    std::vector<std::string> sheets;  // sprite sheets to load first
    std::vector<AnimationInfo> animations;
};

/// Frame animations by name, filled from animation-list plists (format in docs/formats.md).
/// Names may be given as paths: "VorlakEffect/effect_boom_play" finds "effect_boom_play".
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();
    ~AnimationCache();

    /// Reads an animation list from bytes; false with `error` set when the bytes are not usable.
    static bool parseAnimationList(const void* data, size_t size, AnimationListInfo& out, std::string* error = nullptr);

    /// Loads the sheets the file names, then its animations. False (and one log line) on a missing
    /// or broken file. A file already loaded whose animations are all still cached is not read again.
    bool addAnimationsWithFile(const std::string& plist);
    void addAnimation(Animation* animation, const std::string& name);
    Animation* animationByName(const std::string& name) const;
    Animation* getAnimation(const std::string& name) const { return animationByName(name); }
    void removeAnimationByName(const std::string& name);
    void removeAllAnimations();
    size_t size() const { return animations_.size(); }

private:
    AnimationCache() = default;
    std::map<std::string, Animation*> animations_;                // retained
    std::map<std::string, std::vector<std::string>> fileAnimations_;  // full path -> names it added
};

} // namespace engine
