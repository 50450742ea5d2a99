/*
 * Turns skeleton JSON into a SkeletonData whose names are already resolved to indices and whose
 * lengths are already scaled. SkeletonJson::parse checks the scale and reads the JSON tree, then
 * Parser fills the data section by section: bones, slots, skins, animations. Each section looks up
 * names stored by earlier ones, so that order matters. Reader pulls typed fields out of one object
 * and remembers failure in `ok`, which lets a caller read a whole entry and test it once. A bad
 * entry is logged and left out, while a bad scale, broken JSON or a lack of bones gives null.
 */
#include "skeleton/SkeletonJson.h"

#include "engine/base/Macros.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"

#include <json/json.h>

#include <cmath>
#include <exception>
#include <numbers>
#include <sstream>

namespace skeleton {

namespace {

// Default limit for number(), tested before scaling. With the largest accepted scale of 1000 a
// length reaches 1e9, which a float still holds.
constexpr double kMaxMagnitude = 1e6;
// Upper limit for key times and for an animation's stated duration.
constexpr double kMaxTime = 3600;

/// Reads the fields of one JSON object, remembering whether any of them was unusable.
class Reader {
public:
    // `v` is held by reference and has to outlive the reader. It must be a JSON object, since
    // jsoncpp refuses a lookup by key on other non-null types, so callers test isObject() first.
    explicit Reader(const Json::Value& v) : v_(v) {}

    // An absent or null field quietly gives `fallback`, which isn't checked against lo and hi. A
    // field of the wrong type or out of range also gives `fallback` but clears `ok`.
    float number(const char* key, float fallback, double lo = -kMaxMagnitude, double hi = kMaxMagnitude)
    {
        const Json::Value& n = v_[key];
        if (n.isNull()) return fallback;
        if (!n.isNumeric()) return fail(fallback);
        // Compared as a double, so a huge number is refused before it is narrowed to float.
        const double d = n.asDouble();
        if (!std::isfinite(d) || d < lo || d > hi) return fail(fallback);
        return float(d);
    }
    /// A string field; empty (and `present` false) when absent or null.
    std::string string(const char* key, bool* present = nullptr)
    {
        const Json::Value& s = v_[key];
        // Set for real strings alone: a number here leaves `present` false and clears `ok`, so
        // callers have to test both.
        if (present) *present = s.isString();
        if (s.isNull()) return {};
        if (!s.isString()) {
            ok = false;
            return {};
        }
        return s.asString();
    }
    engine::Color4F color(const char* key)
    {
        engine::Color4F c;
        const Json::Value& s = v_[key];
        // An absent colour keeps the value Color4F is constructed with and isn't an error.
        if (s.isNull()) return c;
        if (!s.isString() || !parseColor(s.asString(), c)) ok = false;
        return c;
    }

    // Reads exactly eight hex digits, in either case, as red, green, blue and alpha. "FF8000FF"
    // gives 1, 0.502, 0 and 1.
    static bool parseColor(const std::string& hex, engine::Color4F& c)
    {
        if (hex.size() != 8) return false;
        float ch[4];
        for (int i = 0; i < 4; ++i) {
            int v = 0;
            for (int j = 0; j < 2; ++j) {
                const char h = hex[size_t(i * 2 + j)];
                int d;
                if (h >= '0' && h <= '9') d = h - '0';
                else if (h >= 'a' && h <= 'f') d = h - 'a' + 10;
                else if (h >= 'A' && h <= 'F') d = h - 'A' + 10;
                else return false;
                // Two digits make one byte: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about
                // 0.502.
                v = v * 16 + d;
            }
            ch[i] = float(v) / 255.0f;
        }
        // Assigned after all four channels are decoded, so a bad string leaves `c` as it was.
        c = engine::Color4F{ch[0], ch[1], ch[2], ch[3]};
        return true;
    }

