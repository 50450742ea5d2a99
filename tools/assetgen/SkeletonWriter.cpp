/*
 * Builds skeleton JSON and matching texture atlases from a rig description. write picks the hero
 * or the creature builder, which fills the JSON and, alongside it, a list of regions giving name,
 * shape, size and colour. That list is the link between the two outputs: attachments refer to
 * regions by name, so the names must agree. For each variant the list is copied, recoloured,
 * packed and painted, while the JSON is written once and shared. Bone coordinates are y-up, atlas
 * pages y-down.
 */
#include "SkeletonWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {

// Takes the hue in degrees and wraps it, so -30 acts as 330; s and v must lie in 0..1 or a channel
// would leave the byte range. For example hsv(216, 0.32, 0.95) has c = 0.304, x = 0.1216 and m =
// 0.646, which gives 165, 196, 242.
Rgba hsv(float h, float s, float v) {
    h = std::fmod(std::fmod(h, 360.f) + 360.f, 360.f);
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.f, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x; else if (h < 120) r = x, g = c; else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c; else if (h < 300) r = x, b = c; else r = c, b = x;
    auto u = [m](float f) { return static_cast<std::uint8_t>(std::lround((f + m) * 255)); };
    return {u(r), u(g), u(b), 255};
}

// Parent, rotation and length are left out when empty or zero, so the root has no parent field. x
// and y are relative to the parent bone.
Json::Value bone(const std::string& name, const std::string& parent, double x, double y, double rotation = 0, double length = 0) {
    Json::Value b;
    b["name"] = name;
    if (!parent.empty()) b["parent"] = parent;
    b["x"] = x;
    b["y"] = y;
    if (rotation != 0) b["rotation"] = rotation;
    if (length != 0) b["length"] = length;
    return b;
}

Json::Value slot(const std::string& name, const std::string& boneName, const std::string& attachment) {
    Json::Value s;
    s["name"] = name;
    s["bone"] = boneName;
    s["attachment"] = attachment;
    return s;
}

// The path names the atlas region to show; x and y are the centre of the image in the bone's
// space.
Json::Value region(const std::string& path, double x, double y, double w, double h, double rotation = 0) {
    Json::Value a;
    a["path"] = path;
    a["x"] = x;
    a["y"] = y;
    a["width"] = w;
    a["height"] = h;
    if (rotation != 0) a["rotation"] = rotation;
    return a;
}

// Keys of one timeline: times and values (angle, or x/y pairs).
Json::Value rotateKeys(std::initializer_list<std::pair<double, double>> keys) {
    Json::Value arr(Json::arrayValue);
    for (auto [t, a] : keys) {
        Json::Value k;
        k["time"] = t;
        k["angle"] = a;
        arr.append(k);
    }
    return arr;
}

struct XY {
    double t, x, y;
};
Json::Value xyKeys(std::initializer_list<XY> keys) {
    Json::Value arr(Json::arrayValue);
    for (const XY& v : keys) {
        Json::Value k;
        k["time"] = v.t;
        k["x"] = v.x;
        k["y"] = v.y;
        arr.append(k);
    }
    return arr;
}

// The colour strings go into the JSON unchanged.
Json::Value colorKeys(std::initializer_list<std::pair<double, const char*>> keys) {
    Json::Value arr(Json::arrayValue);
    for (auto [t, c] : keys) {
        Json::Value k;
        k["time"] = t;
        k["color"] = c;
        arr.append(k);
    }
    return arr;
}

}  // namespace

