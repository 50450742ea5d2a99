/*
 * Writes particle effect plists from a named preset plus optional start and end colours from the
 * JSON entry. The constructor draws one soft dot and keeps it as base64 PNG text, which each write
 * then embeds, so the effects share a texture without needing an image file. write looks up the
 * preset, emits the common keys, then those of the preset's emitter mode.
 */
#include "ParticleWriter.h"

#include "Canvas.h"
#include "Plist.h"

#include <cmath>
#include <map>

namespace assetgen {

namespace {
// The defaults describe a gravity emitter; a preset sets only the values in which it differs. The
// counts are doubles like the rest, and write casts maxParticles to an integer.
struct Preset {
    std::string mode = "gravity";
    double duration = 0.3, maxParticles = 40, rate = 130, life = 0.8, lifeVar = 0.2, angle = 90, angleVar = 180;
    double speed = 160, speedVar = 40, gx = 0, gy = -200, radial = 0, tangential = 0;
    double startSize = 24, startSizeVar = 6, endSize = 4, spin = 0, spinEnd = 0;
    double px = 10, py = 10, startRadius = 0, endRadius = 0, rotate = 0;
    bool additive = true;
    std::string position = "free";
};

Preset preset(const std::string& name) {
    Preset p;
    if (name == "fountain") {
        // Emitting 120 a second for 0.5 seconds gives 60 particles, exactly the maximum.
        p.duration = 0.5, p.angleVar = 25, p.speed = 220, p.gy = -320, p.maxParticles = 60, p.rate = 120, p.px = 30, p.py = 0;
    } else if (name == "trail") {
        p.duration = 0.4, p.angle = 180, p.angleVar = 10, p.speed = 120, p.gy = 0, p.life = 0.4, p.startSize = 30, p.endSize = 2, p.px = 4, p.py = 20;
    } else if (name == "fire") {
        // At 80 a second living 0.7 seconds, about 56 are alive at once, just under the maximum of
        // 60. Raising the rate or the life calls for a higher maximum.
        p.duration = -1, p.angleVar = 12, p.speed = 90, p.gy = 40, p.life = 0.7, p.maxParticles = 60, p.rate = 80, p.startSize = 34, p.endSize = 6, p.px = 12, p.py = 4;
    } else if (name == "rain") {
        p.duration = -1, p.angle = 270, p.angleVar = 8, p.speed = 260, p.gy = -200, p.life = 0.6, p.maxParticles = 50, p.rate = 70, p.px = 40, p.py = 8;
    } else if (name == "fireflies") {
        p.duration = -1, p.angleVar = 180, p.speed = 20, p.speedVar = 10, p.gy = 5, p.life = 4, p.lifeVar = 1.5, p.maxParticles = 40, p.rate = 10,
        p.startSize = 12, p.startSizeVar = 4, p.endSize = 6, p.px = 480, p.py = 200, p.tangential = 15;
    } else if (name == "orbit") {
        // Equal start and end radii keep a particle on its circle, and 360 degrees a second over a
        // life of one second makes about one turn. Twelve a second living one second also keeps
        // the count at the maximum of 12.
        p.mode = "radial", p.duration = -1, p.maxParticles = 12, p.rate = 12, p.life = 1, p.lifeVar = 0, p.startRadius = 30, p.endRadius = 30, p.rotate = 360,
        p.startSize = 16, p.endSize = 10, p.px = 0, p.py = 0, p.position = "grouped";
    } else if (name == "implode") {
        // The radius shrinks from 90 to 0 over the particle's life, drawing it into the centre
        // while it turns about 72 degrees.
        p.mode = "radial", p.duration = -1, p.maxParticles = 40, p.rate = 40, p.life = 0.6, p.lifeVar = 0.1, p.startRadius = 90, p.endRadius = 0, p.rotate = 120,
        p.startSize = 18, p.endSize = 4, p.px = 0, p.py = 0, p.position = "grouped";
    } else {  // burst
        // Also the result for an unknown name. At 400 a second for 0.1 seconds, the whole maximum
        // of 40 is emitted.
        p.duration = 0.1, p.maxParticles = 40, p.rate = 400, p.life = 0.7, p.speed = 200, p.gy = -250, p.startSize = 22, p.endSize = 2;
    }
    return p;
}

std::vector<double> colour(const Json::Value& v, std::vector<double> fallback) {
    // Anything but an array of exactly four values gives the fallback; the values themselves are
    // passed on without a range check.
    if (!v.isArray() || v.size() != 4) return fallback;
    return {v[0].asDouble(), v[1].asDouble(), v[2].asDouble(), v[3].asDouble()};
}
}  // namespace

ParticleWriter::ParticleWriter(const Output& out) : out_(out) {
    Canvas dot(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Distance from the centre, scaled to reach 1 at the middle of each side of the
            // picture.
            float d = std::hypot(x + 0.5f - 16.f, y + 0.5f - 16.f) / 16.f;
            // Squaring makes the dot fade smoothly: halfway out, alpha is 255 * 0.25, stored as
            // 63. The corners stay transparent.
            if (d < 1.f) dot.blendPixel(x, y, Rgba{255, 255, 255, static_cast<std::uint8_t>(255 * (1.f - d) * (1.f - d))});
        }
    // If the canvas has no surface, the byte vector is empty and so is this text.
    texture_ = Output::base64(dot.pngBytes());
}

bool ParticleWriter::write(const Json::Value& e) {
    Preset s = preset(e.get("preset", "burst").asString());
    Plist p;
    p.key("emitterMode").string(s.mode);
    p.key("duration").real(s.duration).key("maxParticles").integer(static_cast<long long>(s.maxParticles)).key("emissionRate").real(s.rate);
    p.key("life").real(s.life).key("lifeVariance").real(s.lifeVar);
    p.key("angle").real(s.angle).key("angleVariance").real(s.angleVar);
    p.key("startSize").real(s.startSize).key("startSizeVariance").real(s.startSizeVar).key("endSize").real(s.endSize).key("endSizeVariance").real(0);
    p.key("startSpin").real(s.spin).key("startSpinVariance").real(0).key("endSpin").real(s.spinEnd).key("endSpinVariance").real(0);
    p.key("startColor").reals(colour(e["startColor"], {1, 1, 1, 1})).key("startColorVariance").reals({0.1, 0.1, 0.1, 0});
    // The default end colour has zero alpha, so particles fade out unless the entry says
    // otherwise.
    p.key("endColor").reals(colour(e["endColor"], {1, 1, 1, 0})).key("endColorVariance").reals({0, 0, 0, 0});
    p.key("sourcePositionVariance").reals({s.px, s.py});
    // The modes use different keys, so the preset's values for the other mode are not written.
    if (s.mode == "gravity") {
        p.key("gravity").reals({s.gx, s.gy}).key("speed").real(s.speed).key("speedVariance").real(s.speedVar);
        p.key("radialAccel").real(s.radial).key("radialAccelVariance").real(0);
        p.key("tangentialAccel").real(s.tangential).key("tangentialAccelVariance").real(0).key("rotationIsDir").boolean(false);
    } else {
        // The spread is a tenth of the radius, 3 for a radius of 30. The rotation below varies by
        // a fifth, so 360 gets 72.
        p.key("startRadius").real(s.startRadius).key("startRadiusVariance").real(s.startRadius * 0.1).key("endRadius").real(s.endRadius);
        p.key("endRadiusVariance").real(0).key("rotatePerSecond").real(s.rotate).key("rotatePerSecondVariance").real(s.rotate * 0.2);
    }
    // With "one" as destination, overlapping particles add up and brighten; the other choice is
    // ordinary alpha blending.
    p.key("blendSource").string("src_alpha").key("blendDestination").string(s.additive ? "one" : "one_minus_src_alpha");
    p.key("positionType").string(s.position);
    p.key("textureData").string(texture_);
    return out_.writeText(e["path"].asString(), p.finish());
}

}  // namespace assetgen