    // Once false it stays false for this reader, so one test after the last read covers the whole
    // object.
    bool ok = true;

private:
    float fail(float fallback)
    {
        ok = false;
        return fallback;
    }
    const Json::Value& v_;
};

// Builds one SkeletonData in a single run and keeps it in data_ throughout, because the later
// sections search what the earlier ones have added.
class Parser {
public:
    Parser(std::shared_ptr<const Atlas> atlas, float scale, const std::string& source)
        : atlas_(std::move(atlas)), scale_(scale), source_(source), data_(std::make_shared<SkeletonData>())
    {
        // The data shares ownership of the atlas, so the page indices stored in attachments keep
        // something to refer to.
        data_->atlas = atlas_;
        data_->source = source;
    }

    std::shared_ptr<SkeletonData> run(const Json::Value& root)
    {
        if (!root.isObject()) return error("not a JSON object");
        // A missing section reads as a null value, which the section readers ignore without a
        // message.
        readBones(root["bones"]);
        // Slots need a bone to hang on, so without one nothing further could be used.
        if (data_->bones.empty()) return error("no usable bone");
        readSlots(root["slots"]);
        readSkins(root["skins"]);
        readAnimations(root["animations"]);
        return data_;
    }

private:
    std::shared_ptr<SkeletonData> error(const char* what)
    {
        ENGINE_LOG("skeleton %s: %s; not loaded", source_.c_str(), what);
        return nullptr;
    }
    void skip(const std::string& what) { ENGINE_LOG("skeleton %s: %s skipped", source_.c_str(), what.c_str()); }

    // Stores bones in file order and refuses a parent that hasn't been stored yet. A parent's
    // index is therefore smaller than its child's, which rules out cycles and lets Skeleton update
    // world transforms in one pass.
    void readBones(const Json::Value& bones)
    {
        if (!bones.isArray()) return;
        for (Json::ArrayIndex i = 0; i < bones.size(); ++i) {
            const Json::Value& b = bones[i];
            const std::string label = "bone " + std::to_string(i);
            if (!b.isObject()) {
                skip(label + " (not an object)");
                continue;
            }
            Reader r(b);
            BoneData d;
            d.name = r.string("name");
            bool hasParent = false;
            const std::string parent = r.string("parent", &hasParent);
            // Lengths and positions take the import scale; angles, scale factors and shears don't
            // depend on it.
            d.length = r.number("length", 0) * scale_;
            d.x = r.number("x", 0) * scale_;
            d.y = r.number("y", 0) * scale_;
            d.rotation = r.number("rotation", 0);
            d.scaleX = r.number("scaleX", 1);
            d.scaleY = r.number("scaleY", 1);
            d.shearX = r.number("shearX", 0);
            d.shearY = r.number("shearY", 0);
            // Tested after all fields are read, so `ok` covers each of them. The first bone with a
            // name wins.
            if (!r.ok || d.name.empty() || data_->findBone(d.name) >= 0) {
                skip(label + " \"" + d.name + "\" (bad field, no name or repeated name)");
                continue;
            }
            // A bone without a parent hangs on the skeleton's root. If a parent was skipped, its
            // children end up here with an unknown name and are skipped too.
            if (hasParent) {
                const int p = data_->findBone(parent);
                if (p < 0) {
                    skip("bone \"" + d.name + "\" (parent \"" + parent + "\" not defined before it)");
                    continue;
                }
                d.parent = p;
            }
            data_->addBone(std::move(d));
        }
    }

    // Stores slots in file order, each tied to a bone that readBones has kept. Slots on a skipped
    // bone are skipped as well.
    void readSlots(const Json::Value& slots)
    {
        if (!slots.isArray()) return;
        for (Json::ArrayIndex i = 0; i < slots.size(); ++i) {
            const Json::Value& s = slots[i];
            const std::string label = "slot " + std::to_string(i);
            if (!s.isObject()) {
                skip(label + " (not an object)");
                continue;
            }
            Reader r(s);
            SlotData d;
            d.name = r.string("name");
            const std::string bone = r.string("bone");
            d.color = r.color("color");
            bool hasAttachment = false;
            const std::string attachment = r.string("attachment", &hasAttachment);
            const int boneIndex = data_->findBone(bone);
            if (!r.ok || d.name.empty() || data_->findSlot(d.name) >= 0 || boneIndex < 0) {
                skip(label + " \"" + d.name + "\" (bad field, repeated name or unknown bone)");
                continue;
            }
            d.bone = size_t(boneIndex);
            // Interned after the checks, so a rejected slot leaves no name behind. No skin has
            // been read yet, so the name may turn out to match nothing; the slot then shows no
            // attachment.
            if (hasAttachment) d.attachmentNameId = data_->internAttachmentName(attachment);
            data_->addSlot(std::move(d));
        }
    }