// Builds the skeleton for one hero; hero is the rig name without its prefix and selects the body
// parts and the second arm. Regions are appended to the caller's list in step with the
// attachments. The arm bones have no picture of their own and just carry the weapons.
Json::Value SkeletonWriter::heroSkeleton(const std::string& hero, const Json::Value& rig, std::vector<Region>& regions, Rgba base) const {
    // Feet at the node's origin, facing +x; the hip carries the run bob and the jump crouch.
    const bool midol = hero == "midol";
    const bool shaq = hero == "shaq";
    Json::Value s;
    // Json::Value keeps object members in a map, so this reference and the ones below stay valid
    // while further keys are added to s.
    Json::Value& bones = s["bones"];
    bones.append(bone("root", "", 0, 0));
    // The hip height matches the 46-unit legs. Centred 22 below the hip, a leg reaches 45 down, so
    // the foot ends 1 above the origin.
    bones.append(bone("hip", "root", 0, 46));
    bones.append(bone("body", "hip", 0, 0, 0, 50));
    bones.append(bone("head", "body", 0, 54));
    bones.append(bone("legA", "hip", 8, 0));
    bones.append(bone("legB", "hip", -8, 0));
    bones.append(bone("arm", "body", 12, 36, -40, 24));
    bones.append(bone("hand", "arm", 24, 0));
    if (shaq) {
        bones.append(bone("armB", "body", -12, 36, -140, 24));
        bones.append(bone("handB", "armB", 24, 0));
    }
    const Rgba skin{250, 215, 180, 255};
    Json::Value& slots = s["slots"];
    Json::Value& def = s["skins"]["default"];
    // Registers a body part in three places under one name: the slot, its attachment in the
    // default skin and the atlas region. The order of the calls becomes the order of the slots.
    auto part = [&](const std::string& slotName, const std::string& boneName, const std::string& shape, int w, int h, double x, double y, Rgba c) {
        slots.append(slot(slotName, boneName, slotName));
        def[slotName][slotName] = region(slotName, x, y, w, h);
        regions.push_back({slotName, shape, w, h, c});
    };
    if (midol) {
        // Both legs come before the robe in the slot list, whereas the other heroes have the body
        // between their two legs. The darker shades set the legs apart from the body.
        part("leg2", "legB", "rect", 14, 46, 0, -22, base.scaled(0.6f));
        part("leg1", "legA", "rect", 14, 46, 0, -22, base.scaled(0.7f));
        part("robe", "body", "robe", 50, 62, 0, 28, base);
        part("face", "head", "ellipse", 44, 44, 0, 18, skin);
    } else {
        part("blegb", "legB", "rect", 16, 46, 0, -22, base.scaled(0.6f));
        part("body", "body", "rect", 44, 58, 0, 26, base);
        part("alegb", "legA", "rect", 16, 46, 0, -22, base.scaled(0.75f));
        part("head", "head", "ellipse", 44, 44, 0, 18, skin);
    }
    // Weapon slots: one region per skin, growing and changing colour with the level.
    std::vector<std::pair<std::string, std::string>> weapons;  // slot, hand bone
    // The first weapon goes to hand and later ones to handB. That bone exists just for shaq, so a
    // rig for another hero should list a single weapon slot.
    for (const Json::Value& w : rig["weaponSlots"]) weapons.push_back({w.asString(), weapons.empty() ? "hand" : "handB"});
    for (auto& [slotName, hand] : weapons) slots.append(slot(slotName, hand, slotName));
    int level = 0;
    for (const Json::Value& skinName : rig["skins"]) {
        ++level;
        for (auto& [slotName, hand] : weapons) {
            std::string path = slotName + "_" + std::to_string(level);
            // Integer division makes the thickness grow by one every third level: level 1 is 44 by
            // 10, level 3 is 52 by 11.
            int len = 40 + 4 * level, thick = 10 + level / 3;
            // Centring the image at half its length puts its left end, where the grip is painted,
            // on the hand bone.
            Json::Value a = region(path, len / 2.0, 0, len, thick);
            // The attachment keeps the slot's name in each skin and just the path changes, so
            // switching skins swaps the picture. The first level also goes into the default skin,
            // so a weapon is present before a skin is chosen.
            s["skins"][skinName.asString()][slotName][slotName] = a;
            if (level == 1) def[slotName][slotName] = a;
            regions.push_back({path, midol ? "staff" : "blade", len, thick, hsv(200.f + 16.f * level, 0.25f + 0.07f * level, 0.95f)});
        }
    }
    // Animations: run bob, attack swings, jump crouch, skill pulse, ready pose.
    Json::Value& anims = s["animations"];
    // Swings the legs in opposite directions. The first and last keys are equal, so the cycle
    // repeats without a jump.
    auto legs = [&](Json::Value& a, double t, double amp) {
        a["bones"]["legA"]["rotate"] = rotateKeys({{0, amp}, {t / 2, -amp}, {t, amp}});
        a["bones"]["legB"]["rotate"] = rotateKeys({{0, -amp}, {t / 2, amp}, {t, -amp}});
    };
    for (const Json::Value& nameV : rig["animations"]) {
        const std::string name = nameV.asString();
        Json::Value a;
        if (name == "run") {
            // Two bobs per cycle, one for each half of the leg swing.
            a["bones"]["hip"]["translate"] = xyKeys({{0, 0, 0}, {0.15, 0, 7}, {0.3, 0, 0}, {0.45, 0, 7}, {0.6, 0, 0}});
            legs(a, 0.6, 28);
            a["bones"]["arm"]["rotate"] = rotateKeys({{0, -10}, {0.3, 15}, {0.6, -10}});
        } else if (name == "attack1" || name == "attack2" || name == "attack3") {
            // The arm starts at from, winds up 10 degrees further, swings to to and returns to
            // rest. For attack1 that is 100, 110, -80, 0.
            double from = name == "attack1" ? 100 : name == "attack2" ? -60 : 160;
            double to = name == "attack1" ? -80 : name == "attack2" ? 90 : -200;
            a["bones"]["arm"]["rotate"] = rotateKeys({{0, from}, {0.08, from + 10}, {0.22, to}, {0.35, 0}});
            a["bones"]["body"]["rotate"] = rotateKeys({{0, 8}, {0.22, -12}, {0.35, 0}});
            // The second arm mirrors the swing with opposite signs and skips the wind-up.
            if (shaq) a["bones"]["armB"]["rotate"] = rotateKeys({{0, -from}, {0.22, -to}, {0.35, 0}});
        } else if (name == "jump") {
            a["bones"]["hip"]["translate"] = xyKeys({{0, 0, 0}, {0.1, 0, -12}, {0.25, 0, 10}, {0.6, 0, 0}});
            a["bones"]["legA"]["rotate"] = rotateKeys({{0, 0}, {0.1, 35}, {0.25, -20}, {0.6, 0}});
            a["bones"]["legB"]["rotate"] = rotateKeys({{0, 0}, {0.1, -35}, {0.25, 20}, {0.6, 0}});
            a["bones"]["arm"]["rotate"] = rotateKeys({{0, 0}, {0.25, 90}, {0.6, 0}});
        } else if (name == "jump_attack") {
            // Ends on -360 rather than 0: the pose is the same as at the start, but the arm has
            // made a full turn.
            a["bones"]["arm"]["rotate"] = rotateKeys({{0, 0}, {0.3, -360}, {0.4, -360}});
            a["bones"]["body"]["rotate"] = rotateKeys({{0, 0}, {0.2, -20}, {0.4, 0}});
        } else if (name == "skill") {
            a["bones"]["body"]["scale"] = xyKeys({{0, 1, 1}, {0.3, 1.25, 1.25}, {0.8, 1, 1}});
            a["bones"]["arm"]["rotate"] = rotateKeys({{0, 0}, {0.3, 130}, {0.6, -60}, {0.8, 0}});
            a["bones"]["hip"]["translate"] = xyKeys({{0, 0, 0}, {0.3, 0, 14}, {0.8, 0, 0}});
        } else if (name == "ready") {
            // The arm is raised by 0.3 and held there, while the hip makes one slow dip.
            a["bones"]["arm"]["rotate"] = rotateKeys({{0, 0}, {0.3, 120}, {0.8, 120}});
            a["bones"]["hip"]["translate"] = xyKeys({{0, 0, 0}, {0.4, 0, -4}, {0.8, 0, 0}});
        } else {
            // A name without a case of its own still gets a short nod, so the animations a rig
            // lists all exist in the JSON.
            a["bones"]["body"]["rotate"] = rotateKeys({{0, 0}, {0.25, 10}, {0.5, 0}});
        }
        anims[name] = a;
    }
    return s;
}

