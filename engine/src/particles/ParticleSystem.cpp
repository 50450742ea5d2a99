/*
 * Loads particle effects from plist files, simulates them and draws them as textured quads.
 * create() finds and parses the file, chooses a texture and builds the node; while it is on stage,
 * the scheduler calls updateParticles(), which emits through addParticle(), then ages, moves and
 * drops particles. Each particle stores an origin fixed at birth and a pos relative to it, so its
 * place is origin + pos * scale. The space of that origin depends on positionType, and
 * addParticle() and particleSpaceToWorld() must agree on it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/PlistValue.h"
#include "engine/cache/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace engine {

namespace {
// A pool this large is a broken file, not an effect; it would only exhaust memory.
constexpr unsigned kMaxPoolSize = 10000;
// Multiply by this to get radians; divide by it to get degrees.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Each character adds six bits, and a byte is written as soon as eight are waiting. "QUI=" gives
// 16, 20 and 8: after 12 bits 0x41 comes out and 4 bits stay, after 10 bits 0x42 comes out, and
// the last 2 bits are dropped at '='. Whitespace is skipped, text after '=' is not looked at, and
// a foreign character empties out and returns false.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out)
{
    out.clear();
    uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
        else if (ch == '+') v = 62;
        else if (ch == '/') v = 63;
        else if (ch == '=') break;
        else if (std::isspace(ch)) continue;
        else {
            out.clear();
            return false;
        }
        buffer = (buffer << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t((buffer >> bits) & 0xFF));
        }
    }
    return true;
}

Color4F readColor(const PlistValue& root, const char* key, const Color4F& fallback)
{
    const PlistValue* v = root.find(key);
    // Fewer than four entries means the whole fallback is used, while a single entry that isn't a
    // number counts as 0.
    if (!v || !v->isArray() || v->items().size() < 4) return fallback;
    float c[4];
    for (int i = 0; i < 4; ++i) c[i] = v->items()[i].isNumber() ? float(v->items()[i].asNumber()) : 0;
    return Color4F{c[0], c[1], c[2], c[3]};
}

Point readPair(const PlistValue& root, const char* key)
{
    const PlistValue* v = root.find(key);
    if (!v || !v->isArray() || v->items().size() < 2) return Point();
    auto n = [&](int i) { return v->items()[i].isNumber() ? float(v->items()[i].asNumber()) : 0.0f; };
    return Point(n(0), n(1));
}

// Reduces the two factor names to three modes. A destination of "one" wins whatever the source is,
// and any pair not named here becomes Alpha.
BlendMode blendFor(const std::string& src, const std::string& dst)
{
    if (dst == "one") return BlendMode::Additive;
    if (src == "one" && dst == "zero") return BlendMode::None;
    return BlendMode::Alpha;
}

// The finite check matters because std::clamp lets NaN through, and converting NaN to a byte in
// draw() would be undefined.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// A 2x2 opaque white texture for effects without an image of their own. Returns null if SDL can't
// create the surface.
Texture2D* whiteSquare()
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return Texture2D::createWithSurface(s, "");
}
} // namespace

// maxParticles is the one required key; the others fall back to defaults. out is reset at the
// start and again on failure, so a caller never sees a half-filled config. On success error is
// cleared.
bool ParticleSystem::parseConfig(const void* data, size_t size, ParticleConfig& out, std::string* error)
{
    std::string err;
    out = ParticleConfig();
    PlistValue root = PlistValue::parse(data, size, &err);
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        out = ParticleConfig();
        return false;
    };
    if (root.isNone()) return fail(err);
    const PlistValue* max = root.find("maxParticles");
    if (!max || !max->isNumber()) return fail("no maxParticles");
    auto num = [&](const char* key, double fallback = 0) { return float(root.numberFor(key, fallback)); };

    ParticleConfig& c = out;
    c.mode = root.stringFor("emitterMode") == "radial" ? ParticleConfig::Mode::Radial : ParticleConfig::Mode::Gravity;
    c.duration = num("duration", -1);
    // Clamped as a double before the cast, since converting a negative or huge number to unsigned
    // is undefined. 0 becomes 1 and 50000 becomes 10000.
    c.maxParticles = unsigned(std::clamp(max->asNumber(), 1.0, double(kMaxPoolSize)));
    c.life = std::max(0.0f, num("life"));
    c.lifeVariance = num("lifeVariance");
    // Without a given rate, the default just keeps the pool full: 100 particles living 2 seconds
    // give 50 per second. A life of 0 gives a rate of 0, which emits nothing.
    const PlistValue* rate = root.find("emissionRate");
    if (rate && rate->isNumber())
        c.emissionRate = std::max(0.0f, float(rate->asNumber()));
    else
        c.emissionRate = c.life > 0 ? float(c.maxParticles) / c.life : 0;
    // Unknown names fall back to Free.
    std::string pt = root.stringFor("positionType", "free");
    c.positionType = pt == "relative" ? ParticleConfig::PositionType::Relative
                     : pt == "grouped" ? ParticleConfig::PositionType::Grouped
                                       : ParticleConfig::PositionType::Free;
    c.sourcePositionVariance = readPair(root, "sourcePositionVariance");

    c.startSize = num("startSize"), c.startSizeVariance = num("startSizeVariance");
    c.endSize = num("endSize"), c.endSizeVariance = num("endSizeVariance");
    c.startSpin = num("startSpin"), c.startSpinVariance = num("startSpinVariance");
    c.endSpin = num("endSpin"), c.endSpinVariance = num("endSpinVariance");
    // A colour left out means plain white: particles that never show help nobody.
    c.startColor = readColor(root, "startColor", Color4F{1, 1, 1, 1});
    c.startColorVariance = readColor(root, "startColorVariance", Color4F{0, 0, 0, 0});
    c.endColor = readColor(root, "endColor", Color4F{1, 1, 1, 1});
    c.endColorVariance = readColor(root, "endColorVariance", Color4F{0, 0, 0, 0});
    c.angle = num("angle"), c.angleVariance = num("angleVariance");

    c.gravity = readPair(root, "gravity");
    c.speed = num("speed"), c.speedVariance = num("speedVariance");
    c.radialAccel = num("radialAccel"), c.radialAccelVariance = num("radialAccelVariance");
    c.tangentialAccel = num("tangentialAccel"), c.tangentialAccelVariance = num("tangentialAccelVariance");
    c.rotationIsDir = root.boolFor("rotationIsDir", false);

    c.startRadius = num("startRadius"), c.startRadiusVariance = num("startRadiusVariance");
    c.endRadius = num("endRadius"), c.endRadiusVariance = num("endRadiusVariance");
    c.rotatePerSecond = num("rotatePerSecond"), c.rotatePerSecondVariance = num("rotatePerSecondVariance");

    c.blendSource = root.stringFor("blendSource", "src_alpha");
    c.blendDestination = root.stringFor("blendDestination", "one_minus_src_alpha");
    c.blend = blendFor(c.blendSource, c.blendDestination);
    c.textureFile = root.stringFor("texture");
    std::string embedded = root.stringFor("textureData");
    // Broken embedded data doesn't fail the parse; the effect is treated as having none.
    if (!embedded.empty() && !decodeBase64(embedded, c.textureData)) c.textureData.clear();
    if (error) error->clear();
    return true;
}

// Returns null if the plist is missing or broken, but a missing texture is not an error. The order
// is: image file beside the plist, image found by FileUtils, embedded data, white square.
ParticleSystem* ParticleSystem::create(const std::string& plist)
{
    FileUtils* fu = FileUtils::getInstance();
    std::string path = fu->findFile(plist);
    if (path.empty()) {
        fu->recordMiss(plist);
        ENGINE_LOG("particle system \"%s\" not found", plist.c_str());
        return nullptr;
    }
    bool ok = false;
    std::vector<uint8_t> bytes = fu->getFileData(path, &ok);
    ParticleConfig config;
    std::string error = "could not be read";
    if (!ok || !parseConfig(bytes.data(), bytes.size(), config, &error)) {
        ENGINE_LOG("particle system \"%s\" is broken (%s); none made", plist.c_str(), error.c_str());
        return nullptr;
    }

    Texture2D* texture = nullptr;
    TextureCache* tc = TextureCache::getInstance();
    if (!config.textureFile.empty()) {
        std::string beside = (std::filesystem::path(path).parent_path() / config.textureFile).string();
        std::string found = std::filesystem::is_regular_file(beside) ? beside : fu->findFile(config.textureFile);
        if (!found.empty()) texture = tc->addImage(found);
        // A miss is recorded only if no embedded image can take the file's place.
        if (!texture && config.textureData.empty()) fu->recordMiss(config.textureFile);
    }
    // The key is the plist's path plus a suffix, so embedded images of different plists don't
    // collide in the cache.
    if (!texture && !config.textureData.empty())
        texture = tc->addImageData(path + "#textureData", config.textureData.data(), config.textureData.size());
    if (!texture) texture = whiteSquare();
    return createWithConfig(config, texture);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture)
{
    auto* p = new ParticleSystem();
    if (!p->initWithConfig(config, texture)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture)
{
    config_ = config;
    // Clamped again because a config passed to createWithConfig() need not come from
    // parseConfig().
    config_.maxParticles = std::clamp(config_.maxParticles, 1u, kMaxPoolSize);
    setTexture(texture ? texture : whiteSquare());
    // updateParticles() doesn't emit beyond this size, so its emission causes no reallocation.
    particles_.reserve(config_.maxParticles);
    return true;
}

// The timer lives only while on stage: off stage nothing moves, and a system that was detached
// and dropped is not kept alive by the scheduler.
void ParticleSystem::onEnter()
{
    Node::onEnter();
    schedule(schedule_selector(ParticleSystem::updateParticles));
}

void ParticleSystem::onExit()
{
    unschedule(schedule_selector(ParticleSystem::updateParticles));
    Node::onExit();
}

ParticleSystem::~ParticleSystem()
{
    safeRelease(texture_);
}

void ParticleSystem::setTexture(Texture2D* texture)
{
    if (texture == texture_) return;
    // The system holds its own reference, given back here on replacement or in the destructor.
    // With a null texture draw() does nothing.
    if (texture) texture->retain();
    safeRelease(texture_);
    texture_ = texture;
}

void ParticleSystem::resetSystem()
{
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    // A restart drops living particles at once, whereas stopSystem() only ends emission and lets
    // them live out their time.
    particles_.clear();
}

void ParticleSystem::stopSystem()
{
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

float ParticleSystem::random11()
{
    // Used as base + variance * random11(), so a base of 50 with variance 10 gives values from 40
    // to 60.
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_);
}

void ParticleSystem::addParticle()
{
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * random11());
    // A variance larger than life can leave no lifetime; then no particle is made. This also keeps
    // the divisions by life below away from zero.
    if (p.timeToLive <= 0) return;

    const Point emitter = getAnchorPointInPoints();
    switch (c.positionType) {
    case ParticleConfig::PositionType::Free: {
        // Free particles are born in world space and stay there when the node moves. Scale is the
        // length of the transformed x axis, so a rotation doesn't affect it: a = 0, b = 2 gives 2.
        AffineTransform w = nodeToWorldTransform();
        p.origin = w.apply(emitter);
        p.scale = std::sqrt(w.a * w.a + w.b * w.b);
        break;
    }
    case ParticleConfig::PositionType::Relative: {
        // Relative particles live in the parent's space: they follow the parent but not later
        // moves of this node.
        AffineTransform w = nodeToParentTransform();
        p.origin = w.apply(emitter);
        p.scale = std::sqrt(w.a * w.a + w.b * w.b);
        break;
    }
    // Grouped particles stay in the node's own space, so they follow all its moves.
    case ParticleConfig::PositionType::Grouped: p.origin = emitter; break;
    }
    p.pos = Point(c.sourcePositionVariance.x * random11(), c.sourcePositionVariance.y * random11());

    auto colour = [&](const Color4F& base, const Color4F& var) {
        return Color4F{clamp01(base.r + var.r * random11()), clamp01(base.g + var.g * random11()),
                       clamp01(base.b + var.b * random11()), clamp01(base.a + var.a * random11())};
    };
    Color4F start = colour(c.startColor, c.startColorVariance);
    Color4F end = colour(c.endColor, c.endColorVariance);
    const float life = p.timeToLive;
    p.color = start;
    // Change per second: red from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = Color4F{(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life};

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * random11());
    // An end size of exactly -1 means the particle keeps its start size.
    if (c.endSize != -1) {
        float endSize = std::max(0.0f, c.endSize + c.endSizeVariance * random11());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = c.startSpin + c.startSpinVariance * random11();
    float endSpin = c.endSpin + c.endSpinVariance * random11();
    p.deltaRotation = (endSpin - p.rotation) / life;

    const float angle = c.angle + c.angleVariance * random11();
    if (c.mode == ParticleConfig::Mode::Gravity) {
        float speed = c.speed + c.speedVariance * random11();
        p.dir = Point(std::cos(angle * kDegrees) * speed, std::sin(angle * kDegrees) * speed);
        p.radialAccel = c.radialAccel + c.radialAccelVariance * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * random11();
        // Rotation is clockwise in degrees while atan2 runs counterclockwise, hence the minus:
        // heading (0, 1) gives -90. This replaces the start spin set above.
        if (c.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kDegrees;
    } else {
        p.radius = c.startRadius + c.startRadiusVariance * random11();
        // An end radius of -1 keeps the radius constant.
        float endRadius = c.endRadius == -1 ? p.radius : c.endRadius + c.endRadiusVariance * random11();
        p.deltaRadius = (endRadius - p.radius) / life;
        p.angle = angle;
        p.degreesPerSecond = c.rotatePerSecond + c.rotatePerSecondVariance * random11();
        // In radial mode pos is recomputed from angle and radius on each update, so the random
        // source offset must move into origin or it would be lost. It is scaled here because pos
        // is scaled when drawn.
        p.origin += Point(p.pos.x * p.scale, p.pos.y * p.scale);
        p.pos = Point(std::cos(angle * kDegrees) * p.radius, std::sin(angle * kDegrees) * p.radius);
    }
    particles_.push_back(p);
}

void ParticleSystem::updateParticles(float dt)
{
    if (!std::isfinite(dt) || dt < 0) return;
    const ParticleConfig& c = config_;
    if (active_ && c.emissionRate > 0) {
        // Seconds per particle. At 50 per second this is 0.02, so a dt of 0.05 emits two particles
        // and carries about 0.01 to the next update.
        const double rate = 1.0 / c.emissionRate;
        // No time is saved up while the pool is full; otherwise a burst would follow as soon as
        // places came free.
        if (particles_.size() < c.maxParticles) emitCounter_ += dt;
        while (particles_.size() < c.maxParticles && emitCounter_ > rate) {
            addParticle();
            // Subtracted even if addParticle() made nothing, so the loop still ends when lifetimes
            // come out as zero.
            emitCounter_ -= rate;
        }
    }
    if (active_) {
        elapsed_ += dt;
        // A negative duration runs until stopped. Emission comes first, so the update that passes
        // the end can still emit.
        if (c.duration >= 0 && elapsed_ > c.duration) stopSystem();
    }

    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Fills the gap with the last particle instead of shifting the rest. i stays put so
            // that the moved particle gets its own update; the order of particles is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (c.mode == ParticleConfig::Mode::Gravity) {
            Point radial;
            float len = p.pos.length();
            // At the origin there is no outward direction, so the radial and tangential parts stay
            // out and a division by zero is avoided.
            if (len > 0) radial = p.pos * (1.0f / len);
            // The radial direction turned by 90 degrees counterclockwise: (1, 0) becomes (0, 1).
            Point tangential(-radial.y, radial.x);
            Point accel = c.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
            // Velocity changes before position, so this step's acceleration already affects this
            // step's movement.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
            if (c.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kDegrees;
            else p.rotation += p.deltaRotation * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = Point(std::cos(p.angle * kDegrees) * p.radius, std::sin(p.angle * kDegrees) * p.radius);
            p.rotation += p.deltaRotation * dt;
        }
        // Colours may drift slightly outside 0 to 1 here; draw() clamps them.
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        ++i;
    }

    // Comes last because removal can drop the final outside reference; hold keeps the object alive
    // until the block ends. Living particles delay the removal.
    if (autoRemoveOnFinish_ && !active_ && particles_.empty() && parent_) {
        RefPtr<ParticleSystem> hold(this);
        removeFromParentAndCleanup(true);
    }
}

// Maps the space that addParticle() chose for origin to world space. Free origins are already in
// world coordinates, so identity is right for them.
AffineTransform ParticleSystem::particleSpaceToWorld() const
{
    switch (config_.positionType) {
    case ParticleConfig::PositionType::Free: return AffineTransform::identity();
    case ParticleConfig::PositionType::Relative: return parent_ ? parent_->nodeToWorldTransform() : AffineTransform::identity();
    case ParticleConfig::PositionType::Grouped: break;
    }
    return nodeToWorldTransform();
}

std::vector<Point> ParticleSystem::getParticleWorldPositions() const
{
    AffineTransform m = particleSpaceToWorld();
    std::vector<Point> out;
    out.reserve(particles_.size());
    // The same formula as the quad centres in draw(); the two must change together.
    for (const Particle& p : particles_) out.push_back(m.apply(p.origin + p.pos * p.scale));
    return out;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world)
{
    if (particles_.empty() || !texture_ || opacity_ == 0) return;
    // `world` may be a render texture's space rather than the screen's: go through this node.
    AffineTransform toRoot = world.concat(nodeToWorldTransform().inverse());
    // When world equals this node's own world transform, toRoot is the identity and just the
    // particle-to-world step remains.
    AffineTransform m = toRoot.concat(particleSpaceToWorld());
    quads_.resize(particles_.size());
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        Point centre = p.origin + p.pos * p.scale;
        float half = p.size * p.scale / 2;
        float r = -p.rotation * kDegrees;  // clockwise degrees, as nodes turn
        // Half the size is folded into sine and cosine, so the corners below can be given as -1
        // and 1. With size 10, scale 1 and no rotation they lie 5 units from the centre on each
        // axis.
        float cr = std::cos(r) * half, sr = std::sin(r) * half;
        // Alpha is multiplied by the node's opacity instead of 255: 0.5 at opacity 200 gives 100.
        Color4B col(uint8_t(clamp01(p.color.r) * 255), uint8_t(clamp01(p.color.g) * 255),
                    uint8_t(clamp01(p.color.b) * 255), uint8_t(clamp01(p.color.a) * opacity_));
        auto vert = [&](float lx, float ly, float u, float v) {
            Point q(centre.x + lx * cr - ly * sr, centre.y + lx * sr + ly * cr);
            return Vertex{m.a * q.x + m.c * q.y + m.tx, m.b * q.x + m.d * q.y + m.ty, col, u, v};
        };
        // v runs against y: the corners at ly = -1 get v = 1, and those at ly = 1 get v = 0.
        quads_[i] = Quad{vert(-1, -1, 0, 1), vert(1, -1, 1, 1), vert(-1, 1, 0, 0), vert(1, 1, 1, 0)};
    }
    renderer.addQuads(texture_, quads_.data(), quads_.size(), config_.blend);
}

} // namespace engine