    // Fills each skin with pairs of name id and attachment index, grouped by slot. jsoncpp lists
    // members sorted by name, so skin indices follow that order rather than the file's.
    void readSkins(const Json::Value& skins)
    {
        if (!skins.isObject()) return;
        for (const std::string& skinName : skins.getMemberNames()) {
            const Json::Value& skin = skins[skinName];
            if (!skin.isObject()) {
                skip("skin \"" + skinName + "\" (not an object)");
                continue;
            }
            SkinData sd;
            sd.name = skinName;
            // One list per slot, empty for slots the skin doesn't mention. This needs the final
            // slot count, so slots must be read before skins.
            sd.bySlot.resize(data_->slots.size());
            for (const std::string& slotName : skin.getMemberNames()) {
                const int slot = data_->findSlot(slotName);
                const Json::Value& entries = skin[slotName];
                if (slot < 0 || !entries.isObject()) {
                    skip("skin \"" + skinName + "\" slot \"" + slotName + "\" (unknown slot or not an object)");
                    continue;
                }
                for (const std::string& attName : entries.getMemberNames()) {
                    RegionAttachment a;
                    if (!readAttachment(entries[attName], attName, a)) {
                        skip("skin \"" + skinName + "\" attachment \"" + slotName + "/" + attName + "\"");
                        continue;
                    }
                    // Attachments of all skins share one vector. The size is taken before the push
                    // below, so it is the index this attachment will get.
                    sd.bySlot[size_t(slot)].emplace_back(data_->internAttachmentName(attName),
                                                         data_->attachments.size());
                    data_->attachments.push_back(std::move(a));
                }
            }
            // The index the skin is about to get. Skeleton turns to this skin when the chosen one
            // lacks an attachment.
            if (skinName == "default") data_->defaultSkin = int(data_->skins.size());
            data_->skins.push_back(std::move(sd));
        }
    }

    // Reads one attachment and binds it to its atlas region. On false, `a` may be half filled, and
    // the caller drops it.
    bool readAttachment(const Json::Value& v, const std::string& name, RegionAttachment& a)
    {
        if (!v.isObject()) return false;
        Reader r(v);
        bool hasType = false;
        const std::string type = r.string("type", &hasType);
        // A missing type means a region; any other named type is left out. A type that isn't a
        // string passes here but has cleared r.ok.
        if (hasType && type != "region") return false;
        bool hasPath = false;
        a.name = name;
        a.path = r.string("path", &hasPath);
        // Without a path, the attachment's own name is the region name to look for.
        if (!hasPath) a.path = name;
        a.x = r.number("x", 0) * scale_;
        a.y = r.number("y", 0) * scale_;
        a.rotation = r.number("rotation", 0);
        a.scaleX = r.number("scaleX", 1);
        a.scaleY = r.number("scaleY", 1);
        // The fallback of -1 marks a missing size: it skips the range check, and the test below
        // rejects it along with an explicit 0.
        a.width = r.number("width", -1, 0, kMaxMagnitude) * scale_;
        a.height = r.number("height", -1, 0, kMaxMagnitude) * scale_;
        a.color = r.color("color");
        if (!r.ok || !(a.width > 0) || !(a.height > 0)) return false;
        // With no atlas each attachment fails here, while bones and animations can still load.
        const AtlasRegion* region = atlas_ ? atlas_->findRegion(a.path) : nullptr;
        if (!region) {
            ENGINE_LOG("skeleton %s: region \"%s\" of attachment \"%s\" is not in the atlas", source_.c_str(),
                       a.path.c_str(), name.c_str());
            return false;
        }
        bind(a, *region, atlas_->getPages()[region->page]);
        return true;
    }