// Builds a creature from a body and optional parts, with sizes and offsets derived from the rig's
// width and height. The body bone sits at half the height and its image is centred on it, so the
// creature stands on the origin.
Json::Value SkeletonWriter::creatureSkeleton(const std::string& rigName, const Json::Value& rig, std::vector<Region>& regions, Rgba base) const {
    int w = rig["size"][0].asInt(), h = rig["size"][1].asInt();
    const bool flying = rig.get("flying", false).asBool();
    Json::Value s;
    Json::Value& bones = s["bones"];
    bones.append(bone("root", "", 0, 0));
    bones.append(bone("body", "root", 0, h / 2.0, 0, h / 2.0));
    // Monsters face left (-x) unless mirrored, the opposite of the heroes.
    bones.append(bone("top", "body", -w * 0.15, h * 0.3));
    Json::Value& slots = s["slots"];
    Json::Value& def = s["skins"]["default"];
    bool first = true;
    for (const Json::Value& sn : rig["bodySlots"]) {
        std::string n = sn.asString();
        if (first) {
            // The body slot carries the hit box, so it always shows and spans the creature.
            std::string shape = rigName == "trap" ? "block" : rigName == "boss" ? "rect" : "ellipse";
            slots.append(slot(n, "body", n));
            def[n][n] = region(n, 0, 0, w, h);
            regions.push_back({n, shape, w, h, base});
            first = false;
            continue;
        }
        // Defaults for a part, overridden below by name. A 90 by 60 creature gets parts of 30 by
        // 20, an eye of 22 by 22, a wing of 45 by 20 and a pack of 45 by 30.
        int pw = std::max(12, w / 3), ph = std::max(12, h / 3);
        double px = -w * 0.2, py = h * 0.1;
        std::string shape = "ellipse";
        if (n == "eye") pw = ph = std::max(10, w / 4), shape = "eye";
        // Wings and packs sit at positive x, the creature's back, because it faces left.
        if (n == "wing") px = w * 0.3, py = h * 0.15, pw = w / 2, ph = h / 3;
        if (n == "horn") shape = "horn", px = -w * 0.05, py = h * 0.25;
        if (n == "pack") px = w * 0.3, py = 0, pw = w / 2, ph = h / 2, shape = "rect";
        slots.append(slot(n, "top", n));
        def[n][n] = region(n, px, py, pw, ph);
        // Eyes stay white, horns are lighter than the body and other parts darker.
        regions.push_back({n, shape, pw, ph, shape == "eye" ? Rgba{255, 255, 255, 255} : base.scaled(n == "horn" ? 1.4f : 0.75f)});
    }
    // Raises the two peaks of the run cycle from 6 to 14 for flying creatures.
    const double lift = flying ? 8 : 0;
    Json::Value& anims = s["animations"];
    for (const Json::Value& nameV : rig["animations"]) {
        const std::string name = nameV.asString();
        Json::Value a;
        Json::Value& b = a["bones"]["body"];
        if (name == "run") {
            b["translate"] = xyKeys({{0, 0, 0}, {0.2, 0, 6 + lift}, {0.4, 0, 0}, {0.6, 0, 6 + lift}, {0.8, 0, 0}});
            // Squashed at the low points and stretched at the high ones, on the same times as the
            // hops above.
            b["scale"] = xyKeys({{0, 1.06, 0.94}, {0.2, 0.96, 1.05}, {0.4, 1.06, 0.94}, {0.6, 0.96, 1.05}, {0.8, 1.06, 0.94}});
        } else if (name == "appear") {
            b["scale"] = xyKeys({{0, 0.1, 0.1}, {0.35, 1.15, 1.15}, {0.5, 1, 1}});
        } else if (name == "attack") {
            b["rotate"] = rotateKeys({{0, 0}, {0.2, -15}, {0.35, 25}, {0.6, 0}});
            // Lunges a quarter of the width to the left, the way the creature faces, and returns.
            b["translate"] = xyKeys({{0, 0, 0}, {0.35, -w * 0.25, 0}, {0.6, 0, 0}});
        } else if (name == "attack2") {
            b["scale"] = xyKeys({{0, 1, 1}, {0.25, 1.3, 1.3}, {0.6, 1, 1}});
            b["translate"] = xyKeys({{0, 0, 0}, {0.25, 0, h * 0.3}, {0.6, 0, 0}});
        } else if (name == "groggy") {
            b["rotate"] = rotateKeys({{0, -10}, {0.4, 10}, {0.8, -10}});
        } else if (name == "damage") {
            b["translate"] = xyKeys({{0, 0, 0}, {0.08, 8, 0}, {0.16, -6, 0}, {0.3, 0, 0}});
            // The tint addresses the slot called body, so the rig's bodySlots need an entry of
            // that name for damage and die to change colour.
            a["slots"]["body"]["color"] = colorKeys({{0, "FF6060FF"}, {0.3, "FFFFFFFF"}});
        } else if (name == "die") {
            b["rotate"] = rotateKeys({{0, 0}, {0.4, 90}, {0.8, 90}});
            // As the body tips over, its centre drops from 0.5 to 0.2 of the height; both tracks
            // then hold that pose to the end.
            b["translate"] = xyKeys({{0, 0, 0}, {0.4, 0, -h * 0.3}, {0.8, 0, -h * 0.3}});
            a["slots"]["body"]["color"] = colorKeys({{0, "FFFFFFFF"}, {0.8, "FFFFFF00"}});
        } else {
            b["rotate"] = rotateKeys({{0, 0}, {0.25, 8}, {0.5, 0}});
        }
        anims[name] = a;
    }
    return s;
}