    /// Bone-space corners of the drawn rectangle and their texture coordinates.
    static void bind(RegionAttachment& a, const AtlasRegion& region, const AtlasPage& page)
    {
        a.page = region.page;
        // Skeleton units per atlas pixel, measured on the untrimmed image: width 50 over origWidth
        // 100 gives 0.5.
        const float sx = a.width / float(region.origWidth);
        const float sy = a.height / float(region.origHeight);
        // Places the trimmed part inside the full rectangle centred on the attachment. With width
        // 50, sx 0.5, offsetX 10 and a region 60 wide, left is -25 + 5 = -20 and right is -20 + 30
        // = 10.
        const float left = -a.width / 2 + float(region.offsetX) * sx;
        const float bottom = -a.height / 2 + float(region.offsetY) * sy;
        const float right = left + float(region.width) * sx;
        const float top = bottom + float(region.height) * sy;
        // Order is bottom-left, bottom-right, top-left, top-right. The uvs below use the same
        // order, so change both together.
        const engine::Point local[4] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
        const float rad = a.rotation * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        for (int i = 0; i < 4; ++i) {
            const float px = local[i].x * a.scaleX, py = local[i].y * a.scaleY;
            // Scales first, then turns about the attachment's centre, then moves. Doing it once
            // here leaves just the bone's transform for each frame.
            a.corners[i] = engine::Point(a.x + px * cs - py * sn, a.y + px * sn + py * cs);
        }
        const float pw = float(page.width), ph = float(page.height);
        // The region's top-left on the page, as a fraction of the page size.
        const float x0 = float(region.x) / pw, y0 = float(region.y) / ph;
        // The stored rectangle has its sides swapped, so `height` runs along the page's x axis and
        // `width` along its y axis.
        if (region.rotated) {
            // Stored turned clockwise: upright bottom-left sits at the stored top-left.
            const float x1 = float(region.x + region.height) / pw, y1 = float(region.y + region.width) / ph;
            a.uvs[0] = {x0, y0};
            a.uvs[1] = {x0, y1};
            a.uvs[2] = {x1, y0};
            a.uvs[3] = {x1, y1};
        } else {
            // v grows downwards, so the bottom corners take y1. A 64 by 32 region at (64, 0) on a
            // 256 by 128 page has x0 0.25, x1 0.5, y0 0 and y1 0.25, which puts bottom-left at
            // (0.25, 0.25).
            const float x1 = float(region.x + region.width) / pw, y1 = float(region.y + region.height) / ph;
            a.uvs[0] = {x0, y1};
            a.uvs[1] = {x1, y1};
            a.uvs[2] = {x0, y0};
            a.uvs[3] = {x1, y0};
        }
    }

    /// Common key fields; false when the key is unusable or out of order.
    static bool readKeyTime(Reader& r, const std::vector<float>& times, float& time, bool& stepped)
    {
        // A key without a time counts as time 0, which is accepted just while no later key has
        // been stored.
        time = r.number("time", 0, 0, kMaxTime);
        bool hasCurve = false;
        const std::string curve = r.string("curve", &hasCurve);
        stepped = curve == "stepped";
        // An absent curve means linear. Other curve names make the key unusable instead of being
        // approximated.
        if (hasCurve && curve != "linear" && curve != "stepped") return false;
        // Playback finds keys by binary search, so they must never go backwards. Equal times are
        // allowed and make the value jump.
        return r.ok && (times.empty() || time >= times.back());
    }

    // Reads animations after bones and slots, because timelines store their indices. The timelines
    // come before the duration, which depends on the latest key found.
    void readAnimations(const Json::Value& animations)
    {
        if (!animations.isObject()) return;
        data_->animations.reserve(animations.size());
        for (const std::string& name : animations.getMemberNames()) {
            const Json::Value& v = animations[name];
            if (!v.isObject()) {
                skip("animation \"" + name + "\" (not an object)");
                continue;
            }
            Animation anim;
            anim.name = name;
            // Latest key time over the whole animation; both timeline readers raise it through a
            // reference.
            float last = 0;
            readBoneTimelines(anim, v["bones"], last);
            readSlotTimelines(anim, v["slots"], last);
            Reader r(v);
            const float duration = r.number("duration", 0, 0, kMaxTime);
            // A bad duration costs the field, not the animation: the fallback 0 then gives way to
            // the last key's time.
            if (!r.ok) skip("animation \"" + name + "\" duration");
            // Stretches a short duration so that no key is cut off: a stated 1 with a last key at
            // 1.5 gives 1.5.
            anim.duration = std::max(duration, last);
            data_->addAnimation(std::move(anim));
        }
    }

    // Appends the usable keys of one timeline to `out` and raises `last` to the latest of them.
    // The values in a key depend on `kind`, a TimelineKind passed as int. `keys` must be an array,
    // which the callers check.
    void readValueKeys(const Json::Value& keys, const std::string& label, int kind, std::vector<TimelineKey>& out,
                       float& last)
    {
        std::vector<float> times;
        for (Json::ArrayIndex i = 0; i < keys.size(); ++i) {
            const Json::Value& k = keys[i];
            if (!k.isObject()) {
                skip(label + " key " + std::to_string(i));
                continue;
            }
            Reader r(k);
            TimelineKey key;
            bool ok = readKeyTime(r, times, key.time, key.stepped);
            switch (TimelineKind(kind)) {
            // Missing rotate and translate values default to 0 and missing scale values to 1, so
            // an empty key means the setup pose. Animation::apply adds the former and multiplies
            // by the latter.
            case TimelineKind::Rotate: key.values[0] = r.number("angle", 0); break;
            case TimelineKind::Translate:
                // Offsets are lengths and need the same scale as bone positions.
                key.values[0] = r.number("x", 0) * scale_;
                key.values[1] = r.number("y", 0) * scale_;
                break;
            case TimelineKind::Scale:
                key.values[0] = r.number("x", 1);
                key.values[1] = r.number("y", 1);
                break;
            case TimelineKind::Color: {
                engine::Color4F c = r.color("color");
                key.values[0] = c.r;
                key.values[1] = c.g;
                key.values[2] = c.b;
                key.values[3] = c.a;
                break;
            }
            }
            // Tested after the values are read, so a bad value drops the whole key as surely as a
            // bad time.
            if (!ok || !r.ok) {
                skip(label + " key " + std::to_string(i));
                continue;
            }
            // Holds accepted keys only, so a dropped one doesn't move the limit: times 0, 2, 1, 3
            // keep 0, 2 and 3.
            times.push_back(key.time);
            last = std::max(last, key.time);
            out.push_back(key);
        }
    }

    // Makes one timeline per bone and kind, with the bone's name replaced by its index. An unknown
    // bone loses its timelines, but the rest of the animation stays.
    void readBoneTimelines(Animation& anim, const Json::Value& bones, float& last)
    {
        if (!bones.isObject()) return;
        for (const std::string& boneName : bones.getMemberNames()) {
            const int bone = data_->findBone(boneName);
            const Json::Value& tls = bones[boneName];
            const std::string label = "animation \"" + anim.name + "\" bone \"" + boneName + "\"";
            if (bone < 0 || !tls.isObject()) {
                skip(label + " (unknown bone)");
                continue;
            }
            for (const std::string& kindName : tls.getMemberNames()) {
                TimelineKind kind;
                if (kindName == "rotate") kind = TimelineKind::Rotate;
                else if (kindName == "translate") kind = TimelineKind::Translate;
                else if (kindName == "scale") kind = TimelineKind::Scale;
                else {
                    skip(label + " timeline \"" + kindName + "\"");
                    continue;
                }
                if (!tls[kindName].isArray()) {
                    skip(label + " timeline \"" + kindName + "\"");
                    continue;
                }
                Timeline tl;
                tl.kind = kind;
                tl.target = size_t(bone);
                readValueKeys(tls[kindName], label + " " + kindName, int(kind), tl.keys, last);
                // A timeline whose keys were all rejected is dropped, so the bone keeps its setup
                // value for that kind.
                if (!tl.keys.empty()) anim.timelines.push_back(std::move(tl));
            }
        }
    }