// Packs the regions on one page, paints them and writes the PNG and the atlas text. The regions
// come by value because packing stores positions in them. The text is written after the image, and
// not at all if saving the image fails.
bool SkeletonWriter::writeAtlas(const std::string& variant, std::vector<Region> regions, const std::string& label) const {
    std::vector<size_t> order(regions.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return regions[a].h > regions[b].h; });
    // The page starts at 256 and doubles until the widest region fits with a gap on both sides and
    // the square holds twice the padded area, which leaves room for uneven shelves. A padded area
    // up to 32768 stays at 256.
    int pageW = 256;
    long area = 0;
    for (auto& r : regions) {
        area += long(r.w + 2) * (r.h + 2);
        while (pageW < r.w + 4) pageW *= 2;
    }
    while (long(pageW) * pageW < area * 2) pageW *= 2;
    int x = 2, y = 2, shelf = 0;
    for (size_t k : order) {
        Region& r = regions[k];
        // Regions come tallest first, so the first one on a shelf sets the shelf's height.
        if (x + r.w + 2 > pageW) x = 2, y += shelf + 2, shelf = 0;
        r.x = x, r.y = y;
        x += r.w + 2;
        shelf = std::max(shelf, r.h);
    }
    int pageH = 64;
    while (pageH < y + shelf + 2) pageH *= 2;
    Canvas page(pageW, pageH);
    const std::string file = variant + ".png";
    std::string atlas = "# " + variant + "\npage id=0 file=\"" + file + "\" width=" + std::to_string(pageW) + " height=" + std::to_string(pageH) + "\n";
    for (const Region& r : regions) {
        // The page is y-down: an attachment's top edge is the region's top row.
        const Rgba dark = r.color.scaled(0.55f);
        float cx = r.x + r.w / 2.f, cy = r.y + r.h / 2.f;
        if (r.shape == "ellipse" || r.shape == "eye") {
            page.fillEllipse(cx, cy, r.w / 2.f, r.h / 2.f, dark);
            // The inner ellipse is 2 smaller in radius and 1 higher, so the dark rim is 1 pixel
            // thick at the top and 3 at the bottom.
            page.fillEllipse(cx, cy - 1, r.w / 2.f - 2, r.h / 2.f - 2, r.color);
            // The pupil is moved left, towards the side creatures face.
            if (r.shape == "eye") page.fillCircle(cx - r.w * 0.12f, cy, r.w * 0.22f, Rgba{20, 20, 30, 255});
        } else if (r.shape == "blade" || r.shape == "staff") {
            page.fillRoundRect(r.x, r.y, r.w, r.h, r.h / 2, dark);
            page.fillRoundRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, r.h / 2, r.color);
            // The grip covers the left sixth, at least 4 pixels, at the end that sits on the hand.
            page.fillRect(r.x, r.y, std::max(4, r.w / 6), r.h, Rgba{110, 70, 40, 255});
            if (r.shape == "staff") page.fillCircle(r.x + r.w - r.h / 2.f, cy, r.h / 2.f, Rgba{150, 220, 255, 255});
        } else if (r.shape == "horn") {
            // Points are x, y pairs: both base corners on the bottom row, then the tip in the
            // middle of the top row.
            page.fillPolygon({float(r.x), float(r.y + r.h), float(r.x + r.w), float(r.y + r.h), cx, float(r.y)}, r.color);
        } else if (r.shape == "block") {
            page.fillRect(r.x, r.y, r.w, r.h, dark);
            page.fillRect(r.x + 3, r.y + 3, r.w - 6, r.h - 6, r.color);
            // Four spikes side by side, rising from the bottom edge through the lowest quarter of
            // the block.
            for (int k = 0; k < 4; ++k)
                page.fillPolygon({float(r.x + k * r.w / 4), float(r.y + r.h), float(r.x + (k + 1) * r.w / 4), float(r.y + r.h), float(r.x + k * r.w / 4 + r.w / 8), float(r.y + r.h * 0.75f)}, Rgba{230, 230, 240, 255});
        } else if (r.shape == "robe") {
            page.fillPolygon({float(r.x + r.w * 0.25f), float(r.y), float(r.x + r.w * 0.75f), float(r.y), float(r.x + r.w), float(r.y + r.h), float(r.x), float(r.y + r.h)}, r.color);
        } else {
            page.fillRoundRect(r.x, r.y, r.w, r.h, std::min(r.w, r.h) / 5, dark);
            page.fillRoundRect(r.x + 2, r.y + 2, r.w - 4, r.h - 4, std::min(r.w, r.h) / 5, r.color);
        }
        // The variant's label goes on the torso, in the middle half of its height.
        if (r.name == "body" || r.name == "robe")
            labeler_.drawCentered(page, label, r.x, r.y + r.h / 4, r.w, r.h / 2, Rgba{255, 255, 255, 255}, 22);
        atlas += "region name=\"" + r.name + "\" page=0 x=" + std::to_string(r.x) + " y=" + std::to_string(r.y) + " width=" + std::to_string(r.w) +
                 " height=" + std::to_string(r.h) + "\n";
    }
    return page.savePng(out_.path("skel/" + file)) && out_.writeText("skel/" + variant + ".atlas", atlas);
}

// A const lookup of an unknown rig gives a null value instead of adding one, so the object check
// catches it before anything is written.
bool SkeletonWriter::write(const Json::Value& e) {
    const std::string rigName = e["rig"].asString();
    const Json::Value& rig = rigs_[rigName];
    if (!rig.isObject()) {
        std::fprintf(stderr, "assetgen: unknown rig %s for %s\n", rigName.c_str(), e["path"].asString().c_str());
        return false;
    }
    const Rgba base = Rgba::parse(e["color"].asString());
    bool ok = true;
    std::vector<Region> regions;
    Json::Value skel;
    if (rigName.rfind("hero_", 0) == 0) skel = heroSkeleton(rigName.substr(5), rig, regions, base);
    else skel = creatureSkeleton(rigName, rig, regions, base);
    Json::StreamWriterBuilder wb;
    wb["indentation"] = "";
    wb["precision"] = 6;
    // The call stands before the && so that it runs even after an earlier failure; the loop below
    // does the same, so one failed variant does not stop the rest.
    ok = out_.writeText(e["path"].asString(), Json::writeString(wb, skel) + "\n") && ok;
    // Variants share the skeleton and region names; their pages differ in colour.
    // The first variant keeps the entry's colour; the others spread their hues evenly around it.
    const int variants = static_cast<int>(e["atlases"].size());
    // This hue comes from the entry's path, not from its colour, so entries of the same colour can
    // get different variants. With a base of 50 and four variants, the later ones get 140, 230 and
    // 320.
    const float baseHue = float(Output::hash(e["path"].asString()) % 360);
    int k = 0;
    for (const Json::Value& v : e["atlases"]) {
        const std::string variant = v.asString();
        // Starts again from the original colours, so one variant's tint does not carry into the
        // next.
        std::vector<Region> tinted = regions;
        for (Region& r : tinted) {
            // Eyes, faces and weapons keep their colours: weapon colours mark the level and must
            // look the same in each variant.
            if (k == 0 || r.shape == "eye" || r.name.find("weapon") == 0 || r.name.find("staff") == 0 || r.name == "head" || r.name == "face") continue;
            // Maps the summed channels to a brightness between 0.55 and 0.95, so legs that were
            // darker than the body stay darker after the tint. A colour of 150, 100, 50 gives
            // about 0.71.
            const float value = 0.55f + 0.4f * (r.color.r + r.color.g + r.color.b) / 765.f;
            r.color = hsv(baseHue + 360.f * k / variants, 0.6f, value);
        }
        std::string label = variant;
        std::replace(label.begin(), label.end(), '_', ' ');
        ok = writeAtlas(variant, tinted, label) && ok;
        ++k;
    }
    return ok;
}

}  // namespace assetgen