    // Handles the two slot kinds separately: colour shares the numeric key reader, while
    // attachment keys hold names and go into a list of their own.
    void readSlotTimelines(Animation& anim, const Json::Value& slots, float& last)
    {
        if (!slots.isObject()) return;
        for (const std::string& slotName : slots.getMemberNames()) {
            const int slot = data_->findSlot(slotName);
            const Json::Value& tls = slots[slotName];
            const std::string label = "animation \"" + anim.name + "\" slot \"" + slotName + "\"";
            if (slot < 0 || !tls.isObject()) {
                skip(label + " (unknown slot)");
                continue;
            }
            for (const std::string& kindName : tls.getMemberNames()) {
                const Json::Value& keys = tls[kindName];
                if ((kindName != "color" && kindName != "attachment") || !keys.isArray()) {
                    skip(label + " timeline \"" + kindName + "\"");
                    continue;
                }
                if (kindName == "color") {
                    Timeline tl;
                    tl.kind = TimelineKind::Color;
                    tl.target = size_t(slot);
                    readValueKeys(keys, label + " color", int(TimelineKind::Color), tl.keys, last);
                    if (!tl.keys.empty()) anim.timelines.push_back(std::move(tl));
                    // Colour is finished here; the code below is for attachment keys.
                    continue;
                }
                AttachmentTimeline tl;
                tl.slot = size_t(slot);
                std::vector<float> times;
                for (Json::ArrayIndex i = 0; i < keys.size(); ++i) {
                    const Json::Value& k = keys[i];
                    AttachmentKey key;
                    // Required by readKeyTime but not used afterwards, since names can't be
                    // blended. A curve with an unknown name still rejects the key.
                    bool stepped = true;
                    bool ok = k.isObject();
                    if (ok) {
                        Reader r(k);
                        ok = readKeyTime(r, times, key.time, stepped);
                        bool hasName = false;
                        const std::string name = r.string("name", &hasName);
                        ok = ok && r.ok;
                        // A key without a name keeps the default nameId. Interning waits until the
                        // key has passed, so a rejected key adds no name.
                        if (ok && hasName) key.nameId = data_->internAttachmentName(name);
                    }
                    if (!ok) {
                        skip(label + " attachment key " + std::to_string(i));
                        continue;
                    }
                    // As with value keys, rejected keys leave the time limit and `last` unchanged.
                    times.push_back(key.time);
                    last = std::max(last, key.time);
                    tl.keys.push_back(key);
                }
                if (!tl.keys.empty()) anim.attachmentTimelines.push_back(std::move(tl));
            }
        }
    }

    std::shared_ptr<const Atlas> atlas_;
    // Applied while reading, so the finished data holds scaled lengths and users of it needn't
    // know the factor.
    float scale_;
    std::string source_;
    std::shared_ptr<SkeletonData> data_;
};

} // namespace

std::shared_ptr<SkeletonData> SkeletonJson::parse(const std::string& text, std::shared_ptr<const Atlas> atlas,
                                                  float scale, const std::string& source)
{
    // Checked before any parsing, because a zero or negative factor would leave attachments
    // without a positive size.
    if (!std::isfinite(scale) || scale <= 0 || scale > 1000) {
        ENGINE_LOG("skeleton %s: bad scale %g; not loaded", source.c_str(), double(scale));
        return nullptr;
    }
    Json::Value root;
    try {
        Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        // Limits nesting depth, so deeply nested input ends in an error instead of exhausting the
        // call stack. jsoncpp reports this by throwing, which is one reason for the try block.
        builder["stackLimit"] = 64;
        // Text after the closing brace makes the parse fail instead of being ignored.
        builder["failIfExtra"] = true;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
            ENGINE_LOG("skeleton %s: broken JSON: %s", source.c_str(), errors.c_str());
            return nullptr;
        }
        // `root` outlives this call, as the readers inside hold references into it. Running within
        // the try block also turns an exception thrown while building the data into a logged null.
        return Parser(std::move(atlas), scale, source).run(root);
    } catch (const std::exception& e) {
        ENGINE_LOG("skeleton %s: broken JSON: %s", source.c_str(), e.what());
        return nullptr;
    }
}

} // namespace skeleton
